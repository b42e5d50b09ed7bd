/*
 * Checks how a node's displayed opacity and colour follow from its own values and its ancestors'
 * values. The fixture builds a three-level chain; the tests change cascade flags, own values and
 * parentage, then read the displayed values straight away, with no frame stepped in between.
 */
#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color3B;
using engine::Node;
using engine::RefPtr;

// parent -> child -> grandchild, each with its own opacity and colour.
class NodeAppearanceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = Node::create();
        child = Node::create();
        grandchild = Node::create();
        parent->addChild(child);
        child->addChild(grandchild);
    }

    // Only the root is held by a counted reference. The two raw pointers below stay valid because
    // the tree keeps its children alive.
    RefPtr<Node> parent;
    Node* child = nullptr;
    Node* grandchild = nullptr;
};

TEST_F(NodeAppearanceTest, OpacityReachesDescendantsOnlyThroughCascadingNodes) {
    struct Case {
        const char* name;
        bool parentCascades, childCascades;
        uint8_t expectedChild, expectedGrandchild;
    };
    const Case cases[] = {
        {"nobody cascades", false, false, 255, 128},
        {"parent cascades to its child only", true, false, 128, 128},
        {"both cascade: opacities multiply", true, true, 128, 64},
        {"only the child cascades", false, true, 255, 128},
    };
    parent->setOpacity(128);
    grandchild->setOpacity(128);
    // Opacities are set once and the flags flip on the same nodes, so each pass also proves that
    // toggling a flag recomputes what the previous pass left. With both flags on, the grandchild
    // shows 128 * 128 / 255 = 64.25, stored as 64.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        parent->setCascadeOpacityEnabled(c.parentCascades);
        child->setCascadeOpacityEnabled(c.childCascades);
        EXPECT_EQ(parent->getDisplayedOpacity(), 128);
        EXPECT_EQ(child->getDisplayedOpacity(), c.expectedChild);
        EXPECT_EQ(grandchild->getDisplayedOpacity(), c.expectedGrandchild);
        EXPECT_EQ(child->getOpacity(), 255);
    }
}

TEST_F(NodeAppearanceTest, ColourCascadesChannelByChannel) {
    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 128, 0});
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 128, 0}));
    EXPECT_EQ(grandchild->getDisplayedColor(), Color3B::WHITE);  // the child does not cascade

    child->setColor({128, 128, 128});
    // Each channel is own * parent / 255: 128 * 255 gives 128, 128 * 128 gives 64, and 128 * 0
    // gives 0.
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 64, 0}));
    EXPECT_EQ(child->getColor(), (Color3B{128, 128, 128}));

    parent->setCascadeColorEnabled(false);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 128, 128}));
}

TEST_F(NodeAppearanceTest, JoiningOrLeavingACascadingParentUpdatesTheDisplayedValues) {
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    parent->setOpacity(51);
    parent->setColor(Color3B::RED);

    Node* late = Node::create();
    late->setOpacity(128);
    parent->addChild(late);
    // 128 * 51 / 255 is 25.6, so 26 pins rounding to nearest; truncation would give 25.
    EXPECT_EQ(late->getDisplayedOpacity(), 26);
    EXPECT_EQ(late->getDisplayedColor(), Color3B::RED);

    late->removeFromParent();
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    EXPECT_EQ(late->getDisplayedColor(), Color3B::WHITE);
}

}  // namespace
