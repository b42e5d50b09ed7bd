// What the runner asks of the run world when a dash ends or a boss-map runner dies.
#include "Data/GlobalData.h"
#include "Data/TaskManger.h"
#include "Scenes/BackgroundLayer.h"
#include "Scenes/GameLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/GameUILayer.h"
#include "engine/base/Log.h"

namespace {

constexpr int kBonusBackground = 4;
constexpr int kBossTag = 100;
constexpr int kBossRollPause = 500;  // metres added to the last roll when the boss map ends
constexpr int kTaskKeyBonusMap = 1;

}  // namespace

void GameLayer::enterBnousMap() {
    runMode = RunMode::Bonus;
    clearNowMap();
    GlobalData::getInstance()->bonusProgress = 0;
    if (GameUILayer* hud = GameScene::shareUILayer()) hud->updateBnousProgress(0);
    courseEnd = -getPositionX();
    specialMapCount = 0;
    if (BackgroundLayer* background = GameScene::shareBackgroundLayer()) {
        background->createBackgroundMap(kBonusBackground);
    }
    // The giant runner of the bonus course joins with the layer's team of runners.
    TaskManger::getInstance()->checkTaskNum(1, kTaskKeyBonusMap, TaskManger::kSpecialMap);
}

void GameLayer::levelBossMap() {
    if (engine::Node* boss = getChildByTag(kBossTag)) boss->removeFromParentAndCleanup(true);
    runMode = RunMode::Normal;
    bossWarning = false;
    clearNowMap();
    courseEnd = -getPositionX();
    specialMapCount = 0;
    lastBossRoll = GlobalData::getInstance()->runDistance + kBossRollPause;
    if (BackgroundLayer* background = GameScene::shareBackgroundLayer()) background->createBackgroundMap(runTheme);
    // The runner's dash over the fresh course joins with the layer's team of runners.
}
