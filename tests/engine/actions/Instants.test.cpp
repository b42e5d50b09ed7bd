/*
 * Checks that instant actions wait for the first step, act once and are then gone. The first test
 * drives visibility and placement through a table, and the second covers a node that removes
 * itself but keeps its other actions.
 */
#include <functional>

#include "tests/engine/actions/ActionTest.h"

using namespace engine;

TEST_F(ActionTest, InstantActionsActOnTheirFirstStepOnly) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
        bool startVisible;
        bool visibleAfter;
        Vec2 positionAfter;
    };
    // Rows that only change visibility expect the starting position {1, 2}, so a stray move is
    // caught too.
    const Case cases[] = {
        {"show", [] { return Show::create(); }, false, true, {1, 2}},
        {"hide", [] { return Hide::create(); }, true, false, {1, 2}},
        {"toggle a visible node", [] { return ToggleVisibility::create(); }, true, false, {1, 2}},
        {"toggle a hidden node", [] { return ToggleVisibility::create(); }, false, true, {1, 2}},
        {"place",
         [] {
             return Place::create({-40, 75});
         },
         true,
         true,
         {-40, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode({1, 2});
        node->setVisible(c.startVisible);
        node->runAction(c.make());
        EXPECT_EQ(node->isVisible(), c.startVisible);  // nothing happens before the step
        stepFrames(1);
        EXPECT_EQ(node->isVisible(), c.visibleAfter);
        EXPECT_EQ(node->getPosition(), c.positionAfter);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        // Puts the old visibility back, so a second run of show, hide or toggle would be visible.
        node->setVisible(c.startVisible);
        stepFrames(2);  // done: does not act again
        EXPECT_EQ(node->isVisible(), c.startVisible);
    }
}

TEST_F(ActionTest, RemoveSelfWithoutCleanupKeepsTheOtherActions) {
    Node* node = addNode();
    // Holds the node once its parent has let go of it, so the checks below can read it.
    RefPtr<Node> keep = node;
    node->runAction(MoveBy::create(1, {60, 0}));
    node->runAction(RemoveSelf::create(false));
    stepFrames(1);
    EXPECT_EQ(node->getParent(), nullptr);
    // The move is still there, while the finished removal no longer counts.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}
