// A call-back inside an action may remove its own target, its parent, or stop
// the very action that runs it. Run under ASan, these catch use after free.

#include <functional>

#include "tests/engine/actions/ActionTest.h"

using namespace engine;

namespace {

/// Reports its destruction.
class WatchedNode : public Node {
public:
    // The flag is written in the destructor, so it must be set on a new node and outlive it.
    static WatchedNode* create(bool* destroyed) {
        auto* node = createObject<WatchedNode>();
        node->destroyed_ = destroyed;
        return node;
    }
    ~WatchedNode() override { *destroyed_ = true; }

private:
    bool* destroyed_ = nullptr;
};

struct Removal {
    const char* name;
    /// Builds the action; `afterwards` must never run once the call-back did its work.
    std::function<Action*(Node* target, Node* holder, std::function<void()> afterwards)> make;
    bool targetDies;
    // The neighbours last 1 s and are still running when they are counted after about 0.5 s.
    size_t actionsLeft;  // on a surviving target: two others run beside the one under test
};

// Serves as the last item of a composite, where it marks that the composite went on after it
// should have ended.
ActionInterval* flag(const std::function<void()>& afterwards) {
    return CallFunc::create(afterwards);
}

}  // namespace

// Puts the action under test between two neighbours on one target, lets its call-back pull the
// ground away, and checks that nothing after the call-back runs and that the target dies or
// survives as listed.
TEST_F(ActionTest, CallbacksMayRemoveOrStopWhatRunsThem) {
    const Removal cases[] = {
        {"call-back removes its own target",
         [](Node* t, Node*, auto after) {
             return Sequence::create(MoveBy::create(0.1f, {10, 0}), CallFunc::create([t] { t->removeFromParent(); }),
                                     MoveBy::create(0.1f, {10, 0}), flag(after));
         },
         true, 0},
        {"call-back with the node removes it through the parent",
         [](Node*, Node* h, auto after) {
             return Sequence::create(CallFuncN::create([h](Node* n) { h->removeChild(n, true); }), flag(after));
         },
         true, 0},
        {"remove-self in a sequence",
         [](Node*, Node*, auto after) {
             return Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), flag(after));
         },
         true, 0},
        {"call-back removes the target's parent",
         [](Node*, Node* h, auto after) {
             // Taking out the holder takes the target with it, although the target is never
             // removed by name.
             return Sequence::create(CallFunc::create([h] { h->removeFromParent(); }), flag(after));
         },
         true, 0},
        {"call-back stops all actions of its target",
         [](Node* t, Node*, auto after) {
             // The neighbours are stopped along with the sequence, so a living target has no
             // actions left.
             return Sequence::create(CallFunc::create([t] { t->stopAllActions(); }), MoveTo::create(0.1f, {5, 5}),
                                     flag(after));
         },
         false, 0},
        {"call-back stops the sequence that runs it",
         [](Node* t, Node*, auto after) {
             // Only the sequence carries the tag, so both neighbours must live on. The tag is set
             // before the action is handed out and so is in place when the call-back looks for it.
             Action* sequence =
                 Sequence::create(DelayTime::create(0.05f), CallFunc::create([t] { t->stopActionByTag(7); }),
                                  MoveTo::create(0.1f, {5, 5}), flag(after));
             sequence->setTag(7);
             return sequence;
         },
         false, 2},
        {"removal inside a spawn",
         [](Node* t, Node*, auto after) {
             // The move beside the call-back is still unfinished when the target goes, so the
             // spawn has to end with a child in mid-run.
             return Sequence::create(
                 Spawn::create(CallFunc::create([t] { t->removeFromParent(); }), MoveBy::create(0.5f, {100, 0})),
                 flag(after));
         },
         true, 0},
        {"removal inside a repeat",
         [](Node* t, Node*, auto after) {
             // Neither the rest of this round nor the two rounds after it may run.
             return Repeat::create(Sequence::create(CallFunc::create([t] { t->removeFromParent(); }), flag(after)), 3);
         },
         true, 0},
        {"removal inside repeat forever",
         [](Node* t, Node*, auto after) {
             return RepeatForever::create(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), flag(after)));
         },
         true, 0},
        {"removal inside an ease",
         [](Node* t, Node*, auto after) {
             // One flag sits inside the ease and one behind it, so going on at either level is
             // noticed.
             return Sequence::create(EaseSineOut::create(Sequence::create(RemoveSelf::create(), flag(after))),
                                     flag(after));
         },
         true, 0},
    };
    for (const Removal& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared ahead of the nodes, whose destructors and call-backs write to these.
        bool destroyed = false;
        bool ranAfterwards = false;
        bool holderDestroyed = false;
        WatchedNode* holder = WatchedNode::create(&holderDestroyed);
        scene->addChild(holder);
        WatchedNode* target = WatchedNode::create(&destroyed);
        holder->addChild(target);
        // Other actions on the same target step before and after the one under test.
        target->runAction(MoveBy::create(1, {0, 100}));
        Action* action = c.make(target, holder, [&] { ranAfterwards = true; });
        target->runAction(action);
        target->runAction(RotateBy::create(1, 90));
        stepFrames(1);  // the creation reference is dropped with this frame's pool

        stepSeconds(0.5f);
        EXPECT_FALSE(ranAfterwards);
        EXPECT_EQ(destroyed, c.targetDies);
        // The target is a plain pointer here and may be read only while its flag says it is alive.
        // The same goes for the holder below.
        if (!destroyed) {
            EXPECT_EQ(target->getNumberOfRunningActions(), c.actionsLeft);
        }
        if (!holderDestroyed) holder->removeFromParent();
        // Gives the remaining references a frame to be dropped, after which a surviving target
        // must be gone as well.
        stepFrames(1);
        EXPECT_TRUE(destroyed);
    }
}

TEST_F(ActionTest, TargetRemovedWithoutCleanupKeepsItsActionsForLater) {
    bool destroyed = false;
    WatchedNode* node = WatchedNode::create(&destroyed);
    scene->addChild(node);
    node->runAction(MoveBy::create(0.5f, {50, 0}));
    stepSeconds(0.25f);
    node->removeFromParentAndCleanup(false);
    stepSeconds(0.5f);  // off the scene: kept alive by its action, which waits
    // Ends the test here if the node is gone, since the lines below use it through a plain
    // pointer.
    ASSERT_FALSE(destroyed);
    // Half of the 0.5 s move was done before the removal, and the time off the scene added
    // nothing: 25 of 50. Back on the scene, the other 0.25 s completes it.
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
    scene->addChild(node);
    stepSeconds(0.25f);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->removeFromParent();
    stepFrames(1);
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionTest, CallbackMayRestartTheSequenceThatRunsIt) {
    Node* node = addNode();
    int rounds = 0;
    int reachedEnd = 0;
    // Declared before it is assigned so that the call-back can refer to it. This reference also
    // keeps the sequence alive between stopAction and runAction, while its own call-back is still
    // running.
    RefPtr<Action> sequence;
    sequence = Sequence::create(DelayTime::create(0.05f), CallFunc::create([&, node] {
                                    // Rounds one and two start the sequence over, and the third
                                    // lets it go on to the last item. A restart must not also
                                    // continue the old round, so that item is reached just once.
                                    if (++rounds < 3) {
                                        node->stopAction(sequence.get());
                                        node->runAction(sequence.get());
                                    }
                                }),
                                CallFunc::create([&] { ++reachedEnd; }));
    node->runAction(sequence.get());
    stepSeconds(0.5f);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(reachedEnd, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}
