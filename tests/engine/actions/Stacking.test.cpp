// "By" actions and Bezier moves apply only each step's change, so they add up
// with each other and with code that moves the node every frame.

#include <functional>
#include <vector>

#include "tests/engine/actions/ActionTest.h"

using namespace engine;

namespace {

// One row of the table below: which actions to run, how outside code disturbs the node meanwhile,
// and where the node has to end up.
struct MoveCase {
    const char* name;
    // A factory instead of ready actions, so that the actions are created inside the loop, right
    // before the row's own node runs them.
    std::function<std::vector<Action*>()> actions;
    Vec2 codeShiftPerFrame;  // added by a per-frame callback
    bool codePinsX;          // the callback sets x to kPinnedX every frame
    Vec2 expected;           // after one second, callback shifts excluded
};

constexpr Vec2 kStart{10, 20};
constexpr float kPinnedX = 500;

}  // namespace

// Each row starts a new node at {10, 20} and sums what every action contributes. In "two MoveBy of
// different lengths", {100, 0} and {0, 50} give {110, 70}, although the second ends halfway
// through the first.
TEST_F(ActionTest, MovesAddUpWithEachOtherAndWithPerFrameCode) {
    const MoveCase cases[] = {
        {"MoveBy alone",
         [] {
             return std::vector<Action*>{MoveBy::create(1, {100, 50})};
         },
         {},
         false,
         {110, 70}},
        {"MoveBy with code shifting each frame",
         [] {
             return std::vector<Action*>{MoveBy::create(1, {0, 100})};
         },
         {3, -1},
         false,
         {10, 120}},
        {"MoveBy with code setting x each frame",
         [] {
             // The callback overwrites x after any shift, so the 40 points must leave no trace
             // while y still gains its 100. If the actions stepped after the callback, the last
             // frame's share of the 40 would be left on top of 500.
             return std::vector<Action*>{MoveBy::create(1, {40, 100})};
         },
         {},
         true,
         {kPinnedX, 120}},
        {"two MoveBy of different lengths",
         [] {
             return std::vector<Action*>{MoveBy::create(1, {100, 0}), MoveBy::create(0.5f, {0, 50})};
         },
         {},
         false,
         {110, 70}},
        {"BezierBy with MoveBy",
         [] {
             // The last of the three points is the end of the curve, relative to the start: {10,
             // 20} + {200, 0} + {0, 30} = {210, 50}.
             return std::vector<Action*>{BezierBy::create(1, {{50, 100}, {150, 100}, {200, 0}}),
                                         MoveBy::create(1, {0, 30})};
         },
         {},
         false,
         {210, 50}},
        {"two BezierBy",
         [] {
             // The first curve comes back to its start and adds nothing in the end, so the result
             // is the second one's {60, 10} on top of {10, 20}.
             return std::vector<Action*>{BezierBy::create(1, {{0, 80}, {0, 80}, {0, 0}}),
                                         BezierBy::create(0.5f, {{20, 0}, {40, 0}, {60, 10}})};
         },
         {},
         false,
         {70, 30}},
        {"BezierTo with code shifting each frame",
         [] {
             // The points here are absolute, yet the shifts of the callback still add up on top of
             // the end point {300, 200}.
             return std::vector<Action*>{BezierTo::create(1, {{100, 300}, {200, 300}, {300, 200}})};
         },
         {1, 0},
         false,
         {300, 200}},
        {"eased MoveBy with MoveBy",
         [] {
             // Easing changes how the 200 points are spread over the second, not their sum.
             return std::vector<Action*>{EaseSineInOut::create(MoveBy::create(1, {0, 200})),
                                         MoveBy::create(1, {-10, 0})};
         },
         {},
         false,
         {0, 220}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode(kStart);
        // Counts how often the callback really ran, so the check needs no assumption about the
        // frame rate. With a shift of {3, -1} and 60 runs, {10, 120} becomes {190, 60}.
        int codeFrames = 0;
        node->schedule(
            [&, node](float) {
                ++codeFrames;
                node->setPosition(node->getPosition() + c.codeShiftPerFrame);
                if (c.codePinsX) node->setPositionX(kPinnedX);
            },
            "code");
        for (Action* action : c.actions()) node->runAction(action);

        stepSeconds(0.5f);
        // Every row has at least one action of a full second, so something must still be running
        // at half time.
        EXPECT_GT(node->getNumberOfRunningActions(), 0u);
        stepSeconds(0.5f);

        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        expectNear(node->getPosition(), c.expected + c.codeShiftPerFrame * float(codeFrames));
        // The callback holds a reference to codeFrames, which ends with this turn of the loop, so
        // the node has to go first.
        node->removeFromParent();
    }
}

// A move that interpolated from a remembered start would jump back to {60, 0}; adding only the
// remaining 30 points to the new place gives {1030, 1000}.
TEST_F(ActionTest, MoveByFollowsTheNodeWhenCodeMovesItMidway) {
    Node* node = addNode({0, 0});
    node->runAction(MoveBy::create(1, {60, 0}));
    stepSeconds(0.5f);
    expectNear(node->getPosition(), {30, 0});
    node->setPosition({1000, 1000});  // e.g. the world was scrolled under it
    stepSeconds(0.5f);
    expectNear(node->getPosition(), {1030, 1000});
}

// Rotations add up: 10 + 90 - 45 = 55. Scales multiply, and a factor of 1 leaves its axis to the
// other action.
TEST_F(ActionTest, RotateByAndScaleByAddUp) {
    Node* node = addNode();
    node->setRotation(10);
    node->runAction(RotateBy::create(1, 90));
    node->runAction(RotateBy::create(0.5f, -45));
    node->runAction(ScaleBy::create(1, 3, 1));     // x: 1 -> 3
    node->runAction(ScaleBy::create(1, 1, 0.5f));  // y: 1 -> 0.5
    stepSeconds(1);
    EXPECT_NEAR(node->getRotation(), 55, 1e-3);
    EXPECT_NEAR(node->getScaleX(), 3, 1e-4);
    EXPECT_NEAR(node->getScaleY(), 0.5, 1e-4);
}

TEST_F(ActionTest, ToActionsEndExactlyOnTheirValue) {
    Node* node = addNode({3, 7});
    node->setRotation(350);
    node->setOpacity(20);
    node->runAction(MoveTo::create(0.7f, {123.4f, -56.7f}));
    node->runAction(RotateTo::create(0.7f, 10));
    node->runAction(ScaleTo::create(0.7f, 0.3f, 2.5f));
    node->runAction(FadeTo::create(0.7f, 200));
    node->runAction(TintTo::create(0.7f, {10, 20, 30}));
    stepSeconds(0.35f);
    // Halfway from 350 to 10 is 180. The shorter way across 360 would be near 0 or 360 here.
    EXPECT_NEAR(node->getRotation(), 180, 0.5);  // the direct way: through 340 degrees back
    EXPECT_NEAR(node->getOpacity(), 110, 2);
    stepSeconds(0.35f);
    // Exact comparisons on purpose: the last step has to land on the target itself, since a sum of
    // small float steps could be off by a rounding error.
    EXPECT_EQ(node->getPosition(), Vec2(123.4f, -56.7f));
    EXPECT_EQ(node->getRotation(), 10);
    EXPECT_EQ(node->getScaleX(), 0.3f);
    EXPECT_EQ(node->getScaleY(), 2.5f);
    EXPECT_EQ(node->getOpacity(), 200);
    EXPECT_EQ(node->getColor(), Color3B({10, 20, 30}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, FadeInAndFadeOutGoToTheLimits) {
    Node* fading = addNode();
    Node* appearing = addNode();
    appearing->setOpacity(0);
    fading->runAction(FadeOut::create(0.25f));
    appearing->runAction(FadeIn::create(0.25f));
    stepSeconds(0.25f);
    EXPECT_EQ(fading->getOpacity(), 0);
    EXPECT_EQ(appearing->getOpacity(), 255);
}
