// GameLayer: the team of runners, the death flow that keeps a run going or ends it,
// and the pet's carry of a runner that fell.
#include <string>

#include "Actors/Monster.h"
#include "Actors/Pet.h"
#include "Actors/Role1.h"
#include "Actors/Role2.h"
#include "Actors/Role3.h"
#include "Actors/Role4.h"
#include "Actors/Role5.h"
#include "Actors/Role6.h"
#include "Actors/Role7.h"
#include "Actors/Role8.h"
#include "Actors/Role9.h"
#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/TaskManger.h"
#include "Scenes/GameLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/GameUILayer.h"
#include "Scenes/RebornLayer.h"
#include "Scenes/ResultLayer.h"
#include "Scenes/RunRules.h"
#include "Services/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserSettings.h"

namespace {

// Indexes for ownedProps and usePropForRole. Since 0 is the revive, showRebornView can use 0 to
// mean that no dash is owned.
enum PropIndex { kRevive = 0, kShield = 3, kDeathDash200 = 4, kDeathDash700 = 5 };

constexpr int kRevivePackOffer = 5;
constexpr int kReviveOffersPerRun = 3;
constexpr float kTakeOverDash = 1.0f;     // seconds
constexpr float kCarryTime = 2.0f;        // seconds the pet lifts a fallen runner
constexpr float kCarryHeight = 500;       // points: where the pet drops the runner again
constexpr const char* kCarryStepKey = "save_down_role";

// The scrolling brings a team of two or three two team pickups per run.
constexpr const char* kTeamPickupGuideSetting = "HERO_AVATAR_GUIDE";
constexpr float kFirstPickupGuidedMetres = 1;  // while the pickup is still to be explained
constexpr float kFirstPickupMetres = 500;
constexpr float kSecondPickupMetres = 1000;
// Each pickup is due while the mark is below its "done" value and then sets the mark above it: 0
// to 200 after the first, 600 after the second.
constexpr int kFirstPickupDone = 100, kFirstPickupMark = 200;  // values of the team pickup mark
constexpr int kSecondPickupDone = 400, kSecondPickupMark = 600;
constexpr float kSecondPickupAhead = 100;  // points beyond the runner's right edge
constexpr float kSecondPickupY = 20;       // points

/// A new runner of `roleId`, or null for an id that is no role.
Role* createRoleOf(int roleId) {
    switch (roleId) {
        case Role1::kRoleId: return Role1::create();
        case Role2::kRoleId: return Role2::create();
        case Role3::kRoleId: return Role3::create();
        case Role4::kRoleId: return Role4::create();
        case Role5::kRoleId: return Role5::create();
        case Role6::kRoleId: return Role6::create();
        case Role7::kRoleId: return Role7::create();
        case Role8::kRoleId: return Role8::create();
        case Role9::kRoleId: return Role9::create();
        default: return nullptr;
    }
}

engine::Scene* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}

}  // namespace

// Builds a runner for each filled slot and hands them to setTeam. Empty slots and unknown ids stay
// null; without a runner in the first slot the run has none, even if other slots are filled.
void GameLayer::loadTeam() {
    std::array<Role*, kTeamSlots> runners{};
    for (int slot = 0; slot < kTeamSlots; ++slot) {
        // Preset to a negative id, so a slot for which the lookup writes nothing counts as empty.
        int roleId = -1;
        DBManager::getInstance()->getSelectRoleByIndex(slot, roleId);
        if (roleId < 0) continue;
        runners[slot] = createRoleOf(roleId);
        if (!runners[slot]) {
            engine::log("GameLayer: team slot %d holds %d, which is no role", slot + 1, roleId);
            continue;
        }
        // The last digit of the id names the event: an id ending in 3 reports "role3_use".
        const std::string event = "role" + std::to_string(roleId % 10) + "_use";
        GlobalData::getInstance()->callUM(event.c_str());
    }
    setTeam(runners);
    if (!currentRunner) {
        engine::log("GameLayer: the first team slot is empty; the run has no runner");
        return;
    }
    // Has to follow setTeam, which puts the runner in place that the shield is for.
    if (ownedProps(kShield) > 0) usePropForRole(kShield);
}

void GameLayer::setTeam(const std::array<Role*, kTeamSlots>& runners) {
    // The old runner leaves the layer before the slots it came from are overwritten.
    if (currentRunner) currentRunner->removeFromParent();
    teamCount = 0;
    for (int i = 0; i < kTeamSlots; ++i) {
        teamRunners[i] = runners[i];
        if (runners[i]) ++teamCount;
    }
    // Slots count from 1 here, while teamRunners counts from 0. The other runners are not reserves
    // yet: addRoleTeam brings them in one by one.
    currentSlot = 1;
    reserveCount = 0;
    currentRunner = teamRunners[0].get();
    if (!currentRunner) return;
    // Subtracting the layer's x turns a fixed share of the screen width into a position on the
    // scrolled layer.
    currentRunner->setPosition(run_rules::kRunnerScreenShare * screenSize.width - getPositionX(), kRunnerStartY);
    addChild(currentRunner, kRunnerZ);
}

Role* GameLayer::getTeamRunner(int slot) const {
    return slot >= 1 && slot <= kTeamSlots ? teamRunners[slot - 1].get() : nullptr;
}

int GameLayer::getScrollSpeed() const {
    return currentRunner ? currentRunner->getRoleConstSpeedX() : run_rules::kStartSpeed;
}

float GameLayer::getRunnerX() const {
    if (!currentRunner) return run_rules::kRunnerScreenShare * screenSize.width - getPositionX();
    // A runner the tutorial lifted onto the scene keeps its place on screen.
    const float x = currentRunner->getPositionX();
    // A lifted runner's x is a screen position: 300 with the layer at -1200 stands for 1500 on the
    // layer.
    return currentRunner->getParent() == this ? x : x - getPositionX();
}

void GameLayer::addRoleTeam() {
    // The current runner is no reserve, so a team of three can hold two at most and a team of one
    // none.
    if (reserveCount >= teamCount - 1) return;
    reserveCount += 1;
    int head = currentSlot + reserveCount;
    // Reserves follow the current slot and wrap: in a team of three with slot 2 running, the
    // second reserve is 4 - 3, head 1.
    if (head > teamCount) head -= teamCount;
    if (GameUILayer* hud = GameScene::shareUILayer()) hud->linghtRolesHead(head);
}

// Called while the run scrolls; teamPickupMark makes each pickup appear once. Needs a runner in
// the second slot, as there is nobody to bring in otherwise.
void GameLayer::spawnTeamPickups() {
    // Both pickups come once a run: after them there is nothing to look up each frame.
    if (!teamRunners[1] || !currentRunner || teamPickupMark >= kSecondPickupDone) return;
    const float metres = GlobalData::getInstance()->pixelDistance / run_rules::kPointsPerMetre;
    const bool guided = engine::UserSettings::getInstance()->getBoolForKey(kTeamPickupGuideSetting, true);
    const float right = currentRunner->getPositionX() + currentRunner->getContentSize().width;
    if (metres >= (guided ? kFirstPickupGuidedMetres : kFirstPickupMetres) && teamPickupMark < kFirstPickupDone) {
        createFlyMonsters(Monster::TeamPickup, {right, screenSize.height});
        teamPickupMark = kFirstPickupMark;
    }
    // Not an else: a call that finds 1000 metres already run and the mark still at 0 creates both
    // pickups.
    if (metres >= kSecondPickupMetres && teamPickupMark < kSecondPickupDone) {
        createFlyMonsters(Monster::TeamPickup, {right + kSecondPickupAhead, kSecondPickupY});
        teamPickupMark = kSecondPickupMark;
    }
}

// Puts the runner of `slot` in play with a one-second dash; an empty slot changes nothing. The
// speed must be copied first, because getScrollSpeed reads currentRunner, which is replaced below.
void GameLayer::takeOver(int slot) {
    Role* next = getTeamRunner(slot);
    if (!next) return;
    // The run keeps its speed across the change of runner.
    next->setRoleAndMapSpeedX(getScrollSpeed());
    if (currentRunner) currentRunner->removeFromParentAndCleanup(true);
    currentRunner = next;
    next->resetRoleData();
    next->setPosition(run_rules::kRunnerScreenShare * screenSize.width - getPositionX(), kRunnerStartY);
    next->setRoleState(Role::PState::Fly, kTakeOverDash);
    addChild(next, kRunnerZ);
    currentSlot = slot;
}

// Finds a runner that left the screen on the left or fell below it. A lifted runner is skipped
// because its x is not in layer coordinates, a flying one is exempt, and a dead one must not die
// again.
void GameLayer::checkRunnerOut() {
    Role* runner = currentRunner;
    if (!runner || runner->getParent() != this) return;
    const Role::PState state = runner->getState();
    if (state == Role::PState::Fly || state == Role::PState::Dead) return;
    if (runner->getPositionX() + runner->getContentSize().width + getPositionX() < 0) {
        runner->setRoleState(Role::PState::Dead, -1);
        return;
    }
    // The runner counts as fallen once its top edge is below 0; up to then it can still be partly
    // in view.
    if (runner->getPositionY() + runner->getContentSize().height >= 0) return;
    Pet* pet = getPet();
    // True means that the carry is still to be had: startPetCarry sets the flag to false, so the
    // next fall kills. Leaving on the left gets no carry.
    if (pet && pet->getIsReviveUsed())
        startPetCarry();
    else
        runner->setRoleState(Role::PState::Dead, -1);
}

// Tries the ways on in a fixed order: a reserve runner, a death dash, an offer to revive, then the
// result. The first two return before the pause, so the run goes on without a stop.
void GameLayer::showRebornView() {
    if (reserveCount > 0) {
        int next = currentSlot + 1;
        if (next > teamCount) next = 1;
        if (getTeamRunner(next)) {
            // Kept because takeOver overwrites currentSlot. With slot 3 of three dying, slot 1
            // takes over, head 3 is dimmed and the reserves drop by one.
            const int deadSlot = currentSlot;
            takeOver(next);
            if (GameUILayer* hud = GameScene::shareUILayer()) hud->dimRolesHead(deadSlot);
            reserveCount -= 1;
            TaskManger::getInstance()->checkTaskNum(1, -1, TaskManger::kMemberLost);
            return;
        }
    }
    if (!deathDashUsed) {
        // The longer dash is preferred when both are owned. Once deathDashUsed is set, later
        // deaths skip this step even if dashes are left.
        const int dash = ownedProps(kDeathDash700) > 0 ? kDeathDash700 : ownedProps(kDeathDash200) > 0 ? kDeathDash200 : 0;
        if (dash) {
            deathDashUsed = true;
            usePropForRole(dash);
            return;
        }
    }
    gamePause();
    paused = true;
    engine::Scene* scene = runningScene();
    if (!scene) return;
    // Counts 0, 1 and 2 still bring an offer: the revive itself if one is owned, otherwise the
    // revive pack. From 3 on the result follows.
    if (GlobalData::getInstance()->reviveOfferCount < kReviveOffersPerRun) {
        if (ownedProps(kRevive) >= 1) {
            if (RebornLayer* offer = RebornLayer::create()) scene->addChild(offer, RebornLayer::kZOrder);
        } else if (GameUILayer* hud = GameScene::shareUILayer()) {
            hud->presentOffer(kRevivePackOffer);
        }
        return;
    }
    SoundManager::sharedSoundManager()->playResultSound(false);
    if (ResultLayer* result = ResultLayer::create()) scene->addChild(result, ResultLayer::kZOrder);
}

// Needs both a pet and a runner, which checkRunnerOut has tested. Pauses the run while the runner
// rises at its own x for two seconds, after which the action calls rebornOver.
void GameLayer::startPetCarry() {
    Pet* pet = getPet();
    Role* runner = currentRunner;
    paused = true;
    petCarrying = true;
    pet->setIsReviveUsed(false);
    runner->runAction(engine::Sequence::create(
        engine::MoveTo::create(kCarryTime, engine::Vec2(runner->getPositionX(), kCarryHeight)),
        engine::CallFunc::create([this] { rebornOver(); })));
    pet->exeTheProp(Pet::PROPNUM::ReviveStart);
    // Steps the pet through the carry while the run is paused; rebornOver stops it by the same
    // key.
    schedule([this](float dt) { updateSaveDownRole(dt); }, kCarryStepKey);
}

void GameLayer::updateSaveDownRole(float dt) {
    if (Pet* pet = getPet()) pet->update(dt);
}

// Ends the carry: the runner drops from the height it was lifted to, and the run resumes with
// bridges built near it, so that it has a chance to land.
void GameLayer::rebornOver() {
    petCarrying = false;
    if (currentRunner) currentRunner->setRoleState(Role::PState::JumpDown, -1);
    if (Pet* pet = getPet()) pet->exeTheProp(Pet::PROPNUM::ReviveEnd);
    unschedule(kCarryStepKey);
    paused = false;
    generateBridges();
    removeMonsters(screenSize.width);
}
