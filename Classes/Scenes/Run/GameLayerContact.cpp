// What the runner's and the pet's contacts ask of the run world: a giant's kick, the
// pet's bullet save, the pet's fly stars, the bonus gate's reward and the bonus bar.
#include <algorithm>

#include "Actors/Monster.h"
#include "Actors/Pet.h"
#include "Actors/Role.h"
#include "Data/GlobalData.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Run/GameUILayer.h"
#include "Services/RandomSource.h"
#include "engine/actions/Actions.h"

namespace {

constexpr int kMostKickCoins = 5;  // bouncing gold coins from a monster kicked in the bonus map

// A knocked-off actor's flight: a spin and a throw to the right and to 0.3..0.8 screen heights.
constexpr float kThrowTime = 0.8f;      // seconds
constexpr float kThrowTurn = 1080;      // degrees
constexpr float kThrowSpeedShare = 48;  // frames of the runner's speed added to the throw
constexpr float kThrowExtraX = 500;     // points
constexpr float kThrowLowestShare = 0.3f;
constexpr int kThrowHeightSteps = 6;  // tenths of the screen height above the lowest

// The bonus gate's reward.
constexpr int kGateCoinValue = 15;
constexpr double kGateShare = 0.2;
constexpr int kGateLeastBonus = 1;

}  // namespace

void GameLayer::kickMonster(Monster* monster, float speed) {
    throwOff(monster, speed, &GameLayer::kickMonsterCallBack);
}

void GameLayer::kickMonsterCallBack(engine::Node* node) {
    if (!node) return;
    if (roleIsinBonusMap()) {
        const long coins = RandomSource::next() % kMostKickCoins + 1;
        for (long i = 0; i < coins; ++i) createFlyMonsters(Monster::BounceGold, node->getPosition());
    }
    cacheMonsters(node);
}

bool GameLayer::saveRoleFromBullt(Monster* bullet) {
    if (Pet* pet = getPet()) pet->exeTheProp(Pet::PROPNUM::SaveStart);
    if (bullet) throwOff(bullet, static_cast<float>(getScrollSpeed()), &GameLayer::bulltDeleteCallBack);
    return true;
}

void GameLayer::throwOff(Monster* actor, float speed, void (GameLayer::*land)(engine::Node*)) {
    const float targetY =
        screenSize.height * (kThrowLowestShare + static_cast<float>(RandomSource::next() % kThrowHeightSteps) / 10);
    const engine::Vec2 throwBy(speed * kThrowSpeedShare + kThrowExtraX, targetY - actor->getPositionY());
    // The layer is asked at the end of the flight, when the one that threw may be gone.
    auto landing = engine::CallFuncN::create([land](engine::Node* node) {
        if (auto* owner = dynamic_cast<GameLayer*>(node->getParent())) {
            (owner->*land)(node);
        } else {
            node->removeFromParentAndCleanup(true);
        }
    });
    actor->runAction(engine::Sequence::create(engine::Spawn::create(engine::RotateBy::create(kThrowTime, kThrowTurn),
                                                                    engine::MoveBy::create(kThrowTime, throwBy)),
                                              landing));
}

void GameLayer::bulltDeleteCallBack(engine::Node* node) {
    cacheMonsters(node);
    if (Pet* pet = getPet()) pet->exeTheProp(Pet::PROPNUM::SaveEnd);
}

void GameLayer::getFlyStarForPet(Pet* pet) {
    Role* runner = getRole();
    if (pet && runner) runner->collectPropsIn(pet->getBoundingBox(), Monster::FlyStar);
}

void GameLayer::showBonus(const int& coins) {
    const int bonus = std::max(kGateLeastBonus, static_cast<int>(coins * kGateCoinValue * kGateShare));
    GlobalData* state = GlobalData::getInstance();
    state->runScore = static_cast<float>(state->runScore + bonus);
    if (GameUILayer* hud = GameScene::shareUILayer()) hud->setBonusValue(bonus);
}

void GameLayer::showBonusProgress(int percent) {
    if (GameUILayer* hud = GameScene::shareUILayer()) hud->updateBnousProgress(percent);
}

void GameLayer::showEarlyBonusMark(bool shown) {
    if (GameUILayer* hud = GameScene::shareUILayer()) hud->setUpdateImageVisible(shown);
}
