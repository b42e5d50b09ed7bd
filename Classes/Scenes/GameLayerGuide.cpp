// GameLayer: the entry of the in-run tutorial hints and the lifting of world nodes
// above the tutorial's dim.

#include <algorithm>

#include "Actors/Pet.h"
#include "Actors/Role.h"
#include "Scenes/CourseTag.h"
#include "Scenes/GameLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/GameUILayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

// Group numbers of lifted nodes. Props use their `which`, 1 to 4, as the group, so 0 and 10 cannot
// clash with them.
constexpr int kRunnerGroup = 0;
constexpr int kPetGroup = 10;
constexpr int kLiftedByRaiseProp = 2;

enum class HintEntry { PauseThenShow, Show, Ignore };

// The one table behind both guideHintPausesRun and showGuideByIndex, so the two agree on which
// hints stop the run. Numbers not listed, such as 14 or 16 to 19, are ignored.
HintEntry entryOf(int guideIndex) {
    switch (guideIndex) {
        case 1: case 2: case 3: case 4: case 5: case 8: case 11: case 15: case 20: case 21: case 22:
            return HintEntry::PauseThenShow;
        case 6: case 7: case 9: case 10: case 12: case 13:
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
        default: return {};
    }
}

}  // namespace

bool GameLayer::guideHintPausesRun(int guideIndex) {
    return entryOf(guideIndex) == HintEntry::PauseThenShow;
}

// Hint 5 stops the run and then shows, hint 6 shows over the moving run, and hint 14 is logged and
// nothing more.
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
        lowerGroup(kRunnerGroup);
        return;
    }
    // Either entry may be null, for instance when no companion is on the layer; liftGroup skips
    // it.
    liftGroup(kRunnerGroup, {getRole(), getChildByTag(course_tag::kCompanion)});
}

void GameLayer::changePetLayer(bool up) {
    if (!up) {
        lowerGroup(kPetGroup);
        return;
    }
    Pet* pet = getPet();
    // A pet that is not a child of this layer is passed as null: its x would not be in this
    // layer's coordinates.
    liftGroup(kPetGroup, {pet && pet->getParent() == this ? pet : nullptr});
}

void GameLayer::changePropLayer(bool up, int which) {
    const std::vector<int> tags = tagsOf(which);
    // Also keeps a `which` of 0 or 10 from lowering the runner's or the pet's group.
    if (tags.empty()) return;
    if (!up) {
        lowerGroup(which);
        return;
    }
    std::vector<engine::Node*> nodes;
    for (int tag : tags) nodes.push_back(getChildByTag(tag));
    liftGroup(which, nodes);
}

// Applies the HUD's raise flags. Calling it again is harmless for a group that is already up,
// because liftGroup returns early.
void GameLayer::liftForTutorial() {
    GameUILayer* hud = GameScene::shareUILayer();
    if (!hud) return;
    if (hud->raiseRole) changeRoleLayer(true);
    if (hud->raisePet) changePetLayer(true);
    if (hud->raiseProp) changePropLayer(true, kLiftedByRaiseProp);
}

// Moves nodes from this layer to the running scene and records them under `group` for lowerGroup.
// If all entries are null nothing is recorded, so a later call can still lift the group.
void GameLayer::liftGroup(int group, const std::vector<engine::Node*>& nodes) {
    // Lifting what is already up would take the next node under the same tag.
    const bool alreadyUp = std::any_of(tutorialLifted.begin(), tutorialLifted.end(),
                                       [group](const TutorialLift& lift) { return lift.group == group; });
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (alreadyUp || !scene) return;
    for (engine::Node* node : nodes) {
        if (!node) continue;
        // Holds the node while it has no parent; without this reference removeFromParent could
        // destroy it before addChild.
        engine::RefPtr<engine::Node> kept(node);
        node->removeFromParent();
        scene->addChild(node, kTutorialLiftZ);
        // From layer to screen coordinates: x 1500 on a layer at -1200 becomes 300, the place
        // where it was seen before.
        node->setPositionX(node->getPositionX() + getPositionX());
        tutorialLifted.push_back({group, std::move(kept)});
    }
}

void GameLayer::lowerGroup(int group) {
    std::vector<engine::RefPtr<engine::Node>> lowering;
    // The entries leave the list before any node is moved, so the group counts as down even if a
    // node is skipped below.
    std::erase_if(tutorialLifted, [&](TutorialLift& lift) {
        if (lift.group != group) return false;
        lowering.push_back(std::move(lift.node));
        return true;
    });
    for (const engine::RefPtr<engine::Node>& node : lowering) {
        // A node that left the scene some other way (the scene went) stays where it is.
        if (!node->getParent() || node->getParent() != engine::Director::getInstance()->getRunningScene()) continue;
        node->removeFromParent();
        addChild(node.get());  // keeps the z it had on the scene
        // Uses the layer's present x, so the node stays put on screen even if the layer moved
        // meanwhile: 300 with the layer at -1300 becomes 1600.
        node->setPositionX(node->getPositionX() - getPositionX());
    }
}
