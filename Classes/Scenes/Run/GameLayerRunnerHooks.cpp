// What the runner asks of the run world when a dash ends or a boss-map runner dies.
#include "Actors/Boss.h"
#include "Actors/Role.h"
#include "Data/GlobalData.h"
#include "Data/TaskManger.h"
#include "Scenes/Run/BackgroundLayer.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "engine/actions/Actions.h"

namespace {

constexpr int kBonusBackground = 4;
constexpr int kBossRollPause = 500;  // metres added to the last roll when the boss map ends
constexpr int kTaskKeyBonusMap = 1;
constexpr float kShakeHeight = 10;  // points
constexpr float kShakeTime = 0.1f;  // seconds each way

}  // namespace

void GameLayer::enterBnousMap() {
    runPhases.bonusEntered();
    clearNowMap();
    GlobalData::getInstance()->bonusProgress = 0;
    showBonusProgress(0);
    courseEnd = -getPositionX();
    coursePlan.beginSpecialCourse();
    if (BackgroundLayer* background = GameScene::shareBackgroundLayer()) {
        background->createBackgroundMap(kBonusBackground);
    }
    // A runner who is a giant already (the invincible prop, or a dash ending inside the
    // bonus map) neither grows again nor starts a second shake.
    if (Role* runner = getRole(); runner && !runner->roleIsInbInvincible()) {
        runner->becomeGiant(true);
        shakeWorld();
    }
    TaskManger::getInstance()->checkTaskNum(1, kTaskKeyBonusMap, TaskManger::kSpecialMap);
}

void GameLayer::shakeWorld() {
    stopActionByTag(kShakeActionTag);
    setPositionY(0);
    engine::Action* shake = engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kShakeTime, engine::Vec2(0, kShakeHeight)),
                                 engine::MoveBy::create(kShakeTime, engine::Vec2(0, -kShakeHeight))));
    shake->setTag(kShakeActionTag);
    runAction(shake);
}

void GameLayer::levelBossMap() {
    flash();
    if (engine::Node* boss = getChildByTag(Boss::kLayerTag)) boss->removeFromParentAndCleanup(true);
    runPhases.bossMapLeft();
    clearNowMap();
    courseEnd = -getPositionX();
    coursePlan.beginSpecialCourse();
    bossRoll.pauseFor(GlobalData::getInstance()->runDistance, kBossRollPause);
    if (BackgroundLayer* background = GameScene::shareBackgroundLayer())
        background->createBackgroundMap(coursePlan.getTheme());
    dashOntoFreshCourse();
}
