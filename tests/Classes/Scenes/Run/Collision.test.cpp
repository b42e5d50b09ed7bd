/*
 * Checks how a box is stopped by platforms and blocks, and how kicked blocks leave the run. A
 * collision query takes a side and a node, returns whether that side made contact, and may move
 * the node out of the surface. The fixture keeps one layer and one query node per test; since a
 * query can move the node, the tests place it again before an independent query. Platforms are
 * rectangles in the layer's ground while blocks are actors in a list, and the two follow different
 * rules for the head side.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Actors/StaticMonster.h"
#include "tests/support/RunWorldFixture.h"

namespace {

// Sides are plain ints, so a caller can pass a number that names no side. The platform table tries
// 2 and 7, which must neither report contact nor move the node.
constexpr int kHead = CourseGround::kHead;
constexpr int kFeet = CourseGround::kFeet;
constexpr int kFront = CourseGround::kFront;

// x and y are the lower-left corner, so the right edge is x + w and the top is y + h.
struct Box {
    float x, y, w, h;
};

class Collision : public RunWorldFixture {
protected:
    void SetUp() override {
        RunWorldFixture::SetUp();
        layer = startLayer(1, "0");
        // Anchors must not matter for the queried node's box.
        node = engine::Node::create();
        // If the anchor counted, a box of width 40 placed at x 150 would cover 130 to 170. The
        // tables expect 150 to 190.
        node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        layer->addChild(node, 2);
    }
    void place(const Box& b) {
        // Sets both position and size, so nothing a former query did to the node carries over.
        node->setPosition(b.x, b.y);
        node->setContentSize(engine::Size(b.w, b.h));
    }
    void addPlatform(const Box& b) { layer->getGround().addPlatform({0, b.x, b.y, b.w, b.h}); }
    /// A block whose bounding box is `b`: anchored at its lower-left corner.
    Monster* addBlock(const Box& b) {
        Monster* block = StaticMonster::create(Monster::Block1);
        block->setPosition(b.x, b.y);
        block->setContentSize(engine::Size(b.w, b.h));
        layer->addChild(block, 1);
        // The list is what makes the block solid, not its place in the layer: a test below empties
        // the list, leaves the nodes attached, and expects them to stop nothing.
        layer->getBlocksList().push_back(block);
        return block;
    }

    CourseHarness* layer = nullptr;
    engine::Node* node = nullptr;
};

TEST_F(Collision, PlatformSidesWithEqualEdges) {
    const Box platform{100, 0, 200, 128};  // top 128, left 100, right 300
    struct Case {
        const char* what;
        int side;
        Box box;
        bool contact;
        engine::Vec2 after;
    };
    // The feet count a bottom level with the top as contact, but side edges that only meet do not
    // count. The front counts a right edge on the platform's left edge. Sunk feet are lifted from
    // 120 to 128; a front contact sets x to 100 - 40 - 1 = 59, which leaves a gap of one point.
    const Case cases[] = {
        {"feet: bottom on the top", kFeet, {150, 128, 40, 90}, true, {150, 128}},
        {"feet: sunk into the top", kFeet, {150, 120, 40, 90}, true, {150, 128}},
        {"feet: above the top", kFeet, {150, 128.5f, 40, 90}, false, {150, 128.5f}},
        {"feet: top at the top", kFeet, {150, 38, 40, 90}, false, {150, 38}},
        {"feet: right edge on the left edge", kFeet, {60, 100, 40, 90}, false, {60, 100}},
        {"feet: left edge on the right edge", kFeet, {300, 100, 40, 90}, false, {300, 100}},
        {"front: right edge on the left edge", kFront, {60, 100, 40, 90}, true, {59, 100}},
        {"front: overlapping the left edge", kFront, {80, 100, 40, 90}, true, {59, 100}},
        {"front: left edge on the left edge", kFront, {100, 100, 40, 90}, false, {100, 100}},
        {"front: bottom on the top", kFront, {80, 128, 40, 90}, false, {80, 128}},
        {"front: top on the bottom", kFront, {80, -90, 40, 90}, false, {80, -90}},
        {"side 2 tests nothing", 2, {150, 120, 40, 90}, false, {150, 120}},
        {"side 7 tests nothing", 7, {150, 120, 40, 90}, false, {150, 120}},
    };
    addPlatform(platform);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.box);
        EXPECT_EQ(layer->examCollision(c.side, node), c.contact);
        // Comparing the whole position also shows that a miss leaves the node where it was.
        EXPECT_EQ(node->getPosition(), c.after);
    }
    // Moved out by the front test, the box no longer overlaps the platform.
    place({60, 100, 40, 90});
    layer->examCollision(kFront, node);
    EXPECT_FALSE(layer->examCollision(kFeet, node));
}

TEST_F(Collision, HeadAgainstAPlatformUnderside) {
    const Box platform{100, 300, 200, 50};  // underside 300
    struct Case {
        const char* what;
        Box box;
        bool contact;
        float yAfter;
    };
    // A contact puts the box's top on the underside: 215 + 95 = 310 is 10 too high, so y becomes
    // 300 - 95 = 205. A top exactly on the underside is already a contact; a box whose bottom is
    // there is not.
    const Case cases[] = {
        {"top 10 above the underside", {150, 215, 40, 95}, true, 205},
        {"top on the underside", {150, 205, 40, 95}, true, 205},
        {"top below the underside", {150, 204, 40, 95}, false, 204},
        {"bottom on the underside", {150, 300, 40, 95}, false, 300},
        {"beside it", {300, 215, 40, 95}, false, 215},
    };
    addPlatform(platform);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.box);
        EXPECT_EQ(layer->examCollision(kHead, node), c.contact);
        EXPECT_EQ(node->getPositionY(), c.yAfter);
    }
}

TEST_F(Collision, BlockSides) {
    const Box block{400, 200, 40, 40};  // left 400, bottom 200, top 240
    struct Case {
        const char* what;
        int side;
        Box box;
        bool contact;
        engine::Vec2 after;
    };
    // Feet and front follow the platform rules: 230 is lifted to 240, and the front goes to 400 -
    // 30 - 1 = 369. The head rule is the reverse of the platform's: contact holds while the box's
    // top is at or below the block's bottom (120 + 80 = 200) and ends above it (121 + 80 = 201).
    // The node is not moved by it.
    const Case cases[] = {
        {"feet on the top", kFeet, {410, 240, 30, 80}, true, {410, 240}},
        {"feet sunk into the top", kFeet, {410, 230, 30, 80}, true, {410, 240}},
        {"front on the left edge", kFront, {370, 210, 30, 80}, true, {369, 210}},
        {"front with bottom on the top", kFront, {390, 240, 30, 80}, false, {390, 240}},
        // A block is a ceiling for everything under it, however far below.
        {"head far below", kHead, {410, 0, 30, 80}, true, {410, 0}},
        {"head top on the bottom", kHead, {410, 120, 30, 80}, true, {410, 120}},
        {"head top above the bottom", kHead, {410, 121, 30, 80}, false, {410, 121}},
        {"head beside it", kHead, {440, 0, 30, 80}, false, {440, 0}},
    };
    addBlock(block);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.box);
        EXPECT_EQ(layer->examCollisionWithBlocks(c.side, node), c.contact);
        EXPECT_EQ(node->getPosition(), c.after);
        // Placed again because the first query may have moved the node, and both ways of asking
        // must give the same answer for the same box.
        place(c.box);
        EXPECT_EQ(layer->examCollision(c.side, node), c.contact) << "through examCollision";
    }
}

TEST_F(Collision, BlockHighAboveStopsARiseWhereAPlatformWouldNot) {
    place({410, 0, 30, 80});
    addPlatform({400, 500, 40, 40});
    // Asked before the block exists, since the block at the same place would give contact by
    // itself.
    EXPECT_FALSE(layer->examCollision(kHead, node));
    addBlock({400, 500, 40, 40});
    EXPECT_TRUE(layer->examCollision(kHead, node));
    // The contact stops the rise without pulling the box up to the block.
    EXPECT_EQ(node->getPosition(), engine::Vec2(410, 0));
}

TEST_F(Collision, FeetTestPushesBackFromABlockInFrontWithoutLandingOnIt) {
    addBlock({400, 200, 40, 40});
    // Feet sunk into the block's top and its right edge past the block's left.
    place({380, 230, 30, 80});
    // The box spans 380 to 410 and its bottom, 230, is below the block's top, 240. The push to 400
    // - 30 - 1 = 369 is not a landing, so the answer is false.
    EXPECT_FALSE(layer->examCollision(kFeet, node));
    EXPECT_EQ(node->getPosition(), engine::Vec2(369, 230)) << "pushed back, not lifted onto the block";

    // The platforms are then tested with the box as it was before the push.
    addPlatform({0, 0, 380, 230});
    place({380, 230, 30, 80});
    // This platform ends at 380, where the unpushed box begins, so they only meet. The pushed box
    // would span 369 to 399 and overlap it.
    EXPECT_FALSE(layer->examCollision(kFeet, node)) << "the pushed box would overlap this platform";
    // Clears the platforms only; the block stays in its list for the next query.
    layer->getGround().clear();
    addPlatform({405, 0, 100, 230});
    place({380, 230, 30, 80});
    // Now the platform starts at 405: the box reached 410 before the push and 399 after it.
    // Contact and push therefore come from one call, and x still ends at 369.
    EXPECT_TRUE(layer->examCollision(kFeet, node)) << "the box as it was overlaps this platform";
    EXPECT_EQ(node->getPosition(), engine::Vec2(369, 230));
}

TEST_F(Collision, FallingBoxLandsWhenThisFramesFallReachesTheSurface) {
    struct Case {
        const char* what;
        float fall;
        bool lands;
    };
    // The box is already 20 below the surface, so it lands only if it was at or above the surface
    // before this frame's fall: 108 + 20 = 128 does, 108 + 19.5 = 127.5 does not.
    const Case cases[] = {{"fall 20", 20, true}, {"fall 25", 25, true}, {"fall 19.5", 19.5f, false}};
    for (bool onBlock : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (onBlock ? " on a block" : " on a platform"));
            // Both kinds of surface are emptied, so that each case meets just the one it adds.
            layer->getGround().clear();
            layer->getBlocksList().clear();
            if (onBlock) {
                addBlock({100, 0, 200, 128});
            } else {
                addPlatform({100, 0, 200, 128});
            }
            place({150, 108, 40, 90});  // bottom 20 below the top
            EXPECT_EQ(layer->examCollisionForJumpDown(kFeet, node, c.fall), c.lands);
            // Landing sets the bottom to the surface. A miss leaves the node at 108, so the query
            // does not apply the fall itself.
            EXPECT_EQ(node->getPositionY(), c.lands ? 128 : 108);
        }
    }
}

TEST_F(Collision, FallingBoxBesideABlockLandsOnNoBlockButOnAPlatform) {
    addBlock({100, 0, 40, 128});   // the box would land on this one
    addBlock({160, 50, 40, 200});  // its top lies within this one's height
    place({130, 120, 40, 90});
    // The first block alone would catch the box: 120 + 20 reaches past its top at 128. The second
    // overlaps the box from 160 to 170 and stands from 50 to 250, beside it, and that rules out
    // landing on any block.
    EXPECT_FALSE(layer->examCollisionForJumpDown(kFeet, node, 20));
    EXPECT_EQ(node->getPositionY(), 120);
    addPlatform({100, 0, 200, 125});
    // Platforms are still tested: 120 + 20 reaches 125, so the box is set there with both blocks
    // still in place.
    EXPECT_TRUE(layer->examCollisionForJumpDown(kFeet, node, 20));
    EXPECT_EQ(node->getPositionY(), 125);
    // Only the feet side lands on platforms.
    place({130, 120, 40, 90});
    EXPECT_FALSE(layer->examCollisionForJumpDown(kHead, node, 20));
}

TEST_F(Collision, KickedBlocksAreTheOnesWithinOneWidthAndFlyOff) {
    Monster* kicked = addBlock({400, 100, 40, 40});
    struct Case {
        float x;
        bool goes;
    };
    // The distance is taken between left edges and includes the limit: 360 and 440 are exactly one
    // width of 40 from 400 and go, 359 and 441 stay.
    const Case cases[] = {{360, true}, {359, false}, {440, true}, {441, false}, {420, true}};
    std::vector<Monster*> others;
    // These references keep the blocks readable after they have removed themselves from the layer,
    // for the parent checks at the end.
    std::vector<engine::RefPtr<engine::Node>> kept{engine::RefPtr<engine::Node>(kicked)};
    for (const Case& c : cases) {
        others.push_back(addBlock({c.x, 100, 40, 40}));
        kept.emplace_back(others.back());
    }
    layer->removeBlock(kicked);

    GameLayer::ActorList expectedLeft;
    for (size_t i = 0; i < others.size(); ++i) {
        if (!cases[i].goes) expectedLeft.push_back(others[i]);
    }
    // The whole list is compared, so the blocks that stay must also keep their order.
    EXPECT_EQ(layer->getBlocksList(), expectedLeft);
    EXPECT_EQ(kicked->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(kicked->getNumberOfRunningActions(), 1u);
    // No longer solid at once.
    place({410, 140, 30, 80});
    // The box stands exactly on the kicked block's old top, 100 + 40 = 140, and clears the blocks
    // that stayed, which end at 399 or start at 441. Contact here could only come from a block
    // that should have gone.
    EXPECT_FALSE(layer->examCollision(kFeet, node));
    stepFrames(20);  // the flight takes 0.25 s, then each kicked block removes itself
    EXPECT_EQ(kicked->getParent(), nullptr);
    for (size_t i = 0; i < others.size(); ++i) {
        SCOPED_TRACE(cases[i].x);
        EXPECT_EQ(others[i]->getParent() == nullptr, cases[i].goes);
    }
}

}  // namespace
