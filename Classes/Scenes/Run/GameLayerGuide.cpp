// GameLayer: the entry of the in-run tutorial hints and the lifting of world nodes
// above the tutorial's dim.

#include "Actors/Pet.h"
#include "Actors/Role.h"
#include "Run/CourseTag.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Run/GameUILayer.h"
#include "engine/base/Log.h"

namespace {

// Runner, pet and prop groups share one set of keys in tutorialLifts. Props use their own `which`,
// 1 to 4, so a new prop group must avoid 0 and 10.
constexpr int kRunnerGroup = 0;
constexpr int kPetGroup = 10;
constexpr int kLiftedByRaiseProp = 2;

enum class HintEntry { PauseThenShow, Show, Ignore };

// One table serves both guideHintPausesRun and showGuideByIndex, so the answer about pausing
// cannot differ from what showing the hint does.
HintEntry entryOf(int guideIndex) {
    switch (guideIndex) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 8:
        case 11:
        case 15:
        case 20:
        case 21:
        case 22:
            return HintEntry::PauseThenShow;
        case 6:
        case 7:
        case 9:
        case 10:
        case 12:
        case 13:
            return HintEntry::Show;
        default:
            return HintEntry::Ignore;
    }
}

/// Tags of the course nodes of a changePropLayer `which`; empty for any other value.
std::vector<int> tagsOf(int which) {
    switch (which) {
        case 1:
            return {course_tag::kGiantProp};
        case 2:
            return {course_tag::kTeamPickup};
        case 3:
            return {course_tag::kBombPickup};
        case 4:
            return {course_tag::kScoreGuide, course_tag::kFirstScore};
        default:
            return {};
    }
}

}  // namespace

bool GameLayer::guideHintPausesRun(int guideIndex) {
    return entryOf(guideIndex) == HintEntry::PauseThenShow;
}

// An index in neither group, such as 14, is dropped before the run is touched. Index 15 sets the
// paused flag and pauses the actors first, then shows the hint.
void GameLayer::showGuideByIndex(const int& guideIndex) {
    engine::log("index = %d", guideIndex);
    const HintEntry entry = entryOf(guideIndex);
    if (entry == HintEntry::Ignore) return;
    if (entry == HintEntry::PauseThenShow) {
        paused = true;
        gamePause();
    }
    if (GameUILayer* hud = GameScene::shareUILayer()) hud->showGuideUIByIndex(guideIndex);
}

void GameLayer::changeRoleLayer(bool up) {
    if (!up) {
        tutorialLifts.lower(kRunnerGroup);
        return;
    }
    // Either entry may be null, when there is no runner or no child with the companion tag, so
    // lift has to accept null entries.
    tutorialLifts.lift(kRunnerGroup, {getRole(), getChildByTag(course_tag::kCompanion)});
}

void GameLayer::changePetLayer(bool up) {
    if (!up) {
        tutorialLifts.lower(kPetGroup);
        return;
    }
    Pet* pet = getPet();
    // A pet that hangs under another parent is passed as null, so only a direct child of this
    // layer is lifted.
    tutorialLifts.lift(kPetGroup, {pet && pet->getParent() == this ? pet : nullptr});
}

// An unknown `which` returns before both lifting and lowering. Lowering needs only the group key,
// not the nodes.
void GameLayer::changePropLayer(bool up, int which) {
    const std::vector<int> tags = tagsOf(which);
    if (tags.empty()) return;
    if (!up) {
        tutorialLifts.lower(which);
        return;
    }
    std::vector<engine::Node*> nodes;
    for (int tag : tags) nodes.push_back(getChildByTag(tag));
    tutorialLifts.lift(which, nodes);
}

// Applies whichever raise flags the HUD holds, each on its own; without a HUD nothing is lifted.
void GameLayer::liftForTutorial() {
    GameUILayer* hud = GameScene::shareUILayer();
    if (!hud) return;
    if (hud->raiseRole) changeRoleLayer(true);
    if (hud->raisePet) changePetLayer(true);
    if (hud->raiseProp) changePropLayer(true, kLiftedByRaiseProp);
}
