/*
 * Plays keyframe actions from a small JSON layout and checks positions, opacity and end callbacks
 * after stepping a known number of frames. Loading the layout makes its actions known to the
 * shared ActionPlayer under the file name, and plays are started by that name plus the action's
 * name. The player does not belong to the fixture, so loaded actions have to be released between
 * tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ActionPlayer.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

// "fade" moves "box" from x 0 to x 300 and fades it in over 30 frames (0.5 s at 60 frames a second).
const char* const kLayout = R"({"root": {"type": "Panel", "name": "root", "children": [
    {"type": "Widget", "name": "box", "tag": 4, "x": 5}]},
  "actions": [
    {"name": "fade", "length": 30, "tracks": [{"widget": "box", "keyframes": [
        {"frame": 0, "x": 0, "opacity": 0}, {"frame": 30, "x": 300, "opacity": 255}]}]},
    {"name": "blink", "length": 10, "loop": true, "tracks": [{"tag": 4, "keyframes": [
        {"frame": 0, "visible": false}, {"frame": 5, "visible": true}]}]}]})";
// The key for loading, playing and releasing; the layout text itself comes from `kLayout`, not
// from disk.
const char* const kFile = "UI/anim.json";

class LayoutActionsTest : public EngineTest {
protected:
    // The order matters: the engine and a scene must exist before the layout is loaded, and `box`
    // can be looked up only in a loaded tree. Adding the tree to the scene keeps it alive while
    // frames are stepped.
    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
        root = LayoutReader::widgetFromText(kLayout, kFile);
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        box = WidgetSearch::seekWidgetByName(root, "box");
        ASSERT_NE(box, nullptr);
    }
    void TearDown() override {
        // Done while the engine is still up, so that no action of this layout is left in the
        // shared player for the next test.
        player().releaseActions(kFile);
        EngineTest::TearDown();
    }
    ActionPlayer& player() { return *ActionPlayer::getInstance(); }

    Scene* scene = nullptr;
    Widget* root = nullptr;
    Widget* box = nullptr;
    int ends = 0;
};

TEST_F(LayoutActionsTest, EndCallbackFiresOnceAtTheEnd) {
    ASSERT_TRUE(player().playAction(kFile, "fade", [this] { ++ends; }));
    // Half of 30 frames: x is 300 x 15 / 30 = 150 and opacity is 127.5, which explains the
    // tolerance of 1.
    stepFrames(15);
    EXPECT_EQ(ends, 0);
    EXPECT_NEAR(box->getPositionX(), 150, 0.5);
    EXPECT_NEAR(box->getOpacity(), 127, 1);
    // Frame 29 is one short of the end; the next single step must be the one that calls back.
    stepFrames(14);
    EXPECT_EQ(ends, 0);
    stepFrames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(box->getPositionX(), 300);
    EXPECT_EQ(box->getOpacity(), 255);
    stepFrames(60);
    EXPECT_EQ(ends, 1);
    player().stopAction(kFile, "fade");  // after the end: nothing more
    EXPECT_EQ(ends, 1);
}

TEST_F(LayoutActionsTest, StoppedReplacedReleasedOrLoopingActionsNeverCallBack) {
    struct Case {
        const char* why;
        const char* action;
        // A plain function pointer is enough because the lambdas capture nothing; `kFile` has
        // namespace scope.
        void (*interrupt)(ActionPlayer&);
        float xAfterwards;  // where "box" stays
    };
    // Ten of 30 frames bring x to 300 x 10 / 30 = 100, where a stopped or released fade stays. The
    // replay was started without a callback and runs on to 300, so the first play's callback must
    // be gone. "blink" has no x keyframes and leaves x at 5.
    const Case cases[] = {
        {"stopped midway", "fade", [](ActionPlayer& p) { p.stopAction(kFile, "fade"); }, 100},
        {"released midway", "fade", [](ActionPlayer& p) { p.releaseActions(kFile); }, 100},
        {"replayed midway (only the new play calls back)", "fade",
         [](ActionPlayer& p) { EXPECT_TRUE(p.playAction(kFile, "fade")); }, 300},
        {"looping", "blink", [](ActionPlayer&) {}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        box->setPositionX(5);
        int calls = 0;
        ASSERT_TRUE(player().playAction(kFile, c.action, [&calls] { ++calls; }));
        stepFrames(10);
        c.interrupt(player());
        // Long enough for four fades or twelve rounds of "blink", so a late callback would show
        // up.
        stepFrames(120);
        EXPECT_EQ(calls, 0);
        EXPECT_NEAR(box->getPositionX(), c.xAfterwards, 0.5);
        player().releaseActions(kFile);
        // A released file must be loaded again before its actions play.
        root->removeFromParent();
        // `root` and `box` are raw pointers into the removed tree and must be set again before the
        // next case.
        root = LayoutReader::widgetFromText(kLayout, kFile);
        scene->addChild(root);
        box = WidgetSearch::seekWidgetByName(root, "box");
    }
}

TEST_F(LayoutActionsTest, CallbackMayReplayTheAction) {
    int calls = 0;
    // Needs the named std::function type because the lambda refers to itself, and it must outlive
    // the plays since it is captured by reference. Starting a play from inside the callback must
    // not disturb the player that is calling it.
    std::function<void()> again = [&] {
        if (++calls < 3) {
            EXPECT_TRUE(player().playAction(kFile, "fade", again));
        }
    };
    ASSERT_TRUE(player().playAction(kFile, "fade", again));
    // Three plays take about 90 frames; the rest would reveal an unwanted fourth.
    stepFrames(200);
    EXPECT_EQ(calls, 3);
}

TEST_F(LayoutActionsTest, LoopFlagCanBeChangedAndTheNewestTreePlays) {
    player().setLoop(kFile, "fade", true);
    ASSERT_TRUE(player().playAction(kFile, "fade", [this] { ++ends; }));
    // More than three passes of 30 frames, and still no callback while the loop flag is set.
    stepFrames(100);
    EXPECT_EQ(ends, 0);
    player().setLoop(kFile, "fade", false);
    // A second load of the file takes the actions over; the first tree stays where it was.
    Widget* newer = LayoutReader::widgetFromText(kLayout, kFile);
    ASSERT_NE(newer, nullptr);
    scene->addChild(newer);
    // Read just before the new play starts, since the looping fade has been moving the box until
    // then.
    float oldX = box->getPositionX();
    ASSERT_TRUE(player().playAction(kFile, "fade", [this] { ++ends; }));
    stepFrames(40);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(WidgetSearch::seekWidgetByName(newer, "box")->getPositionX(), 300);
    EXPECT_FLOAT_EQ(box->getPositionX(), oldX);  // playing again stopped the first tree's looping play
}

TEST_F(LayoutActionsTest, UnknownActionsAndDeadTreesRefuseToPlay) {
    struct Case {
        const char* why;
        const char* file;
        const char* action;
    };
    const Case cases[] = {
        {"unknown file", "UI/none.json", "fade"},
        {"unknown action", kFile, "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(player().playAction(c.file, c.action));
        // A refusal has to leave something in the log as well as return false.
        EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    }
    // Folders are ignored: the same file by its bare name plays.
    EXPECT_TRUE(player().playAction("anim.json", "fade"));
    root->removeFromParent();
    director().reset();  // the tree dies
    testing::internal::CaptureStderr();
    // The actions were not released here, so the refusal comes from the missing tree and not from
    // an unknown file.
    EXPECT_FALSE(player().playAction(kFile, "fade"));
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
