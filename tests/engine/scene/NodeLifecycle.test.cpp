/*
 * Checks when a node's hooks, updates, timers and actions run as it enters, leaves, pauses in or
 * dies outside the running scene. Recording nodes and callbacks append to one shared log, and the
 * tests step whole frames and compare the log or count its entries. Stepping a frame also drains
 * the autorelease pool, so a removed node that nobody else holds is gone once the frame ends.
 * Tests that use a node after that hold a RefPtr or retain it by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "tests/engine/scene/TestNodes.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Node;
using engine::RefPtr;

class NodeLifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
    }

    // Counts entries equal to the whole string, so "timer" does not match "child timer".
    int countIn(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

    engine::Scene* scene = nullptr;
    Log log;
    int deaths = 0;
};

TEST_F(NodeLifecycleTest, EnterAndExitHooksReachTheWholeSubtree) {
    auto* parent = RecordingNode::create("parent", &log);
    auto* first = RecordingNode::create("first", &log);
    first->addChild(RecordingNode::create("grandchild", &log));
    parent->addChild(first);
    parent->addChild(RecordingNode::create("second", &log));
    EXPECT_TRUE(log.empty());  // not in the running scene yet

    scene->addChild(parent);
    // Entering runs from the parent down, depth first, so a node's hook can rely on its parent
    // having entered already.
    EXPECT_EQ(log, (Log{"enter parent", "enter first", "enter grandchild", "enter second"}));
    EXPECT_TRUE(first->isRunning());

    log.clear();
    parent->removeFromParent();
    // Leaving runs the other way: children exit before their parent, while siblings keep their
    // order.
    EXPECT_EQ(log, (Log{"exit grandchild", "exit first", "exit second", "exit parent"}));
    EXPECT_FALSE(first->isRunning());
}

TEST_F(NodeLifecycleTest, ReAddingANodeCallsTheEnterHookAgain) {
    RefPtr<RecordingNode> node = RecordingNode::create("node", &log);
    scene->addChild(node.get());
    // Passing false detaches the node without cancelling its work. The RefPtr keeps it alive while
    // it is outside the tree.
    node->removeFromParentAndCleanup(false);
    scene->addChild(node.get());
    EXPECT_EQ(log, (Log{"enter node", "exit node", "enter node"}));
}

TEST_F(NodeLifecycleTest, WorkWaitsUntilTheNodeJoinsTheRunningScene) {
    RefPtr<RecordingNode> node = RecordingNode::create("node", &log);
    node->onUpdate = [this](RecordingNode*) { log.push_back("update"); };
    node->scheduleUpdate();
    node->schedule([this](float) { log.push_back("timer"); }, "timer");
    node->runAction(StepAction::create([this](Node*) { log.push_back("action"); }));
    // Everything is already registered on the node, yet two frames pass without a call because the
    // node is in no running scene.
    stepFrames(2);
    EXPECT_TRUE(log.empty());

    scene->addChild(node.get());
    // Drops the "enter node" entry so that the comparison covers only the frame's work.
    log.clear();
    stepFrames(1);
    // Within one frame, updates come first, then actions, then timers, whatever the order of
    // registration; here the timer was registered before the action.
    EXPECT_EQ(log, (Log{"update", "action", "timer"}));
}

TEST_F(NodeLifecycleTest, RemovingWithoutCleanupKeepsWorkFrozenUntilReAdded) {
    RefPtr<RecordingNode> node = RecordingNode::create("node", &log);
    scene->addChild(node.get());
    node->schedule([this](float) { log.push_back("timer"); }, "timer");
    node->removeFromParentAndCleanup(false);
    log.clear();
    stepFrames(2);
    EXPECT_EQ(countIn("timer"), 0);
    // Detached work is frozen, not forgotten: the timer is still registered although it did not
    // fire.
    EXPECT_TRUE(node->isScheduled("timer"));

    scene->addChild(node.get());
    stepFrames(2);
    // Two frames give exactly two calls. The frames spent outside the scene are not made up for,
    // and re-adding does not register the timer twice.
    EXPECT_EQ(countIn("timer"), 2);
}

TEST_F(NodeLifecycleTest, RemovingWithCleanupStopsTheSubtreesActionsAndScheduledWork) {
    RefPtr<RecordingNode> parent = RecordingNode::create("parent", &log);
    RefPtr<RecordingNode> child = RecordingNode::create("child", &log);
    parent->addChild(child.get());
    scene->addChild(parent.get());
    for (Node* node : {static_cast<Node*>(parent.get()), static_cast<Node*>(child.get())}) {
        node->schedule([this](float) { log.push_back("timer"); }, "timer");
        node->runAction(StepAction::create([this](Node*) { log.push_back("action"); }, 100));
        node->scheduleUpdate();
    }
    // The hook is set after scheduleUpdate() and still runs, so it is looked up at call time and
    // not copied when the update is scheduled.
    child->onUpdate = [this](RecordingNode*) { log.push_back("update"); };
    stepFrames(1);
    EXPECT_EQ(countIn("update"), 1);

    // Without the explicit false argument, removal also cleans up. The child is never removed
    // itself and stays attached to the parent, so its lost timer and action show that cleanup goes
    // down the subtree.
    parent->removeFromParent();
    log.clear();
    EXPECT_FALSE(child->isScheduled("timer"));
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
    scene->addChild(parent.get());
    stepFrames(2);
    // Only the enter hooks show up after re-adding. The child's onUpdate is still set, but nothing
    // schedules it any more.
    EXPECT_EQ(log, (Log{"enter parent", "enter child"}));
}

TEST_F(NodeLifecycleTest, PausingANodeFreezesItsOwnWorkButNotItsChildren) {
    auto* parent = RecordingNode::create("parent", &log);
    auto* child = RecordingNode::create("child", &log);
    parent->addChild(child);
    scene->addChild(parent);
    for (RecordingNode* node : {parent, child}) {
        // Copied into each callback, because the callbacks run long after this loop variable is
        // gone.
        const std::string name = node->getName();
        node->onUpdate = [this, name](RecordingNode*) { log.push_back(name + " update"); };
        node->scheduleUpdate();
        node->schedule([this, name](float) { log.push_back(name + " timer"); }, "timer");
        node->runAction(StepAction::create([this, name](Node*) { log.push_back(name + " action"); }, 100));
    }
    log.clear();

    parent->pause();
    EXPECT_TRUE(parent->isPaused());
    stepFrames(1);
    // The child keeps all three kinds of work, so pausing is kept per node and not handed down.
    EXPECT_EQ(log, (Log{"child update", "child action", "child timer"}));

    // A paused node stays paused when it leaves and comes back.
    parent->removeFromParentAndCleanup(false);
    // The parent is a raw pointer here and the scene was its holder, so it has to go back into the
    // tree before another frame drains the pool.
    scene->addChild(parent);
    log.clear();
    stepFrames(1);
    EXPECT_EQ(log, (Log{"child update", "child action", "child timer"}));

    parent->resume();
    log.clear();
    stepFrames(1);
    // The parent comes before the child again in every phase, so pausing and resuming did not cost
    // it its place in the order.
    EXPECT_EQ(log,
              (Log{"parent update", "child update", "parent action", "child action", "parent timer", "child timer"}));
}

// A callback that removes its own node (or that node's parent) and then keeps using the node.
TEST_F(NodeLifecycleTest, NodeRemovedFromInsideItsOwnCallbackLivesUntilTheFrameEnds) {
    enum class Hook { Update, ScheduledCallback, ActionCallback };
    struct Case {
        const char* name;
        Hook hook;
        bool removeParent;
    };
    const Case cases[] = {
        {"update removes itself", Hook::Update, false},
        {"update removes its parent", Hook::Update, true},
        {"scheduled callback removes itself", Hook::ScheduledCallback, false},
        {"scheduled callback removes its parent", Hook::ScheduledCallback, true},
        {"action callback removes itself", Hook::ActionCallback, false},
        {"action callback removes its parent", Hook::ActionCallback, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deaths = 0;
        int calls = 0;
        // Stays at -1 if the callback never runs, which the later comparison with 0 would then
        // report.
        int deathsSeenInside = -1;
        auto* parent = RecordingNode::create("parent", &log, &deaths);
        auto* node = RecordingNode::create("node", &log, &deaths);
        parent->addChild(node);
        scene->addChild(parent);
        engine::AutoreleasePool::current().drain();  // only the tree holds them now

        // One body serves all three hooks. The owner has to be fetched before the removal, since a
        // node that has left its parent can no longer name it. When the parent is removed, the
        // node stays attached to it and both leave the scene together.
        auto removeAndKeepUsing = [&, removeParent = c.removeParent](Node* self) {
            ++calls;
            Node* owner = self->getParent();
            (removeParent ? owner : self)->removeFromParent();
            self->setPosition(1, 2);  // still a live object
            owner->setVisible(false);
            deathsSeenInside = deaths;
        };
        switch (c.hook) {
            case Hook::Update:
                node->onUpdate = removeAndKeepUsing;
                node->scheduleUpdate();
                break;
            case Hook::ScheduledCallback:
                // The callback gets only a time step, so it captures the node. A raw pointer adds
                // no reference, so the callback itself does not prolong the node's life and hide
                // an early death.
                node->schedule([node, removeAndKeepUsing](float) { removeAndKeepUsing(node); }, "remove");
                break;
            case Hook::ActionCallback:
                node->runAction(StepAction::create(removeAndKeepUsing, 5));
                break;
        }
        // The removal happens in the first frame; the other two show that nothing calls the
        // removed node again.
        stepFrames(3);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(deathsSeenInside, 0);
        EXPECT_EQ(deaths, c.removeParent ? 2 : 1);
        // When the node removed only itself, the parent is still in the scene and must go before
        // the next case. In the other cases it is already destroyed, so the pointer must not be
        // touched.
        if (!c.removeParent) {
            EXPECT_EQ(parent->getChildrenCount(), 0u);
            parent->removeFromParent();
        }
        stepFrames(1);
        EXPECT_EQ(deaths, 2);
    }
}

TEST_F(NodeLifecycleTest, NodeDyingWithScheduledWorkLeavesNothingBehind) {
    auto* node = RecordingNode::create("node", &log, &deaths);
    node->onUpdate = [this](RecordingNode*) { log.push_back("update"); };
    scene->addChild(node);
    node->scheduleUpdate();
    node->schedule([this](float) { log.push_back("timer"); }, "timer");
    // Keeps the node alive across the removal and the frame below, which drains the pool's
    // references. This is then the only reference left, and release() destroys the node on the
    // spot.
    node->retain();
    node->removeFromParentAndCleanup(false);  // keeps its work, only frozen
    stepFrames(1);

    node->release();  // dies with entries still scheduled
    // The node dies although its update and timer are still registered, so frozen entries do not
    // own their node.
    EXPECT_EQ(deaths, 1);
    log.clear();
    stepFrames(2);
    // A leftover entry would log "update" or "timer" here, or call into a destroyed node.
    EXPECT_TRUE(log.empty());
}

}  // namespace
