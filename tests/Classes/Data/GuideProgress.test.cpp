// The tutorial's step table, without a screen: every move from the step it belongs to,
// what it stores and sends, the moves refused everywhere else, and where a new start resumes.
#include "Data/GuideProgress.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Data/GuideStep.h"
#include "tests/support/ServicesFixture.h"

namespace {

// Doubles as the default that stored() returns when the key is absent and as the request to at()
// to remove the key. It works because no tutorial step is negative.
constexpr int kNothingStored = -1;

// The loops below walk this list, so a step added to the tutorial is only tested for refused moves
// once it is listed here too.
const int kAllSteps[] = {
    GuideStep::TutorialRun,      GuideStep::TeamIntro, GuideStep::TeamPick,  GuideStep::TeamBack,  GuideStep::FreePlay,
    GuideStep::DrawIntro,        GuideStep::DrawLever, GuideStep::DrawPrize, GuideStep::TeamAgain, GuideStep::PetTab,
    GuideStep::PetPick,          GuideStep::PetBack,   GuideStep::TourDone,  GuideStep::PropBuy,   GuideStep::PropStart,
    GuideStep::PropStartPending, GuideStep::Finished,
};

// One transition that needs no argument. apply returns true when the move was made and false when
// the current step refuses it.
struct Move {
    const char* name;
    std::function<bool()> apply;
    std::set<int> from;  ///< the steps it belongs to; empty: every step
};

// Every transition of the tutorial, with the steps it may be asked at.
const std::vector<Move>& moves() {
    // Built once, on the first call, and handed out by reference. tapHole and continueAfterRun
    // take an argument and are not listed; they have tests of their own below.
    static const std::vector<Move> all = {
        {"start the guided run", GuideProgress::startGuidedRun, {GuideStep::TutorialRun}},
        {"skip", GuideProgress::skip, {GuideStep::TutorialRun}},
        {"take the reward", GuideProgress::takeReward, {GuideStep::TutorialRun}},
        {"replay", GuideProgress::replay, {GuideStep::TutorialRun}},
        {"leave from the pause prompt", GuideProgress::leaveFromPause, {GuideStep::TutorialRun, GuideStep::TeamIntro}},
        {"the lobby shows its step",
         GuideProgress::lobbyShows,
         {GuideStep::TeamIntro, GuideStep::FreePlay, GuideStep::DrawIntro}},
        {"the menu tour ends", GuideProgress::endMenuTour, {GuideStep::TourDone}},
        {"the start hint goes up", GuideProgress::showStartHint, {GuideStep::PropStart}},
        {"open the draw", GuideProgress::openDraw, {GuideStep::FreePlay}},
        {"the scripted roll", GuideProgress::rollScriptedDraw, {GuideStep::DrawPrize}},
        {"the scripted prize saved", GuideProgress::scriptedPrizeSaved, {GuideStep::DrawPrize}},
        {"the team screen meets step 8", GuideProgress::teamScreenMeetsTeamAgain, {GuideStep::TeamAgain}},
        {"release a start prop", GuideProgress::releaseStartProp, {}},
    };
    return all;
}

class GuideProgressTest : public ServicesFixture {
protected:
    // Puts the tutorial at a step directly, without going through the moves, and sets what the
    // settings hold for it. The bridge events are cleared last, so a later check sees only what
    // the tested move sent.
    void at(int step, int stored = kNothingStored) {
        state()->guideStep = step;
        if (stored == kNothingStored)
            settings()->removeKey(GlobalData::kGuideStepSetting);
        else
            settings()->setIntegerForKey(GlobalData::kGuideStepSetting, stored);
        bridge().events.clear();
    }
    // Reads the settings and not the state, so it tells what a new start would find.
    // GuideProgress::step() gives the step in memory, and the two often differ.
    static int stored() { return settings()->getIntegerForKey(GlobalData::kGuideStepSetting, kNothingStored); }
};

TEST_F(GuideProgressTest, EachMoveOfTheTableStoresAndSendsWhatItShould) {
    struct Case {
        const char* move;
        std::function<bool()> apply;
        int from;
        int to;
        int storedAfter;  // kNothingStored: left as it was (nothing)
        std::vector<std::string> events;
    };
    // Binds the step a hole was shown for into a call without arguments. The inner lambda copies
    // the number because it outlives this call.
    const auto tap = [](int shown) { return [shown] { return GuideProgress::tapHole(shown); }; };
    // Steps are written as plain numbers here. A tap moves only the step in memory: a tap at 5
    // gives 6 and stores nothing, while the lobby at 5 stays at 5 and stores it. The start hint
    // does both with different values: from 14 the step in memory becomes 99 but 100 is stored, so
    // a restart in between finds the tutorial finished.
    const Case cases[] = {
        {"start", GuideProgress::startGuidedRun, 0, 0, kNothingStored, {"enter_guide"}},
        {"skip", GuideProgress::skip, 0, 4, 4, {"guide_skip"}},
        {"reward", GuideProgress::takeReward, 0, 1, kNothingStored, {}},
        {"replay", GuideProgress::replay, 0, 1, kNothingStored, {}},
        {"leave the guided run", GuideProgress::leaveFromPause, 0, 4, 4, {}},
        {"leave the replayed guided run", GuideProgress::leaveFromPause, 1, 1, kNothingStored, {}},
        {"lobby at 1", GuideProgress::lobbyShows, 1, 1, 1, {}},
        {"lobby at 4", GuideProgress::lobbyShows, 4, 4, 4, {}},
        {"lobby at 5", GuideProgress::lobbyShows, 5, 5, 5, {}},
        {"tap the team entry", tap(1), 1, 2, kNothingStored, {}},
        {"tap a role card", tap(2), 2, 3, kNothingStored, {}},
        {"tap back", tap(3), 3, 4, kNothingStored, {}},
        {"tap the draw button", tap(5), 5, 6, kNothingStored, {}},
        {"tap the lever", tap(6), 6, 7, kNothingStored, {}},
        {"tap the prize card", tap(7), 7, 8, kNothingStored, {}},
        {"tap the team button", tap(8), 8, 9, kNothingStored, {}},
        {"tap the pet tab", tap(9), 9, 10, kNothingStored, {}},
        {"tap a pet card", tap(10), 10, 11, kNothingStored, {}},
        {"tap back again", tap(11), 11, 12, kNothingStored, {}},
        {"tap a buy button", tap(13), 13, 14, kNothingStored, {}},
        {"tap the start button", tap(99), 99, 100, kNothingStored, {}},
        {"open the draw in free play", GuideProgress::openDraw, 4, 6, kNothingStored, {}},
        {"the scripted roll", GuideProgress::rollScriptedDraw, 7, 7, kNothingStored, {"guide_step8"}},
        {"the scripted prize", GuideProgress::scriptedPrizeSaved, 7, 7, 8, {}},
        {"team screen at 8", GuideProgress::teamScreenMeetsTeamAgain, 8, 10, kNothingStored, {}},
        {"the tour ends", GuideProgress::endMenuTour, 12, 100, 100, {}},
        {"the start hint", GuideProgress::showStartHint, 14, 99, 100, {}},
        {"continue at 4", [] { return GuideProgress::continueAfterRun(true); }, 4, 5, kNothingStored, {}},
        {"continue at 4, props offered",
         [] { return GuideProgress::continueAfterRun(false); },
         4,
         5,
         kNothingStored,
         {}},
        {"continue after the tutorial",
         [] { return GuideProgress::continueAfterRun(true); },
         100,
         13,
         kNothingStored,
         {}},
        {"continue after the guided run",
         [] { return GuideProgress::continueAfterRun(true); },
         0,
         13,
         kNothingStored,
         {}},
        {"release a start prop at 4", GuideProgress::releaseStartProp, 4, 100, 100, {}},
        {"release a start prop at 13", GuideProgress::releaseStartProp, 13, 100, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        // Removes the stored step as well, so storedAfter shows what this move wrote and nothing
        // left over from the case before.
        at(c.from);
        EXPECT_TRUE(c.apply());
        EXPECT_EQ(GuideProgress::step(), c.to);
        EXPECT_EQ(stored(), c.storedAfter);
        EXPECT_EQ(bridge().events, c.events);
    }
}

TEST_F(GuideProgressTest, NoMoveAppliesAtAStepItDoesNotBelongTo) {
    for (const Move& move : moves()) {
        for (int step : kAllSteps) {
            // An empty set means that the move applies at every step, so there is no refusal to
            // test for it.
            if (move.from.empty() || move.from.count(step)) continue;
            SCOPED_TRACE(testing::Message() << move.name << " at step " << step);
            // A step is stored beforehand so that a refused move that removed the key or wrote a
            // different step would be noticed.
            at(step, GuideStep::FreePlay);
            EXPECT_FALSE(move.apply());
            EXPECT_EQ(GuideProgress::step(), step);
            EXPECT_EQ(stored(), GuideStep::FreePlay);
            EXPECT_TRUE(bridge().events.empty());
        }
    }
}

TEST_F(GuideProgressTest, AHoleMovesOnlyTheStepItWasShownFor) {
    // The steps that a tap can complete. The others are left by other moves: 4 by opening the draw
    // or continuing after a run, 12 by the end of the menu tour, 14 by the start hint.
    const std::set<int> menuSteps = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 99};
    for (int shown : kAllSteps) {
        for (int now : kAllSteps) {
            SCOPED_TRACE(testing::Message() << "shown at " << shown << ", now " << now);
            at(now);
            // Both conditions are needed. A hole shown at 5 and tapped at 5 leads to 6, but a
            // second tap on the same hole finds the step at 6 and changes nothing. The rule of
            // adding one also holds for 99, which leads to 100.
            const bool moves = shown == now && menuSteps.count(shown);
            EXPECT_EQ(GuideProgress::tapHole(shown), moves);
            EXPECT_EQ(GuideProgress::step(), moves ? now + 1 : now);
            EXPECT_EQ(stored(), kNothingStored);
        }
    }
}

TEST_F(GuideProgressTest, TheResultsContinueWaitsForTheStartPropsOnce) {
    for (int step : kAllSteps) {
        // Free play is the exception: there the tutorial goes on to 5 even when the start props
        // were offered, as the case table above shows.
        if (step == GuideStep::FreePlay) continue;
        SCOPED_TRACE(step);
        at(step);
        EXPECT_EQ(GuideProgress::continueAfterRun(false), false) << "the start props were offered: no hint";
        EXPECT_EQ(GuideProgress::step(), step);
    }
    // With true, steps such as 0 and 100 lead to 13. At 13 itself the move has to report false,
    // since there is nothing left to change.
    at(GuideStep::PropBuy);
    EXPECT_FALSE(GuideProgress::continueAfterRun(true)) << "already at the hint";
}

// Whatever the player does, only 1, 4, 5, 8 and 100 reach the stored settings, and a new
// start resumes at the last of them.
TEST_F(GuideProgressTest, OnlyFiveStepsAreStoredAndANewStartResumesAtTheLast) {
    const std::set<int> storable = {1, 4, 5, 8, 100};
    for (const Move& move : moves()) {
        for (int step : kAllSteps) {
            // Starts without a stored step, so a value found afterwards was written by this very
            // move. The result of apply is ignored because refused moves are tried here as well.
            at(step);
            move.apply();
            if (stored() != kNothingStored) {
                EXPECT_TRUE(storable.count(stored())) << move.name << " at " << step;
            }
        }
    }

    // The main path, with a new start after every move.
    at(GuideStep::TutorialRun);
    // A move and the step at which a process started right after it would resume.
    struct Restart {
        std::function<bool()> move;
        int resumesAt;
    };
    const auto tap = [](int shown) { return [shown] { return GuideProgress::tapHole(shown); }; };
    // The resume step lags behind the step in memory. Taps 1 to 3 bring the memory to 4 while 1
    // stays stored, until the lobby shows step 4 and stores it. Saving the scripted prize stores 8
    // while the memory is still at 7, so a restart does not return to the draw once the prize is
    // saved.
    const Restart path[] = {
        {GuideProgress::takeReward, 0},
        {GuideProgress::lobbyShows, 1},
        {tap(1), 1},
        {tap(2), 1},
        {tap(3), 1},
        {GuideProgress::lobbyShows, 4},
        {[] { return GuideProgress::continueAfterRun(true); }, 4},
        {GuideProgress::lobbyShows, 5},
        {tap(5), 5},
        {tap(6), 5},
        {GuideProgress::scriptedPrizeSaved, 8},
        {tap(7), 8},
        {tap(8), 8},
        {tap(9), 8},
        {tap(10), 8},
        {tap(11), 8},
        {GuideProgress::endMenuTour, 100},
    };
    for (const Restart& step : path) {
        const int before = GuideProgress::step();
        SCOPED_TRACE(before);
        EXPECT_TRUE(step.move());
        const int now = GuideProgress::step();
        // The settings are reloaded before the reset because the reset takes the step from them.
        engine::UserSettings::reload();
        state()->resetAll();
        EXPECT_EQ(GuideProgress::step(), step.resumesAt) << "a new start";
        // The reset has replaced the step in memory with the stored one. Without putting it back,
        // tap(2) would find step 1 and be refused.
        state()->guideStep = now;  // the same process goes on
    }
}

}  // namespace
