/*
 * Changes the set of listeners while a touch or key is still being handed round, and compares what
 * each handler wrote to heard with the expected order. Handlers add, remove or clear listeners
 * from inside a call, or take their own node out of the tree. The rule throughout is that a
 * removal counts at once, while an addition waits for the next touch or key. Several handlers also
 * drain the autorelease pool, so that no leftover pool reference can hide a listener or node being
 * freed too early.
 */
#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "tests/engine/input/InputTest.h"

namespace engine {
namespace {

using testing_support::InputTest;
using testing_support::Lines;

class ListenerSet : public InputTest {};

TEST_F(ListenerSet, ListenersAddedDuringATouchHearOnlyTheNextOne) {
    auto* adder = oneByOne("adder", true);
    bool added = false;
    // Replaces only the began handler that oneByOne installed; the lines "adder moved" and "adder
    // ended" still come from the others.
    adder->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("adder began");
        // The adder is asked again on the second tap, and without the flag it would register four
        // more listeners then.
        if (!added) {
            added = true;
            // Each would be asked before or after the adder if it had been there at the start.
            dispatcher().addListenerWithFixedPriority(oneByOne("new first", true), -10);
            dispatcher().addListenerWithFixedPriority(oneByOne("new last", true), 10);
            dispatcher().addListenerWithSceneGraphPriority(oneByOne("new node", true), addNode(scene));
            // Shares priority 10 with "new last" but is heard after it, because all-at-once
            // listeners get their turn once the one-by-one listeners are done.
            dispatcher().addListenerWithFixedPriority(allAtOnce("new all"), 10);
        }
        return true;
    };
    dispatcher().addListenerWithFixedPriority(adder, 1);
    // The four additions stay silent for the whole of touch 0, not just its start: no move or end
    // line of theirs may appear either.
    tap(0);
    EXPECT_EQ(takeHeard(), (Lines{"adder began", "adder moved", "adder ended"}));
    // With a new touch id all of them take their places: -10, then the node, then the adder at 1,
    // then 10, and the all-at-once listener last. The 1 after "new all" is the touch id.
    tap(1);
    EXPECT_EQ(takeHeard(),
              (Lines{"new first began", "new node began", "adder began", "new last began", "new all began 1",
                     "new first moved", "new node moved", "adder moved", "new last moved", "new all moved 1",
                     "new first ended", "new node ended", "adder ended", "new last ended", "new all ended 1"}));
}

TEST_F(ListenerSet, RemovedListenersAreSkippedFromThenOn) {
    struct Case {
        const char* what;
        const char* when;    // phase of "first" that does the removal
        const char* victim;  // "first" removes itself, or another one
        Lines heard;
    };
    // In each case "first" does the removing and stands at priority 1, ahead of "second" at 2 and
    // "all" at 3. A victim further down is thus removed before its turn in the current phase and
    // is missing from that phase on.
    const Case cases[] = {
        {"a later one at the start",
         "began",
         "second",
         {"first began", "all began 0", "first moved", "all moved 0", "first ended", "all ended 0"}},
        {"itself at the start",
         "began",
         "first",
         {"first began", "second began", "all began 0", "second moved", "all moved 0", "second ended", "all ended 0"}},
        {"all-at-once at the start",
         "began",
         "all",
         {"first began", "second began", "first moved", "second moved", "first ended", "second ended"}},
        {"a claimer on a move",
         "moved",
         "second",
         {"first began", "second began", "all began 0", "first moved", "all moved 0", "first ended", "all ended 0"}},
        {"itself on a move",
         "moved",
         "first",
         {"first began", "second began", "all began 0", "first moved", "second moved", "all moved 0", "second ended",
          "all ended 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the listeners left by the previous case, which would otherwise be heard again
        // here.
        dispatcher().removeAllListeners();
        auto* first = oneByOne("first", true);
        auto* second = oneByOne("second", true);
        auto* all = allAtOnce("all");
        // The casts give both arms of the conditional one common pointer type. Wrapping c.victim
        // in std::string compares the text, where two char pointers would compare addresses.
        EventListener* victim = std::string(c.victim) == "first"    ? static_cast<EventListener*>(first)
                                : std::string(c.victim) == "second" ? static_cast<EventListener*>(second)
                                                                    : static_cast<EventListener*>(all);
        auto removeVictim = [this, victim] {
            dispatcher().removeListener(victim);
            // Only the dispatch in progress may still hold it now.
            AutoreleasePool::current().drain();
        };
        if (std::string(c.when) == "began") {
            first->onTouchBegan = [this, removeVictim](Touch*, Event*) {
                heard.push_back("first began");
                removeVictim();
                // The claim does not bring a removed listener back: in "itself at the start" no
                // "first moved" follows.
                return true;
            };
        } else {
            // Only the move handler is replaced, so "first" keeps its claim from the start and the
            // removal falls in the middle of the touch.
            first->onTouchMoved = [this, removeVictim](Touch*, Event*) {
                heard.push_back("first moved");
                removeVictim();
            };
        }
        dispatcher().addListenerWithFixedPriority(first, 1);
        dispatcher().addListenerWithFixedPriority(second, 2);
        dispatcher().addListenerWithFixedPriority(all, 3);
        tap();
        EXPECT_EQ(takeHeard(), c.heard);
    }
}

// The handler's node is held only by its parent; once the pool is drained inside
// the handler, only the dispatcher keeps the node (and the listener) alive.
TEST_F(ListenerSet, HandlerMayRemoveItsOwnNodeOrItsParent) {
    struct Case {
        const char* what;
        bool removeParent;
        const char* phase;
    };
    const Case cases[] = {
        {"own node at the start", false, "began"},
        {"parent at the start", true, "began"},
        {"own node on a move", false, "moved"},
        {"own node at the end", false, "ended"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* parent = addNode(scene);
        Node* node = addNode(parent);
        // A value the handler can read back after the removal to show that the node is still
        // intact.
        node->setTag(42);
        // Comes before the listener is created, because a drain between create() and registration
        // would let go of a listener that nobody holds yet.
        AutoreleasePool::current().drain();

        auto* l = TouchListenerOneByOne::create();
        const std::string phase = c.phase;
        // Shared by the three phases: each one writes its line, and only the phase named by the
        // case goes on to the removal. Since phase is a std::string, the comparison with now is by
        // text.
        auto handle = [this, &c, phase](const char* now, Event* e) {
            heard.push_back(std::string("node ") + now);
            if (phase != now) return;
            Node* self = e->getCurrentTarget();
            // The parent is looked up before anything is removed, as the node has no parent to ask
            // for afterwards.
            Node* doomed = c.removeParent ? self->getParent() : self;
            doomed->removeFromParent();
            AutoreleasePool::current().drain();
            // Still alive and readable until the handler returns.
            heard.push_back("tag " + std::to_string(self->getTag()) + (self->isRunning() ? " running" : " gone"));
        };
        l->onTouchBegan = [handle](Touch*, Event* e) {
            handle("began", e);
            return true;
        };
        l->onTouchMoved = [handle](Touch*, Event* e) { handle("moved", e); };
        l->onTouchEnded = [handle](Touch*, Event* e) { handle("ended", e); };
        dispatcher().addListenerWithSceneGraphPriority(l, node);
        // Stands after the node's listener and claims the touch, so its three lines show that the
        // dispatch carries on past the removal.
        dispatcher().addListenerWithFixedPriority(oneByOne("after", true), 1);
        tap();

        // The node's lines stop at the phase of the removal. For "began" the list is node began,
        // tag 42 gone, after began, after moved, after ended.
        Lines expected{"node began"};
        if (phase == "began") expected.push_back("tag 42 gone");
        expected.push_back("after began");
        if (phase != "began") expected.push_back("node moved");
        if (phase == "moved") expected.push_back("tag 42 gone");
        expected.push_back("after moved");
        if (phase == "ended") expected.push_back("node ended");
        if (phase == "ended") expected.push_back("tag 42 gone");
        expected.push_back("after ended");
        EXPECT_EQ(takeHeard(), expected);
        // Taking out the parent empties the scene; taking out the node leaves the parent behind as
        // its one child.
        EXPECT_EQ(scene->getChildrenCount(), c.removeParent ? 0u : 1u);
        scene->removeAllChildren();
        dispatcher().removeAllListeners();
        AutoreleasePool::current().drain();
    }
}

TEST_F(ListenerSet, KeyListenersChangedDuringAKey) {
    auto* first = keys("first");
    auto* second = keys("second");
    first->onKeyReleased = [&](KeyCode, Event*) {
        heard.push_back("first released");
        dispatcher().removeListener(second);
        // Sorts ahead of "first", yet stays silent for the key in progress and leads from the next
        // one.
        dispatcher().addListenerWithFixedPriority(keys("new"), -1);
        AutoreleasePool::current().drain();
    };
    dispatcher().addListenerWithFixedPriority(first, 1);
    dispatcher().addListenerWithFixedPriority(second, 2);
    dispatcher().keyReleased(KeyCode::Back);
    // "second" was still waiting for its turn when it was removed, so it does not hear even this
    // first key.
    EXPECT_EQ(takeHeard(), Lines{"first released"});
    dispatcher().keyReleased(KeyCode::Back);
    EXPECT_EQ(takeHeard(), (Lines{"new released", "first released"}));
}

TEST_F(ListenerSet, RemovingEverythingDuringATouchEndsIt) {
    auto* l = oneByOne("l", true);
    l->onTouchMoved = [&](Touch*, Event*) {
        heard.push_back("l moved");
        dispatcher().removeAllListeners();
    };
    dispatcher().addListenerWithFixedPriority(l, 1);
    dispatcher().addListenerWithFixedPriority(allAtOnce("all"), 2);
    tap();
    // Clearing the set in the middle of a move stops that move before it reaches "all", and the
    // end of the touch reaches neither listener.
    EXPECT_EQ(takeHeard(), (Lines{"l began", "all began 0", "l moved"}));
}

TEST_F(ListenerSet, ListenersOfANodeGoWithItsCleanup) {
    Node* node = addNode(scene);
    auto* l = oneByOne("node");
    dispatcher().addListenerWithSceneGraphPriority(l, node);
    // Keeps the listener alive past the cleanup so it can still be questioned; the release at the
    // end balances it.
    l->retain();
    node->removeFromParent();
    EXPECT_FALSE(l->isRegistered());
    EXPECT_EQ(l->getSceneGraphNode(), nullptr);
    l->release();
}

}  // namespace
}  // namespace engine
