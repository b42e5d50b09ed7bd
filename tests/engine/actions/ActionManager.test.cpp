/*
 * Checks how running actions are looked up, stopped, paused, refused and kept alive. Most tests go
 * through nodes: runAction starts an action, stepSeconds or stepFrames moves time on, and the
 * node's position, rotation or opacity shows how much of the action has run. The last two build a
 * local ActionManager instead and advance it by calling update themselves. Expected values are the
 * action's total multiplied by the share of its duration that it was allowed to run.
 */
#include "engine/actions/ActionManager.h"

#include "tests/engine/actions/ActionTest.h"

using namespace engine;

TEST_F(ActionTest, TaggedActionsCanBeFoundAndStoppedOneByOne) {
    Node* node = addNode({0, 0});
    Action* first = node->runAction(MoveBy::create(1, {60, 0}));
    // Held by a RefPtr because it is passed to stopAction again after it has been stopped, when
    // the node may no longer keep it alive.
    RefPtr<Action> other = node->runAction(MoveBy::create(1, {0, 60}));
    Action* second = node->runAction(RotateBy::create(1, 60));
    first->setTag(1);
    other->setTag(2);
    second->setTag(1);
    EXPECT_EQ(node->getActionByTag(1), first);
    EXPECT_EQ(node->getActionByTag(2), other);
    EXPECT_EQ(node->getActionByTag(3), nullptr);
    EXPECT_EQ(node->getActionByTag(Action::kInvalidTag), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);

    stepSeconds(0.5f);
    node->stopActionByTag(1);  // only the first with the tag
    // The tag now leads to the later action, which the first one had hidden.
    EXPECT_EQ(node->getActionByTag(1), second);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopAction(other.get());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAction(other.get());  // stopping twice does nothing
    stepSeconds(0.5f);
    // Both moves were stopped halfway, leaving 60 * 0.5 = 30 on each axis. The rotation ran its
    // full second and reached 60.
    expectNear(node->getPosition(), {30, 30});
    EXPECT_NEAR(node->getRotation(), 60, 1e-3);
    // The rotation was never stopped by hand: an action that ends is removed by itself, and its
    // tag no longer finds anything.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getActionByTag(1), nullptr);
}

TEST_F(ActionTest, StopAllStopsOnlyThatNode) {
    Node* a = addNode();
    Node* b = addNode();
    a->runAction(MoveBy::create(1, {10, 0}));
    a->runAction(FadeOut::create(1));
    b->runAction(MoveBy::create(1, {10, 0}));
    // Stopped before any time has passed, so neither action may leave a trace: stopping does not
    // jump to the end value.
    a->stopAllActions();
    stepSeconds(1);
    EXPECT_EQ(a->getPosition(), Vec2());
    EXPECT_EQ(a->getOpacity(), 255);
    EXPECT_NEAR(b->getPositionX(), 10, 1e-3);
}

TEST_F(ActionTest, PausedNodesHoldTheirActions) {
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(child);
    parent->runAction(MoveBy::create(1, {60, 0}));
    child->runAction(MoveBy::create(1, {60, 0}));
    stepSeconds(0.25f);
    parent->pause();
    parent->runAction(RotateBy::create(1, 60));  // added while paused: starts paused
    stepSeconds(0.5f);
    // The parent moved for 0.25 s only, 60 * 0.25 = 15, while the child kept going for 0.75 s and
    // reached 45.
    EXPECT_NEAR(parent->getPositionX(), 15, 1e-3);
    EXPECT_EQ(parent->getRotation(), 0);
    EXPECT_NEAR(child->getPositionX(), 45, 1e-3);  // pausing a node leaves its children running
    parent->resume();
    // The remaining 0.75 s completes the move, 15 + 45 = 60, but takes the rotation, which starts
    // only now, to 60 * 0.75 = 45.
    stepSeconds(0.75f);
    EXPECT_NEAR(parent->getPositionX(), 60, 1e-3);
    EXPECT_NEAR(parent->getRotation(), 45, 1e-3);
}

TEST_F(ActionTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    Node* node = Node::create();
    node->runAction(MoveBy::create(0.5f, {30, 0}));
    // This step is as long as the action itself, so time wrongly counted outside the scene would
    // show up in the position.
    stepSeconds(0.5f);
    EXPECT_EQ(node->getPositionX(), 0);
    scene->addChild(node);
    stepSeconds(0.5f);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
}

TEST_F(ActionTest, ActionAddedByACallbackStartsStepping1FrameLater) {
    Node* node = addNode({0, 0});
    node->runAction(CallFunc::create([node] { node->runAction(MoveBy::create(1, {60, 0})); }));
    stepFrames(1);
    EXPECT_EQ(node->getPositionX(), 0);
    // The callback runs in the first frame and its move gets its first step in the second: one
    // frame out of 60 of a 60-unit move is 1.
    stepFrames(1);
    EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
}

TEST_F(ActionTest, AnActionRunsOnOneTargetAtATime) {
    Node* a = addNode();
    Node* b = addNode();
    // The RefPtr keeps the action alive after it ends on a, so that it can be run on b.
    RefPtr<Action> move = a->runAction(MoveBy::create(1, {10, 0}));
    b->runAction(move.get());  // refused: it runs on a
    a->runAction(move.get());  // refused: already there
    EXPECT_EQ(a->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    stepSeconds(1);
    EXPECT_NEAR(a->getPositionX(), 10, 1e-3);
    EXPECT_EQ(b->getPositionX(), 0);
    b->runAction(move.get());  // ended, so it may run again
    stepSeconds(1);
    EXPECT_NEAR(b->getPositionX(), 10, 1e-3);
}

TEST_F(ActionTest, ManagerRetainsTargetsAndActionsWhileTheyRun) {
    RefPtr<Node> node = Node::create();
    RefPtr<Action> move = MoveBy::create(1, {10, 0});
    stepFrames(1);  // drain the creation references
    // Baselines are taken after the drain; otherwise the later drop of a creation reference would
    // upset the comparison.
    uint32_t nodeRefs = node->getReferenceCount();
    uint32_t moveRefs = move->getReferenceCount();
    ActionManager manager;
    manager.addAction(move.get(), node.get(), false);
    // Only an increase is required, not how many references the manager takes.
    EXPECT_GT(node->getReferenceCount(), nodeRefs);
    EXPECT_GT(move->getReferenceCount(), moveRefs);
    for (int i = 0; i < kFramesPerSecond; ++i) manager.update(1.0f / kFramesPerSecond);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node.get()), 0u);
    // After the action ends, the counts must be back exactly at the baseline, so a reference left
    // behind fails the test.
    EXPECT_EQ(node->getReferenceCount(), nodeRefs);
    EXPECT_EQ(move->getReferenceCount(), moveRefs);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
}

TEST_F(ActionTest, ManagerPausesPerTarget) {
    RefPtr<Node> a = Node::create();
    RefPtr<Node> b = Node::create();
    ActionManager manager;
    manager.addAction(MoveBy::create(1, {60, 0}), a.get(), false);
    // The last argument is the paused state, which takes effect here because b has no actions yet.
    manager.addAction(MoveBy::create(1, {60, 0}), b.get(), true);
    EXPECT_FALSE(manager.isTargetPaused(a.get()));
    EXPECT_TRUE(manager.isTargetPaused(b.get()));
    manager.pauseTarget(a.get());
    manager.addAction(MoveBy::create(1, {0, 60}), a.get(), false);  // a target with actions keeps its state
    EXPECT_TRUE(manager.isTargetPaused(a.get()));
    manager.resumeTarget(b.get());
    // Half a second moves b by 60 * 0.5 = 30, while a, still paused, stays put on both axes.
    manager.update(0.5f);
    EXPECT_EQ(a->getPosition(), Vec2());
    EXPECT_NEAR(b->getPositionX(), 30, 1e-3);
    // Clears both targets, the paused a as well as the running b.
    manager.removeAllActions();
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(a.get()), 0u);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(b.get()), 0u);
}
