/*
 * Checks the geometry of nodes: mapping points into the parent's space, bounding boxes, and
 * conversion to and from world space through a chain of parents. The table tests compare against
 * values worked out by hand, while the last test only requires that the two conversions undo each
 * other. Comparisons allow a small tolerance, because rotations go through floating-point
 * trigonometry.
 */
#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

// An absolute tolerance in points. It suits the coordinates used here, which stay within a few
// hundred; much larger ones would have a float rounding error of similar size.
constexpr float kTolerance = 1e-3f;

// A failure is reported at the lines of this helper, so callers that loop over cases use
// SCOPED_TRACE to say which case it was.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

void expectNear(const Rect& actual, const Rect& expected) {
    expectNear(actual.origin, expected.origin);
    EXPECT_NEAR(actual.size.width, expected.size.width, kTolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, kTolerance);
}

class NodeTransformTest : public EngineTest {};

TEST_F(NodeTransformTest, NodePointsMapIntoParentSpace) {
    struct Case {
        const char* name;
        Size size;
        Vec2 position;
        // A fraction of the content size, not points. It may lie outside 0 to 1: (-1, 2) on a 10 x
        // 10 node is the point (-10, 20), which is why that case maps the node's origin to (10,
        // -20).
        Vec2 anchor;
        // These defaults sit in the middle of the struct, so a row still has to spell them out to
        // reach the fields after them.
        float scaleX = 1, scaleY = 1;
        float rotation = 0;
        bool flipX = false, flipY = false;
        Vec2 nodePoint;
        Vec2 expectedInParent;
        Rect expectedBoundingBox;
    };
    // A point is flipped within the content box, taken relative to the anchor, scaled, rotated and
    // then moved by the position. In the combined case the anchor of a 20 x 10 node is (10, 5), so
    // point (20, 10) is offset by (10, 5). Scale 2 makes that (20, 10), a clockwise quarter turn
    // makes it (10, -20), and position (100, 50) gives (110, 30).
    const Case cases[] = {
        {"plain node anchors at its lower left",
         {10, 20},
         {5, 5},
         {0, 0},
         1,
         1,
         0,
         false,
         false,
         {0, 0},
         {5, 5},
         {5, 5, 10, 20}},
        {"centred anchor", {10, 20}, {50, 50}, {0.5f, 0.5f}, 1, 1, 0, false, false, {0, 0}, {45, 40}, {45, 40, 10, 20}},
        {"anchor outside the box",
         {10, 10},
         {0, 0},
         {-1, 2},
         1,
         1,
         0,
         false,
         false,
         {0, 0},
         {10, -20},
         {10, -20, 10, 10}},
        {"separate x and y scale about the anchor",
         {10, 10},
         {0, 0},
         {0.5f, 0.5f},
         2,
         3,
         0,
         false,
         false,
         {10, 10},
         {10, 15},
         {-10, -15, 20, 30}},
        {"positive rotation turns clockwise",
         {10, 10},
         {0, 0},
         {0, 0},
         1,
         1,
         90,
         false,
         false,
         {10, 0},
         {0, -10},
         {0, -10, 10, 10}},
        {"negative rotation turns counter-clockwise",
         {10, 10},
         {0, 0},
         {0, 0},
         1,
         1,
         -90,
         false,
         false,
         {10, 0},
         {0, 10},
         {-10, 0, 10, 10}},
        {"horizontal flip mirrors about the content centre",
         {10, 4},
         {0, 0},
         {0, 0},
         1,
         1,
         0,
         true,
         false,
         {0, 0},
         {10, 0},
         {0, 0, 10, 4}},
        {"vertical flip with a centred anchor",
         {10, 4},
         {100, 100},
         {0.5f, 0.5f},
         1,
         1,
         0,
         false,
         true,
         {0, 0},
         {95, 102},
         {95, 98, 10, 4}},
        {"anchor, scale and rotation together",
         {20, 10},
         {100, 50},
         {0.5f, 0.5f},
         2,
         2,
         90,
         false,
         false,
         {20, 10},
         {110, 30},
         {90, 30, 20, 40}},
        {"negative scale mirrors about the anchor",
         {10, 10},
         {0, 0},
         {0, 0},
         -1,
         1,
         0,
         false,
         false,
         {10, 0},
         {-10, 0},
         {-10, 0, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> node = Node::create();
        node->setContentSize(c.size);
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        node->setFlippedX(c.flipX);
        node->setFlippedY(c.flipY);
        expectNear(node->getNodeToParentTransform().apply(c.nodePoint), c.expectedInParent);
        // The box is the upright rectangle around the transformed corners. A quarter turn
        // therefore swaps its sides, and a negative scale still yields a positive width with the
        // origin at the lower left.
        expectNear(node->getBoundingBox(), c.expectedBoundingBox);
    }
}

TEST_F(NodeTransformTest, CachedTransformFollowsEveryLaterChange) {
    RefPtr<Node> node = Node::create();
    node->setContentSize({10, 10});
    node->setAnchorPoint({0.5f, 0.5f});
    // Each box is read between two changes, so a transform kept from the earlier read would show
    // up as the old box at the next check.
    expectNear(node->getBoundingBox(), {-5, -5, 10, 10});

    node->setContentSize({20, 10});  // moves the anchor in points
    // The anchor moves from (5, 5) to (10, 5) with the new width, so the box shifts left although
    // neither the position nor the anchor fraction changed.
    expectNear(node->getBoundingBox(), {-10, -5, 20, 10});
    node->setPosition(1, 2);
    expectNear(node->getBoundingBox(), {-9, -3, 20, 10});
    node->setScale(2);
    // Growth is about the anchor, which stays at (1, 2): the 40 x 20 box starts at 1 - 20 = -19
    // and 2 - 10 = -8.
    expectNear(node->getBoundingBox(), {-19, -8, 40, 20});
    node->setRotation(90);
    expectNear(node->getBoundingBox(), {-9, -18, 20, 40});
}

TEST_F(NodeTransformTest, NestedNodesConvertBetweenNodeAndWorldSpace) {
    RefPtr<Node> root = Node::create();
    root->setPosition(100, 100);
    root->setScale(2);
    Node* child = Node::create();
    child->setPosition(10, 5);
    // The root's RefPtr keeps the whole chain alive; the raw pointers stored in the cases rely on
    // that.
    root->addChild(child);
    Node* turned = Node::create();
    turned->setRotation(90);
    turned->setPosition(1, 1);
    child->addChild(turned);

    struct Case {
        const char* name;
        const Node* node;
        Vec2 nodePoint;
        Vec2 world;
    };
    // For the rotated grandchild, (1, 0) turns clockwise to (0, -1) and its position makes that
    // (1, 0). The child's position gives (11, 5), and the root doubles it and adds 100, giving
    // (122, 110).
    const Case cases[] = {
        {"root", root.get(), {1, 1}, {102, 102}},
        {"child under a scaled parent", child, {1, 1}, {122, 112}},
        {"rotated grandchild", turned, {1, 0}, {122, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectNear(c.node->convertToWorldSpace(c.nodePoint), c.world);
        // Runs the same pair backwards, so a single row checks both directions against fixed
        // numbers.
        expectNear(c.node->convertToNodeSpace(c.world), c.nodePoint);
    }
}

TEST_F(NodeTransformTest, WorldConversionRoundTripsThroughEveryKindOfTransform) {
    RefPtr<Node> root = Node::create();
    root->setPosition(300, 200);
    root->setRotation(30);
    // Unequal scales above a rotated child skew the combined transform. Undoing position, rotation
    // and scale separately on the totals would not reverse that; the conversion needs a true
    // inverse. Both scales are non-zero, so one exists.
    root->setScaleX(1.5f);
    root->setScaleY(0.5f);
    Node* child = Node::create();
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.25f, 1.5f});
    child->setPosition(-20, 7);
    child->setRotation(-75);
    child->setFlippedX(true);
    child->setFlippedY(true);
    root->addChild(child);

    // Two opposite corners of the content box and a point well outside it, since conversion is not
    // limited to the node's own area.
    for (const Vec2 p : {Vec2(0, 0), Vec2(40, 20), Vec2(-13.5f, 99)}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        expectNear(child->convertToNodeSpace(child->convertToWorldSpace(p)), p);
    }
}

}  // namespace
