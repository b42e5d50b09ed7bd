/*
 * Moves the tutorial step that GlobalData holds in memory and, for selected moves, the copy in
 * UserSettings that a restart resumes from. Most transitions first compare the current step with
 * the one they belong to and return false without a change when it differs. The two copies may
 * differ on purpose: memory follows the screens, while the stored value marks where to resume.
 */
#include "Data/GuideProgress.h"

#include <algorithm>
#include <iterator>

#include "Data/GlobalData.h"
#include "Data/GuideStep.h"
#include "engine/storage/UserSettings.h"

namespace {

// The steps whose hint is a menu overlay; a tap in its hole moves on to the next step.
constexpr int kMenuHintSteps[] = {
    GuideStep::TeamIntro, GuideStep::TeamPick,  GuideStep::TeamBack,  GuideStep::DrawIntro,
    GuideStep::DrawLever, GuideStep::DrawPrize, GuideStep::TeamAgain, GuideStep::PetTab,
    GuideStep::PetPick,   GuideStep::PetBack,   GuideStep::PropBuy,   GuideStep::PropStartPending,
};

// The steps the lobby stores when it shows them.
constexpr int kStoredWhenShown[] = {GuideStep::TeamIntro, GuideStep::FreePlay, GuideStep::DrawIntro};

template <class Steps>
bool isOneOf(const Steps& steps, int step) {
    return std::find(std::begin(steps), std::end(steps), step) != std::end(steps);
}

// Takes the step as an argument, since some moves store another value than the one in memory.
void store(int step) {
    engine::UserSettings::getInstance()->setIntegerForKey(GlobalData::kGuideStepSetting, step);
}

void send(const char* event) {
    GlobalData::getInstance()->callUM(event);
}

}  // namespace

int GuideProgress::step() {
    return GlobalData::getInstance()->guideStep;
}

void GuideProgress::set(int next) {
    GlobalData::getInstance()->guideStep = next;
}

void GuideProgress::setAndStore(int next) {
    set(next);
    store(next);
}

bool GuideProgress::startGuidedRun() {
    if (step() != GuideStep::TutorialRun) return false;
    send("enter_guide");
    return true;
}

bool GuideProgress::skip() {
    if (step() != GuideStep::TutorialRun) return false;
    setAndStore(GuideStep::FreePlay);
    send("guide_skip");
    return true;
}

bool GuideProgress::takeReward() {
    if (step() != GuideStep::TutorialRun) return false;
    set(GuideStep::TeamIntro);
    return true;
}

bool GuideProgress::replay() {
    return takeReward();  // the same step: the replayed run leads to the team step as the card does
}

bool GuideProgress::leaveFromPause() {
    // The replayed guided run runs at 1: leaving it keeps the team step for the lobby.
    if (step() == GuideStep::TeamIntro) return true;
    if (step() != GuideStep::TutorialRun) return false;
    setAndStore(GuideStep::FreePlay);
    return true;
}

bool GuideProgress::lobbyShows() {
    if (!isOneOf(kStoredWhenShown, step())) return false;
    // takeReward and continueAfterRun set 1 and 5 in memory only; they become the resume point
    // here, once the lobby shows them.
    store(step());
    return true;
}

bool GuideProgress::endMenuTour() {
    if (step() != GuideStep::TourDone) return false;
    setAndStore(GuideStep::Finished);
    return true;
}

bool GuideProgress::showStartHint() {
    if (step() != GuideStep::PropStart) return false;
    // Storage takes 100 while memory takes 99, so the hint's own step can still be tapped;
    // setAndStore would make both equal.
    store(GuideStep::Finished);
    set(GuideStep::PropStartPending);
    return true;
}

// Works by adding 1, so neighbouring steps must stay consecutive: 3 leads to 4, and 99 to 100. A
// second tap for step 2 finds step 3 and does nothing.
bool GuideProgress::tapHole(int shownStep) {
    if (step() != shownStep || !isOneOf(kMenuHintSteps, shownStep)) return false;
    set(shownStep + 1);
    return true;
}

bool GuideProgress::openDraw() {
    if (step() != GuideStep::FreePlay) return false;
    set(GuideStep::DrawLever);
    return true;
}

bool GuideProgress::isScriptedDraw() {
    return step() == GuideStep::DrawPrize;
}

bool GuideProgress::rollScriptedDraw() {
    if (!isScriptedDraw()) return false;
    send("guide_step8");
    return true;
}

bool GuideProgress::scriptedPrizeSaved() {
    if (!isScriptedDraw()) return false;
    // Memory stays at 7 until tapHole moves it on; only the resume point becomes 8 here.
    store(GuideStep::TeamAgain);
    return true;
}

bool GuideProgress::teamScreenMeetsTeamAgain() {
    if (step() != GuideStep::TeamAgain) return false;
    set(GuideStep::PetPick);
    return true;
}

bool GuideProgress::continueAfterRun(bool propHintPending) {
    // Step 4 is tested first, so the draw hint wins even when the prop hint is pending. At step
    // 100 with a pending hint, the step goes back to 13.
    if (step() == GuideStep::FreePlay) {
        set(GuideStep::DrawIntro);
        return true;
    }
    if (!propHintPending || step() == GuideStep::PropBuy) return false;
    set(GuideStep::PropBuy);
    return true;
}

bool GuideProgress::releaseStartProp() {
    setAndStore(GuideStep::Finished);
    return true;
}
