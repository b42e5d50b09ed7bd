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
#include "Run/RunRules.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Run/GameUILayer.h"
#include "Scenes/Run/RebornLayer.h"
#include "Scenes/Run/ResultLayer.h"
#include "Services/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserSettings.h"

namespace {

// These numbers index the player's props for ownedProps() and usePropForRole(). showRebornView()
// also uses 0 to say that no dash is owned, which works because index 0 is the revive and no dash.
enum PropIndex { kRevive = 0, kShield = 3, kDeathDash200 = 4, kDeathDash700 = 5 };

constexpr int kRevivePackOffer = 5;
constexpr int kReviveOffersPerRun = 3;
constexpr float kCarryTime = 2.0f;   // seconds the pet lifts a fallen runner
constexpr float kCarryHeight = 500;  // points: where the pet drops the runner again
constexpr const char* kCarryStepKey = "save_down_role";

// The scrolling brings a team of two or three two team pickups per run.
constexpr const char* kTeamPickupGuideSetting = "HERO_AVATAR_GUIDE";
constexpr float kFirstPickupGuidedMetres = 1;  // while the pickup is still to be explained
constexpr float kFirstPickupMetres = 500;
constexpr float kSecondPickupMetres = 1000;
// The Done values are thresholds, the Mark values are what gets stored. A stored 200 is past 100
// but below 400, so the first pickup is closed and the second still open; 600 closes both.
constexpr int kFirstPickupDone = 100, kFirstPickupMark = 200;  // values of the team pickup mark
constexpr int kSecondPickupDone = 400, kSecondPickupMark = 600;
constexpr float kSecondPickupAhead = 100;  // points beyond the runner's right edge
constexpr float kSecondPickupY = 20;       // points

/// A new runner of `roleId`, or null for an id that is no role.
Role* createRoleOf(int roleId) {
    switch (roleId) {
        case Role1::kRoleId:
            return Role1::create();
        case Role2::kRoleId:
            return Role2::create();
        case Role3::kRoleId:
            return Role3::create();
        case Role4::kRoleId:
            return Role4::create();
        case Role5::kRoleId:
            return Role5::create();
        case Role6::kRoleId:
            return Role6::create();
        case Role7::kRoleId:
            return Role7::create();
        case Role8::kRoleId:
            return Role8::create();
        case Role9::kRoleId:
            return Role9::create();
        default:
            return nullptr;
    }
}

engine::Scene* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}

}  // namespace

// An empty slot or an unknown id leaves null in the array, so the other runners keep their slot
// numbers.
void GameLayer::loadTeam() {
    std::array<Role*, kTeamSlots> runners{};
    for (int slot = 0; slot < kTeamSlots; ++slot) {
        int roleId = -1;
        DBManager::getInstance()->getSelectRoleByIndex(slot, roleId);
        if (roleId < 0) continue;
        runners[slot] = createRoleOf(roleId);
        if (!runners[slot]) {
            engine::log("GameLayer: team slot %d holds %d, which is no role", slot + 1, roleId);
            continue;
        }
        // The last digit of the id names the event: 110003 reports role3_use.
        const std::string event = "role" + std::to_string(roleId % 10) + "_use";
        GlobalData::getInstance()->callUM(event.c_str());
    }
    setTeam(runners);
    if (!getRole()) {
        engine::log("GameLayer: the first team slot is empty; the run has no runner");
        return;
    }
    // The shield goes to a runner, so it is used only after the team is set and the first slot is
    // known to be filled.
    if (ownedProps(kShield) > 0) usePropForRole(kShield);
}

void GameLayer::setTeam(const std::array<Role*, kTeamSlots>& runners) {
    team.setRunners(runners, runnerStart(), kRunnerZ);
}

engine::Vec2 GameLayer::runnerStart() const {
    // Taking off the layer's own x turns a screen position into a layer position. With the layer
    // scrolled to -1000, a screen x of 200 becomes 1200, which is drawn at 200 again.
    return {run_rules::kRunnerScreenShare * screenSize.width - getPositionX(), kRunnerStartY};
}

int GameLayer::getScrollSpeed() const {
    const Role* runner = getRole();
    return runner ? runner->getRoleConstSpeedX() : run_rules::kStartSpeed;
}

float GameLayer::getRunnerX() const {
    const Role* runner = getRole();
    if (!runner) return runnerStart().x;
    // A runner the tutorial lifted onto the scene keeps its place on screen.
    const float x = runner->getPositionX();
    return runner->getParent() == this ? x : x - getPositionX();
}

void GameLayer::addRoleTeam() {
    // The answer is the slot number of the head to light, or 0 when there is none.
    const int head = team.addToReserve();
    if (head == 0) return;
    if (GameUILayer* hud = GameScene::shareUILayer()) hud->linghtRolesHead(head);
}

void GameLayer::spawnTeamPickups() {
    // Both pickups come once a run: after them there is nothing to look up each frame.
    const Role* runner = getRole();
    if (!team.runner(2) || !runner || teamPickupMark >= kSecondPickupDone) return;
    const float metres = GlobalData::getInstance()->pixelDistance / run_rules::kPointsPerMetre;
    const bool guided = engine::UserSettings::getInstance()->getBoolForKey(kTeamPickupGuideSetting, true);
    const float right = runner->getPositionX() + runner->getContentSize().width;
    // The guide setting counts as true until it is stored otherwise, and the first pickup then
    // comes at 1 metre instead of 500. A call that finds both distances reached with the mark
    // still 0 spawns both, since the stored 200 leaves the second test open.
    if (metres >= (guided ? kFirstPickupGuidedMetres : kFirstPickupMetres) && teamPickupMark < kFirstPickupDone) {
        createFlyMonsters(Monster::TeamPickup, {right, screenSize.height});
        teamPickupMark = kFirstPickupMark;
    }
    if (metres >= kSecondPickupMetres && teamPickupMark < kSecondPickupDone) {
        createFlyMonsters(Monster::TeamPickup, {right + kSecondPickupAhead, kSecondPickupY});
        teamPickupMark = kSecondPickupMark;
    }
}

void GameLayer::takeOver(int slot) {
    // The speed is read before the change of runner, so the new one is given the pace of the
    // outgoing one.
    team.takeOver(slot, runnerStart(), kRunnerZ, getScrollSpeed(), false);
}

void GameLayer::checkRunnerOut() {
    Role* runner = getRole();
    if (!runner || runner->getParent() != this) return;
    const Role::PState state = runner->getState();
    // A flying runner may be off the screen without dying, and a dead one must not be sent into
    // Dead again by the next check.
    if (state == Role::PState::Fly || state == Role::PState::Dead) return;
    // Adding the layer's x gives the runner's right edge on screen: 900 + 80 - 1000 is -20, so it
    // has been left behind. The pet carries only runners that fall, not these.
    if (runner->getPositionX() + runner->getContentSize().width + getPositionX() < 0) {
        runner->setRoleState(Role::PState::Dead, -1);
        return;
    }
    if (runner->getPositionY() + runner->getContentSize().height >= 0) return;
    Pet* pet = getPet();
    // True means here that the rescue can still be had; startPetCarry() sets it to false when it
    // begins.
    if (pet && pet->getIsReviveUsed())
        startPetCarry();
    else
        runner->setRoleState(Role::PState::Dead, -1);
}

// A death is answered by the first of these that applies: a reserve runner, a dash prop, the
// revive offer, the result. The first two return before gamePause(), so the run goes on without a
// stop.
void GameLayer::showRebornView() {
    if (const int next = team.nextInReserve()) {
        // Read before takeOver(), which makes another slot the current one; the HUD must dim the
        // head of the runner that died.
        const int deadSlot = team.currentSlot();
        team.takeOver(next, runnerStart(), kRunnerZ, getScrollSpeed(), true);
        if (GameUILayer* hud = GameScene::shareUILayer()) hud->dimRolesHead(deadSlot);
        TaskManger::getInstance()->checkTaskNum(1, -1, TaskManger::kMemberLost);
        return;
    }
    // The flag limits the dash to one death, and the 700 is preferred when both are owned.
    if (!deathDashUsed) {
        const int dash = ownedProps(kDeathDash700) > 0   ? kDeathDash700
                         : ownedProps(kDeathDash200) > 0 ? kDeathDash200
                                                         : 0;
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
    // The count is only read here: 0, 1 and 2 lead to an offer, 3 leads to the result.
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

// Pet and runner are used without a null test, so the caller must have checked both, as
// checkRunnerOut() does.
void GameLayer::startPetCarry() {
    Pet* pet = getPet();
    Role* runner = getRole();
    paused = true;
    petCarrying = true;
    pet->setIsReviveUsed(false);
    runner->runAction(
        engine::Sequence::create(engine::MoveTo::create(kCarryTime, engine::Vec2(runner->getPositionX(), kCarryHeight)),
                                 engine::CallFunc::create([this] { rebornOver(); })));
    pet->exeTheProp(Pet::PROPNUM::ReviveStart);
    // This callback feeds the pet its updates during the carry. rebornOver() removes it by the
    // same key.
    schedule([this](float dt) { updateSaveDownRole(dt); }, kCarryStepKey);
}

void GameLayer::updateSaveDownRole(float dt) {
    if (Pet* pet = getPet()) pet->update(dt);
}

// Runs when the lift's move ends and takes back what startPetCarry() set up: both flags and the
// scheduled step. The runner starts to fall from the height the move reached.
void GameLayer::rebornOver() {
    petCarrying = false;
    if (Role* runner = getRole()) runner->setRoleState(Role::PState::JumpDown, -1);
    if (Pet* pet = getPet()) pet->exeTheProp(Pet::PROPNUM::ReviveEnd);
    unschedule(kCarryStepKey);
    paused = false;
    generateBridges();
    removeMonsters(screenSize.width);
}
