/*
 * Follows touches through the dispatcher and checks who goes on hearing them after the start. A
 * one-by-one listener claims a touch by returning true from its began handler, and without that
 * claim it gets no move or end. A claimer that also swallows hides the touch from the listeners
 * after it, all-at-once ones included. Other tests keep several touch ids apart, check the
 * locations and the node passed to handlers, and try registrations that must be refused.
 */
#include <gtest/gtest.h>

#include "tests/engine/input/InputTest.h"

namespace engine {
namespace {

using testing_support::InputTest;
using testing_support::Lines;

class TouchClaims : public InputTest {};

TEST_F(TouchClaims, ClaimingAndSwallowing) {
    // Both flags start as false, so {} in the table is a listener that is asked and lets the touch
    // go by.
    struct Listener {
        bool claims = false, swallows = false;
    };
    struct Case {
        const char* what;
        Listener first, node, last;  // fixed -1, scene graph, fixed +1
        Lines heard;
    };
    // The all-at-once listener at priority 2 makes no claim and hears every phase unless someone
    // swallowed the touch at its start. The number in its lines is the touch id.
    const Case cases[] = {
        {"nobody claims: only all-at-once follows the touch",
         {},
         {},
         {},
         {"first began", "node began", "last began", "all began 0", "all moved 0", "all ended 0"}},
        {"swallowing without claiming hides nothing",
         {false, true},
         {false, true},
         {},
         {"first began", "node began", "last began", "all began 0", "all moved 0", "all ended 0"}},
        {"claims without swallowing: later listeners still hear",
         {true, false},
         {},
         {true, false},
         {"first began", "node began", "last began", "all began 0", "first moved", "last moved", "all moved 0",
          "first ended", "last ended", "all ended 0"}},
        {"the first claims and swallows",
         {true, true},
         {true, true},
         {true, true},
         {"first began", "first moved", "first ended"}},
        {"the node claims and swallows",
         {},
         {true, true},
         {true, false},
         {"first began", "node began", "node moved", "node ended"}},
        {"the last claims and swallows: all-at-once hears nothing",
         {true, false},
         {},
         {true, true},
         {"first began", "node began", "last began", "first moved", "last moved", "first ended", "last ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dispatcher().removeAllListeners();
        // Made afresh for each case and taken out again at the end, so the scene holds one such
        // node at a time.
        Node* node = addNode(scene);
        dispatcher().addListenerWithFixedPriority(oneByOne("first", c.first.claims, c.first.swallows), -1);
        dispatcher().addListenerWithSceneGraphPriority(oneByOne("node", c.node.claims, c.node.swallows), node);
        dispatcher().addListenerWithFixedPriority(oneByOne("last", c.last.claims, c.last.swallows), 1);
        dispatcher().addListenerWithFixedPriority(allAtOnce("all"), 2);
        tap();
        // In "the node claims and swallows", "first" is asked and declines, then the node takes
        // the touch. "last" would have claimed it too but is never asked, and "all" hears nothing.
        EXPECT_EQ(takeHeard(), c.heard);
        node->removeFromParent();
    }
}

TEST_F(TouchClaims, AClaimIsMadeAtTheStartOnly) {
    auto* late = TouchListenerOneByOne::create();
    bool claimNow = false;
    late->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("late began");
        // Read when the handler runs, so the test can change the answer between two touches.
        return claimNow;
    };
    late->onTouchMoved = [&](Touch*, Event*) { heard.push_back("late moved"); };
    late->onTouchEnded = [&](Touch*, Event*) { heard.push_back("late ended"); };
    dispatcher().addListenerWithFixedPriority(late, 1);

    dispatcher().touchBegan(0, {0, 0});
    // The listener is not asked again on a move, so the new answer has no effect on touch 0.
    claimNow = true;  // too late for this touch
    dispatcher().touchMoved(0, {1, 0});
    dispatcher().touchEnded(0, {2, 0});
    EXPECT_EQ(takeHeard(), Lines{"late began"});
    // Moves and ends of touches that never started are ignored.
    dispatcher().touchMoved(5, {1, 0});
    dispatcher().touchEnded(5, {1, 0});
    dispatcher().touchCancelled(5, {1, 0});
    // claimNow is true by now, so a start made up for touch 5 would have shown up as "late began".
    EXPECT_EQ(takeHeard(), Lines{});
}

TEST_F(TouchClaims, TouchesAreFollowedApart) {
    // Touch 1 starts on the modal listener's turn and is swallowed; touch 2 starts after it is disabled.
    auto* modal = oneByOne("modal", true, true);
    dispatcher().addListenerWithFixedPriority(modal, -1);
    dispatcher().addListenerWithFixedPriority(allAtOnce("all"), 1);
    dispatcher().touchBegan(1, {0, 0});
    // Touch 1 is already claimed. With the modal listener disabled, touch 2 is free to reach
    // "all".
    modal->setEnabled(false);
    dispatcher().touchBegan(2, {5, 5});
    // Enabled again before the first move. Touch 2 still goes to "all" alone, because its
    // followers were settled when it started.
    modal->setEnabled(true);
    dispatcher().touchMoved(2, {6, 5});
    dispatcher().touchMoved(1, {1, 0});
    dispatcher().touchEnded(1, {1, 0});
    // Touch 2 ends in a cancel while touch 1 ends normally, and each outcome reaches only the
    // listener that follows that touch.
    dispatcher().touchCancelled(2, {6, 5});
    EXPECT_EQ(takeHeard(),
              (Lines{"modal began", "all began 2", "all moved 2", "modal moved", "modal ended", "all cancelled 2"}));
}

TEST_F(TouchClaims, StartingAnIdAgainCancelsItsOldTouch) {
    dispatcher().addListenerWithFixedPriority(oneByOne("l", true), 1);
    dispatcher().touchBegan(0, {0, 0});
    // Id 0 has had no end yet. The listener first gets a cancel for the old touch and then a new
    // start, so every start it hears is closed by an end or a cancel.
    dispatcher().touchBegan(0, {9, 9});
    dispatcher().touchEnded(0, {9, 9});
    EXPECT_EQ(takeHeard(), (Lines{"l began", "l cancelled", "l began", "l ended"}));
}

TEST_F(TouchClaims, TouchKeepsItsStartPreviousAndCurrentLocation) {
    // Values copied out of the touch during a call, one entry per call, for comparison after the
    // last one.
    struct Seen {
        int id;
        Vec2 location, previous, start, delta;
    };
    std::vector<Seen> seen;
    auto* l = TouchListenerOneByOne::create();
    auto record = [&](Touch* t, Event*) {
        seen.push_back({t->getId(), t->getLocation(), t->getPreviousLocation(), t->getStartLocation(), t->getDelta()});
    };
    // Has to return true, since the moves and the end would not be delivered without a claim.
    l->onTouchBegan = [&](Touch* t, Event* e) {
        record(t, e);
        return true;
    };
    l->onTouchMoved = record;
    l->onTouchEnded = record;
    dispatcher().addListenerWithFixedPriority(l, 1);
    dispatcher().touchBegan(3, {10, 20});
    dispatcher().touchMoved(3, {15, 18});
    dispatcher().touchMoved(3, {16, 30});
    // One point away from the last move, which shows that the end updates the location as well.
    dispatcher().touchEnded(3, {16, 31});
    struct Expected {
        Vec2 location, previous, delta;
    };
    // One row per call: start, two moves, end. At the start the previous location equals the
    // current one. After that delta is location minus previous, as in (15, 18) - (10, 20) = (5,
    // -2).
    const Expected expected[] = {
        {{10, 20}, {10, 20}, {0, 0}},
        {{15, 18}, {10, 20}, {5, -2}},
        {{16, 30}, {15, 18}, {1, 12}},
        {{16, 31}, {16, 30}, {0, 1}},
    };
    // Stops the test on a mismatch, as the loop below uses the same index for both lists.
    ASSERT_EQ(seen.size(), std::size(expected));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].id, 3);
        EXPECT_EQ(seen[i].location, expected[i].location);
        EXPECT_EQ(seen[i].previous, expected[i].previous);
        // The start location stays at (10, 20) through every move, so it needs no column in the
        // table.
        EXPECT_EQ(seen[i].start, Vec2(10, 20));
        EXPECT_EQ(seen[i].delta, expected[i].delta);
    }
}

TEST_F(TouchClaims, HandlersAreToldTheirNode) {
    Node* node = addNode(scene);
    std::vector<Node*> targets;
    auto* bound = TouchListenerOneByOne::create();
    bound->onTouchBegan = [&](Touch*, Event* e) {
        targets.push_back(e->getCurrentTarget());
        return false;
    };
    auto* fixed = TouchListenerAllAtOnce::create();
    fixed->onTouchesBegan = [&](const std::vector<Touch*>&, Event* e) { targets.push_back(e->getCurrentTarget()); };
    dispatcher().addListenerWithSceneGraphPriority(bound, node);
    dispatcher().addListenerWithFixedPriority(fixed, 1);
    dispatcher().touchBegan(0, {0, 0});
    // The fixed listener belongs to no node and must be told null, not the node of the listener
    // served just before it.
    EXPECT_EQ(targets, (std::vector<Node*>{node, nullptr}));
}

TEST_F(TouchClaims, RegistrationMistakesAreRefused) {
    auto* l = oneByOne("l");
    // Fixed priorities are below or above zero; listeners bound to nodes have their turn between
    // the two.
    EXPECT_FALSE(dispatcher().addListenerWithFixedPriority(l, 0));
    EXPECT_FALSE(dispatcher().addListenerWithSceneGraphPriority(l, nullptr));
    EXPECT_FALSE(dispatcher().addListenerWithFixedPriority(nullptr, 1));
    EXPECT_TRUE(dispatcher().addListenerWithFixedPriority(l, 1));
    // Being registered already is enough for a refusal, whether the second attempt is by priority
    // or by node. The first registration stays in force.
    EXPECT_FALSE(dispatcher().addListenerWithFixedPriority(l, 2));
    EXPECT_FALSE(dispatcher().addListenerWithSceneGraphPriority(l, scene));
    tap();
    EXPECT_EQ(takeHeard(), Lines{"l began"});  // registered once
    dispatcher().removeListener(l);
    EXPECT_FALSE(l->isRegistered());
    // Once removed, the same listener may be registered again, and in the other way than before.
    EXPECT_TRUE(dispatcher().addListenerWithSceneGraphPriority(l, scene));
}

}  // namespace
}  // namespace engine
