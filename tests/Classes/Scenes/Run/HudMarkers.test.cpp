/*
 * Steps a HUD frame by frame and checks three things it shows over a run: the bonus toast, the
 * rank markers and the tutorial's finish flag. The tests set the run's state directly, mostly
 * pixelDistance, step some frames and then read labels, positions and parents from the nodes.
 * Nodes are looked up among the HUD's children, so one that has left no longer turns up. What a
 * run must begin with, such as guideStep, is set before startRun(); distances and run modes are
 * set after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/RankConfig.h"
#include "Scenes/Run/GameBonus.h"
#include "Scenes/Run/GuideEndFlag.h"
#include "Scenes/Run/ScoreRank.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "tests/support/HudFixture.h"

namespace {

class HudMarkers : public HudFixture {
protected:
    // Null when no child has the tag or when the tagged child is of another type. The lookup runs
    // anew on each call, so results before and after a bonus can be compared as pointers.
    GameBonus* toast() const { return dynamic_cast<GameBonus*>(hud->getChildByTag(GameUILayer::kBonusToastTag)); }

    // Keeps the order of the HUD's children. The tests count on that: at(0) is the first marker,
    // at(1) the one that joined after it.
    std::vector<ScoreRank*> markers() const {
        std::vector<ScoreRank*> found;
        for (engine::Node* child : hud->getChildren()) {
            if (auto* marker = dynamic_cast<ScoreRank*>(child)) found.push_back(marker);
        }
        return found;
    }

    GuideEndFlag* flag() const { return dynamic_cast<GuideEndFlag*>(hud->getChildByTag(GameUILayer::kFinishFlagTag)); }

    /// Puts the run `metres` short of `target` (metres may be fractional or negative).
    static void metresShort(int target, float metres) {
        // One metre is 64 units of pixelDistance: 11 m short of 300 gives (300 - 11) * 64 = 18496.
        // Negative metres put the run past the target.
        state()->pixelDistance = (static_cast<float>(target) - metres) * 64;
    }

    // The distance a travelling marker or flag is expected to cover in one frame.
    float speed() const { return static_cast<float>(layer->getScrollSpeed()); }
};

TEST_F(HudMarkers, ToastEntersRestsTwoSecondsAndLeaves) {
    startRun();
    hud->setBonusValue(5);
    GameBonus* shown = toast();
    ASSERT_NE(shown, nullptr);
    // Holds a reference, because getParent() is still read after the HUD has dropped the toast.
    const engine::RefPtr<GameBonus> kept(shown);
    EXPECT_EQ(shown->getPosition(), engine::Vec2(-300, hud->getWindowSize().height - 150));
    EXPECT_EQ(shown->getLabel()->getString(), "+5");

    // The figures fit a speed that grows by 0.5 a frame: 0.5 * (1 + ... + 35) = 315, which takes x
    // from -300 to 15 with a last speed of 17.5. After 34 frames x would be -2.5.
    stepFrames(34);
    EXPECT_LE(shown->getPositionX(), 10) << "still entering";
    stepFrames(1);
    EXPECT_FLOAT_EQ(shown->getPositionX(), 15);
    EXPECT_FLOAT_EQ(shown->getVelocity(), 17.5f);

    int restFrames = 0;
    // The bound of 500 ends the loop even if the toast never leaves its resting place.
    while (shown->getPositionX() == 15 && restFrames < 500) {
        stepFrames(1);
        ++restFrames;
    }
    // Two seconds at 60 frames per second; the 121st frame ends the rest and moves already.
    EXPECT_EQ(restFrames, 121);
    EXPECT_FLOAT_EQ(shown->getVelocity(), -18.5f);
    // The last frame of the loop was already the first one out, so 11 more make 12. Speeds of
    // 18.5, 19.5 and so on would add up to 288 by then (x -273) and to 318.5 one frame later (x
    // -303.5), past the edge.
    stepFrames(11);
    EXPECT_EQ(shown->getParent(), hud) << "12 frames out: x " << shown->getPositionX();
    stepFrames(1);
    EXPECT_EQ(shown->getParent(), nullptr) << "gone once at or beyond x -300";
    EXPECT_EQ(toast(), nullptr);
}

TEST_F(HudMarkers, BonusDuringTheRestAddsUpAndRestartsTheRest) {
    startRun();
    hud->setBonusValue(5);
    stepFrames(35 + 60);  // in, then one second of rest
    GameBonus* shown = toast();
    ASSERT_NE(shown, nullptr);
    hud->setBonusValue(3);
    EXPECT_EQ(toast(), shown) << "one toast";
    EXPECT_EQ(shown->getLabel()->getString(), "+8");
    // A rest that did not restart would have ended 61 frames after the second bonus, well within
    // these 119.
    stepFrames(119);
    EXPECT_FLOAT_EQ(shown->getPositionX(), 15) << "the rest counts again from the second bonus";
    stepFrames(2);
    EXPECT_LT(shown->getPositionX(), 15);
}

TEST_F(HudMarkers, BonusWhileEnteringAddsWithoutMoving) {
    startRun();
    hud->setBonusValue(2);
    stepFrames(10);
    GameBonus* shown = toast();
    const float x = shown->getPositionX();
    // The toast is still on its way in, so the amount must grow to 2 + 4 = 6 without x jumping
    // back to the start or on to the resting place.
    hud->setBonusValue(4);
    EXPECT_EQ(toast(), shown);
    EXPECT_EQ(shown->getPositionX(), x);
    EXPECT_EQ(shown->getCount(), 6);
}

TEST_F(HudMarkers, BonusWhileLeavingStartsANewToast) {
    startRun();
    hud->setBonusValue(5);
    // 35 frames in, 121 until the rest ends with the first step out, then 3 more steps out. The
    // toast is still a child of the HUD but already has a negative speed.
    stepFrames(35 + 121 + 3);
    GameBonus* leaving = toast();
    ASSERT_NE(leaving, nullptr);
    ASSERT_LT(leaving->getVelocity(), 0);
    const engine::RefPtr<GameBonus> kept(leaving);
    hud->setBonusValue(7);
    EXPECT_EQ(leaving->getParent(), nullptr) << "the old one goes at once";
    ASSERT_NE(toast(), nullptr);
    EXPECT_NE(toast(), leaving);
    EXPECT_EQ(toast()->getPositionX(), -300);
    EXPECT_EQ(toast()->getCount(), 7);
}

TEST_F(HudMarkers, FirstMarkerChasesTheNextRankAboveTheLadderPlace) {
    startRun();
    RankConfig next;
    // The expected rank and distance come from the same ladder the HUD reads, so the test needs no
    // fixed figures for them.
    db()->getNextRankConfigByRank(99, &next);
    ASSERT_GT(next.rank, 0) << "the packaged ladder has a rank above 99";
    const std::vector<ScoreRank*> shown = markers();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getRank(), next.rank);
    EXPECT_EQ(shown[0]->getDistanceTarget(), next.distance);
    EXPECT_EQ(hud->getCurrentRank(), next.rank);
    EXPECT_EQ(shown[0]->getLocalZOrder(), GameUILayer::kMarkerZ);
    const engine::Size w = hud->getWindowSize();
    EXPECT_EQ(shown[0]->getPosition(), engine::Vec2(w.width - 100, w.height - 200));
    EXPECT_EQ(flag(), nullptr);
}

// The label drops the fraction, and the marker starts to travel strictly below 12 m. It counts as
// reached when the whole number is 0, so 0.5 m left is enough to bring in the second marker.
TEST_F(HudMarkers, MarkerCountsTravelsAndAsksForTheNextRank) {
    struct Case {
        float metresShort;
        const char* label;
        bool travels;
        size_t markersAfter;
    };
    const Case cases[] = {
        {200, "200", false, 1}, {12, "12", false, 1},  // 12 m is not below 960 * 0.2 * 4 / 64
        {11.9f, "11", true, 1}, {11, "11", true, 1},  {0.5f, "0", true, 2}, {-30, "0", true, 2},  // never negative
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metresShort);
        // Starts over for each case, since the expected marker counts assume a HUD that holds just
        // its first marker.
        startRun();
        ScoreRank* marker = markers().at(0);
        const int firstRank = marker->getRank();
        const float x = marker->getPositionX();
        metresShort(marker->getDistanceTarget(), c.metresShort);
        stepFrames(1);
        EXPECT_EQ(marker->getRemainingLabel()->getString(), c.label);
        EXPECT_EQ(marker->getPositionX(), c.travels ? x - speed() : x);
        EXPECT_EQ(markers().size(), c.markersAfter);
        if (c.markersAfter == 2) {
            EXPECT_TRUE(marker->isReached());
            // The next rank is a better place on the ladder, hence the smaller number.
            EXPECT_LT(markers().at(1)->getRank(), firstRank);
            // The distance still lies within the reached range on this frame, so a marker without
            // a memory of having asked would add a third one.
            stepFrames(1);
            EXPECT_EQ(markers().size(), 2u) << "asks for the next rank once";
        }
    }
}

TEST_F(HudMarkers, ReachedMarkerLeavesAtTheLeftEdge) {
    startRun();
    ScoreRank* marker = markers().at(0);
    const engine::RefPtr<ScoreRank> kept(marker);
    metresShort(marker->getDistanceTarget(), 0);
    // Half a step from the edge: one frame takes x to -speed / 2. The marker is still a child
    // then, and goes only on the frame after.
    marker->setPositionX(speed() / 2);
    stepFrames(1);
    EXPECT_EQ(marker->getParent(), hud) << "moved to x <= 0 this frame";
    stepFrames(1);
    EXPECT_EQ(marker->getParent(), nullptr);
}

TEST_F(HudMarkers, MarkerHoldsWhilePausedAndHidesOffTheNormalCourse) {
    startRun();
    ScoreRank* marker = markers().at(0);
    const int target = marker->getDistanceTarget();
    // 5 m is inside the travelling range, so both the count and the movement would show if the
    // pause did not hold them.
    metresShort(target, 5);
    stepFrames(1);
    const float x = marker->getPositionX();

    layer->setRunPaused(true);
    metresShort(target, 3);
    stepFrames(3);
    EXPECT_EQ(marker->getRemainingLabel()->getString(), "5") << "no counting while paused";
    EXPECT_EQ(marker->getPositionX(), x) << "no moving while paused";
    layer->setRunPaused(false);

    for (RunMode mode : {RunMode::Boss, RunMode::Bonus}) {
        putInRunMode(layer, mode);
        stepFrames(2);
        EXPECT_FALSE(marker->isVisible());
        EXPECT_EQ(marker->getPositionX(), x);
    }
    putInRunMode(layer, RunMode::Normal);
    stepFrames(1);
    EXPECT_TRUE(marker->isVisible());
    // The 3 m set during the pause appear only now: the marker took up no new distance while
    // paused or hidden.
    EXPECT_EQ(marker->getRemainingLabel()->getString(), "3");
}

TEST_F(HudMarkers, MarkerHoldsWhileTheRunnerIsDead) {
    startRun();
    RunnerProbe* runner = addRunner();
    ScoreRank* marker = markers().at(0);
    metresShort(marker->getDistanceTarget(), 5);
    stepFrames(1);
    const float x = marker->getPositionX();
    runner->setRoleState(Role::PState::Dead, -1);
    // From 5 m to 2 m, so a marker that went on counting would show it in the label.
    metresShort(marker->getDistanceTarget(), 2);
    stepFrames(2);
    EXPECT_EQ(marker->getRemainingLabel()->getString(), "5");
    EXPECT_EQ(marker->getPositionX(), x);
}

TEST_F(HudMarkers, MetresStayCentredUnderThePhotoAsTheyChange) {
    startRun();
    ScoreRank* marker = markers().at(0);
    const float fw = marker->getFrameWidth();
    ASSERT_GT(fw, 0);
    // Three digits, then one, so the width of the number changes while the pair has to stay
    // centred.
    for (float metresLeft : {200.0f, 7.0f, 0.0f}) {
        SCOPED_TRACE(metresLeft);
        metresShort(marker->getDistanceTarget(), metresLeft);
        stepFrames(1);
        const engine::Label* metres = marker->getRemainingLabel();
        const engine::Label* unit = marker->getUnitLabel();
        const float metresWidth = metres->getContentSize().width;
        // With a frame 100 wide, a number of 40 and a unit of 20, the number starts at 20 and the
        // unit at 60: the pair spans 20 to 80 around 50.
        EXPECT_FLOAT_EQ(metres->getPositionX() + (metresWidth + unit->getContentSize().width) / 2, fw / 2);
        EXPECT_FLOAT_EQ(unit->getPositionX(), metres->getPositionX() + metresWidth);
        EXPECT_EQ(metres->getPositionY(), unit->getPositionY());
    }
    const engine::Sprite* line = marker->getDashedLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getPosition(), engine::Vec2(fw, line->getContentSize().height / 4));
    EXPECT_EQ(line->getAnchorPoint(), engine::Vec2(0, 1));
}

TEST_F(HudMarkers, TutorialRunShowsOneFinishFlag) {
    // Must come before startRun(), which decides between rank markers and the finish flag.
    state()->guideStep = 0;
    startRun();
    EXPECT_TRUE(hud->isTutorialRun());
    EXPECT_TRUE(markers().empty());
    ASSERT_NE(flag(), nullptr);
    EXPECT_EQ(flag()->getLocalZOrder(), GameUILayer::kMarkerZ);
    EXPECT_EQ(flag()->getDistanceTarget(), 300);
    hud->showScoreRank();  // a restarted tutorial run
    int flags = 0;
    // Counts by hand, because getChildByTag() returns a single node and would not reveal a second
    // flag.
    for (engine::Node* child : hud->getChildren()) flags += child->getTag() == GameUILayer::kFinishFlagTag;
    EXPECT_EQ(flags, 1);
}

TEST_F(HudMarkers, FinishFlagStopsTheCourseAndFreezesTheDistance) {
    state()->guideStep = 0;
    startRun();
    GuideEndFlag* finish = flag();
    ASSERT_NE(finish, nullptr);
    const float w = hud->getWindowSize().width;

    stepFrames(1);
    EXPECT_FALSE(finish->isVisible()) << "shown in the tutorial course only";
    putInRunMode(layer, RunMode::Tutorial);
    state()->pixelDistance = 0;
    stepFrames(1);
    EXPECT_TRUE(finish->isVisible());
    EXPECT_EQ(finish->getRemainingLabel()->getString(), "300");

    metresShort(300, 11);
    const float x = finish->getPositionX();
    stepFrames(1);
    EXPECT_EQ(finish->getPositionX(), x - speed());
    EXPECT_FALSE(layer->isScrollStopped());

    // It keeps its step while the run is paused.
    layer->setRunPaused(true);
    finish->setPositionX(w * 0.6f);
    // The rank marker ignores a new distance during a pause; the flag has to take it up, or the
    // course would not stop here.
    metresShort(300, 4);
    stepFrames(1);
    EXPECT_EQ(finish->getRemainingLabel()->getString(), "4");
    EXPECT_TRUE(layer->isScrollStopped());
    EXPECT_EQ(finish->getPositionX(), w * 0.6f) << "it stays where the course stopped";
    layer->setRunPaused(false);

    // Stopping the course and freezing the distance are separate steps: at 4 m the scroll has
    // stopped but the distance still counts. It freezes once the target is reached.
    EXPECT_FALSE(hud->isDistanceFrozen());
    metresShort(300, -2);
    stepFrames(1);
    EXPECT_TRUE(hud->isDistanceFrozen());
    EXPECT_EQ(finish->getRemainingLabel()->getString(), "0");
}

}  // namespace
