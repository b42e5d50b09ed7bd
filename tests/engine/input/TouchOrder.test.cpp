/*
 * Checks the order in which listeners are asked and which of them are left out. Fixed priorities
 * below zero come first, then listeners on nodes from the topmost down, then fixed priorities
 * above zero. All-at-once touch listeners follow in a round of their own. Paused nodes, nodes
 * outside the running scene and disabled listeners are passed over, but invisible nodes are not.
 * Keys take the same path and need no claim, though a swallowing key listener ends it.
 */
#include <gtest/gtest.h>

#include "tests/engine/input/InputTest.h"

namespace engine {
namespace {

using testing_support::InputTest;
using testing_support::Lines;

class TouchOrder : public InputTest {};

// Nobody claims, so every listener is asked and the order is visible.
TEST_F(TouchOrder, FixedBelowZeroThenTopmostNodeFirstThenFixedAboveZero) {
    //   scene
    //   ├── back  (z -1)
    //   ├── mid   (z 0)  ── under (z -3), over (z 1)
    //   ├── twin  (z 0, added after mid)
    //   └── front (z 2, added first)
    Node* front = addNode(scene, 2);
    Node* back = addNode(scene, -1);
    Node* mid = addNode(scene, 0);
    // Equal z is settled by the order of adding: twin came later, lies on top of mid and is asked
    // before mid and its children.
    Node* twin = addNode(scene, 0);
    // A negative z puts a child beneath its own parent, so under is asked after mid, just as back
    // is asked after the scene itself.
    Node* under = addNode(mid, -3);
    Node* over = addNode(mid, 1);

    auto& d = dispatcher();
    // The order of these calls counts only between equals: "fixed+1" comes before "fixed+1
    // second", and "mid" before "mid second".
    d.addListenerWithFixedPriority(oneByOne("fixed+7"), 7);
    d.addListenerWithSceneGraphPriority(oneByOne("back"), back);
    d.addListenerWithFixedPriority(oneByOne("fixed-1"), -1);
    d.addListenerWithSceneGraphPriority(oneByOne("under"), under);
    d.addListenerWithSceneGraphPriority(oneByOne("scene"), scene);
    d.addListenerWithSceneGraphPriority(oneByOne("mid"), mid);
    d.addListenerWithSceneGraphPriority(oneByOne("front"), front);
    d.addListenerWithFixedPriority(oneByOne("fixed+1"), 1);
    d.addListenerWithSceneGraphPriority(oneByOne("over"), over);
    d.addListenerWithFixedPriority(oneByOne("fixed-5"), -5);
    d.addListenerWithSceneGraphPriority(oneByOne("twin"), twin);
    d.addListenerWithSceneGraphPriority(oneByOne("mid second"), mid);
    d.addListenerWithFixedPriority(oneByOne("fixed+1 second"), 1);
    d.addListenerWithSceneGraphPriority(allAtOnce("all front"), front);
    // Comes after "fixed+7" in spite of its -2, because priorities are compared only among
    // listeners of the same kind.
    d.addListenerWithFixedPriority(allAtOnce("all fixed-2"), -2);

    dispatcher().touchBegan(0, {1, 1});
    EXPECT_EQ(takeHeard(),
              (Lines{"fixed-5 began", "fixed-1 began", "front began", "twin began", "over began", "mid began",
                     "mid second began", "under began", "scene began", "back began", "fixed+1 began",
                     "fixed+1 second began", "fixed+7 began", "all fixed-2 began 0", "all front began 0"}));
    dispatcher().touchEnded(0, {1, 1});
    // Throws away what the end of touch 0 produced, so the next check sees only touch 1.
    takeHeard();

    // The order follows the tree as it is when the touch starts.
    scene->reorderChild(back, 5);
    // Moves under from the bottom of mid's family to the top, above over at z 1. Likewise back,
    // now at z 5, passes front at z 2.
    mid->reorderChild(under, 4);
    dispatcher().touchBegan(1, {1, 1});
    EXPECT_EQ(takeHeard(),
              (Lines{"fixed-5 began", "fixed-1 began", "back began", "front began", "twin began", "under began",
                     "over began", "mid began", "mid second began", "scene began", "fixed+1 began",
                     "fixed+1 second began", "fixed+7 began", "all fixed-2 began 1", "all front began 1"}));
}

TEST_F(TouchOrder, OnlyNodesInTheRunningSceneThatAreNotPausedHear) {
    struct Case {
        const char* what;
        // Run after the listener is registered and before the tap; it gets the node that has the
        // listener and the parent of that node.
        std::function<void(Node* node, Node* parent)> change;
        bool hears;
    };
    const Case cases[] = {
        {"running", [](Node*, Node*) {}, true},
        {"paused", [](Node* n, Node*) { n->pause(); }, false},
        {"paused, then resumed",
         [](Node* n, Node*) {
             n->pause();
             n->resume();
         },
         true},
        {"parent paused (only its own listeners stop)", [](Node*, Node* p) { p->pause(); }, true},
        {"invisible (still hears)", [](Node* n, Node*) { n->setVisible(false); }, true},
        {"parent invisible (still hears)", [](Node*, Node* p) { p->setVisible(false); }, true},
        {"taken out without cleanup",
         [](Node* n, Node*) {
             // The removal drops the parent's hold, so the node is retained across it.
             n->retain();
             n->removeFromParentAndCleanup(false);
             // Puts the release off instead of destroying the node here, so that its silence comes
             // from being off the scene and not from being gone.
             n->autorelease();
         },
         false},
        {"taken out without cleanup and put back",
         [](Node* n, Node* p) {
             n->retain();
             n->removeFromParentAndCleanup(false);
             // Adding the node back is enough for its listener to hear again, as removal without
             // cleanup leaves the listener registered.
             p->addChild(n);
             n->release();
         },
         true},
        {"removed with cleanup and put back",
         [](Node* n, Node* p) {
             n->retain();
             // Cleans up as well, which drops the node's listeners, and adding the node back does
             // not restore them.
             n->removeFromParent();
             p->addChild(n);
             n->release();
         },
         false},
        {"paused while outside, put back paused",
         [](Node* n, Node* p) {
             n->retain();
             n->removeFromParentAndCleanup(false);
             n->pause();
             // Entering the scene does not undo a pause: the same steps without pause() are the
             // earlier case that hears.
             p->addChild(n);
             n->release();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* parent = addNode(scene);
        Node* node = addNode(parent);
        dispatcher().addListenerWithSceneGraphPriority(oneByOne("node"), node);
        c.change(node, parent);
        tap();
        // The listener makes no claim, so a single "began" line is all that can be expected.
        EXPECT_EQ(takeHeard(), c.hears ? Lines{"node began"} : Lines{});
        // Takes the node's listener along with the subtree. A node that its case left outside the
        // scene stays silent in the later ones.
        parent->removeFromParent();
    }
}

TEST_F(TouchOrder, AListenerAddedToAPausedNodeWaitsForItsResume) {
    Node* node = addNode(scene);
    // Paused before the listener exists, so the state of the node has to be looked at when the
    // listener is added or asked.
    node->pause();
    dispatcher().addListenerWithSceneGraphPriority(oneByOne("node"), node);
    tap();
    EXPECT_EQ(takeHeard(), Lines{});
    node->resume();
    // Resuming is all it takes; the listener is not registered a second time.
    tap();
    EXPECT_EQ(takeHeard(), Lines{"node began"});
}

TEST_F(TouchOrder, ANodeOutsideTheSceneHearsOnceAdded) {
    Node* node = Node::create();
    // Registration is accepted for a node without a parent; it merely stays silent until the node
    // joins the scene.
    dispatcher().addListenerWithSceneGraphPriority(oneByOne("node"), node);
    tap();
    EXPECT_EQ(takeHeard(), Lines{});
    scene->addChild(node);
    tap();
    EXPECT_EQ(takeHeard(), Lines{"node began"});
    // A scene that is not running does not count either.
    Scene* other = Scene::create();
    Node* elsewhere = addNode(other);
    dispatcher().addListenerWithSceneGraphPriority(oneByOne("elsewhere"), elsewhere);
    tap();
    // Both nodes are inside a scene, but only the one in the running scene is heard.
    EXPECT_EQ(takeHeard(), Lines{"node began"});
}

TEST_F(TouchOrder, DisabledListenersAreSkipped) {
    auto* first = oneByOne("first", true);
    dispatcher().addListenerWithFixedPriority(first, -1);
    dispatcher().addListenerWithFixedPriority(oneByOne("second"), 1);
    // Disabling keeps the registration and the place in the order, so "first" leads again once it
    // is enabled.
    first->setEnabled(false);
    tap();
    EXPECT_EQ(takeHeard(), Lines{"second began"});
    first->setEnabled(true);
    tap();
    // "first" claims without swallowing: "second" is still asked at the start, but only the
    // claimer gets the move and the end.
    EXPECT_EQ(takeHeard(), (Lines{"first began", "second began", "first moved", "first ended"}));
}

TEST_F(TouchOrder, KeysReachEveryListenerInTheSameOrder) {
    Node* low = addNode(scene, -1);
    Node* high = addNode(scene, 1);
    Node* paused = addNode(scene, 2);
    auto& d = dispatcher();
    d.addListenerWithFixedPriority(keys("fixed+3"), 3);
    d.addListenerWithSceneGraphPriority(keys("low"), low);
    d.addListenerWithSceneGraphPriority(keys("high"), high);
    d.addListenerWithSceneGraphPriority(keys("paused"), paused);
    d.addListenerWithFixedPriority(keys("fixed-3"), -3);
    // Claims and swallows touches on the highest node that can hear, yet the keys neither reach it
    // nor are hidden by it.
    d.addListenerWithSceneGraphPriority(oneByOne("touch only", true, true), high);
    // At z 2 this node would come first among the three, so its absence from the lists is due to
    // the pause alone.
    paused->pause();

    d.keyReleased(KeyCode::Back);
    EXPECT_EQ(takeHeard(), (Lines{"fixed-3 released", "high released", "low released", "fixed+3 released"}));
    d.keyPressed(KeyCode::Space);
    EXPECT_EQ(takeHeard(), (Lines{"fixed-3 pressed", "high pressed", "low pressed", "fixed+3 pressed"}));
}

// The layer on top answers the key alone: a swallowing listener hides it from the
// listeners of the nodes below, unless it cannot hear (paused, disabled, off the scene).
TEST_F(TouchOrder, ASwallowingKeyListenerHidesTheKeyFromThoseBelowIt) {
    Node* screen = addNode(scene, 0);
    Node* dialog = addNode(scene, 5);
    // At z 3 within screen it lies above screen, but below dialog, which stands at z 5 beside
    // screen.
    Node* overlay = addNode(screen, 3);
    auto& d = dispatcher();
    KeyListener* onDialog = keys("dialog");
    KeyListener* onOverlay = keys("overlay");
    d.addListenerWithFixedPriority(keys("fixed-1"), -1);
    d.addListenerWithSceneGraphPriority(keys("screen"), screen);
    d.addListenerWithSceneGraphPriority(onOverlay, overlay);
    d.addListenerWithSceneGraphPriority(onDialog, dialog);
    d.addListenerWithFixedPriority(keys("fixed+1"), 1);
    onDialog->setSwallowKeys(true);
    onOverlay->setSwallowKeys(true);

    d.keyReleased(KeyCode::Back);
    // "fixed-1" is asked before any node and keeps its line. The dialog then ends the round, for
    // the fixed listener above zero as much as for the other nodes.
    EXPECT_EQ(takeHeard(), (Lines{"fixed-1 released", "dialog released"}));
    onDialog->setEnabled(false);
    d.keyPressed(KeyCode::Back);
    // A disabled listener does not swallow, so the key gets as far as the overlay, the next one
    // that does.
    EXPECT_EQ(takeHeard(), (Lines{"fixed-1 pressed", "overlay pressed"}));
    overlay->pause();
    d.keyReleased(KeyCode::Back);
    // With neither swallowing listener able to hear, the key passes through to the end of the
    // order.
    EXPECT_EQ(takeHeard(), (Lines{"fixed-1 released", "screen released", "fixed+1 released"}));
}

TEST_F(TouchOrder, KeyHandlersGetTheKeyAndTheirNode) {
    Node* node = addNode(scene);
    auto* l = KeyListener::create();
    // Both results start with values the check would reject, so the test fails if the handler is
    // never called.
    KeyCode got = KeyCode::Unknown;
    Node* target = nullptr;
    l->onKeyReleased = [&](KeyCode k, Event* e) {
        got = k;
        target = e->getCurrentTarget();
    };
    dispatcher().addListenerWithSceneGraphPriority(l, node);
    dispatcher().keyReleased(KeyCode::Back);
    EXPECT_EQ(got, KeyCode::Back);
    EXPECT_EQ(target, node);
}

}  // namespace
}  // namespace engine
