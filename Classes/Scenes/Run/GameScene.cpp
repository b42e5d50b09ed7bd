#include "Scenes/Run/GameScene.h"

#include "Data/GlobalData.h"
#include "Scenes/Run/BackgroundLayer.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameUILayer.h"
#include "engine/base/Log.h"

namespace {

constexpr int kBackgroundZ = -125;
constexpr int kGameLayerZ = 0;
constexpr int kHudZ = 125;

GameScene* liveScene = nullptr;

}  // namespace

GameScene* GameScene::create() {
    return engine::createObject<GameScene>();
}

GameScene::GameScene() {
    engine::log("gameScene");
}

GameScene::~GameScene() {
    leaveStage();
}

void GameScene::leaveStage() {
    if (liveScene == this) liveScene = nullptr;
    GlobalData* state = GlobalData::getInstance();
    if (state->liveRun == this) state->liveRun = nullptr;
}

void GameScene::endRelife(int kind) {
    if (gameLayer) gameLayer->endRelife(kind);
}

bool GameScene::init() {
    if (!Scene::init()) return false;
    liveScene = this;
    GlobalData::getInstance()->liveRun = this;
    // The game layer's load sequence reads the HUD, so the HUD comes first.
    GameUILayer* hud = GameUILayer::create();
    if (!hud) return false;
    addChild(hud, kHudZ);
    hudLayer = hud;
    BackgroundLayer* background = BackgroundLayer::create();
    if (!background) return false;
    addChild(background, kBackgroundZ);
    backgroundLayer = background;
    GameLayer* layer = GameLayer::create();
    if (!layer) return false;
    layer->listenForCommands();
    addChild(layer, kGameLayerZ);
    gameLayer = layer;
    return true;
}

void GameScene::onExit() {
    Scene::onExit();
    // A replaced run is over: late callers (offer grants, delayed calls) must not reach it.
    leaveStage();
}

GameScene* GameScene::shareGameScene() {
    return liveScene;
}

GameLayer* GameScene::shareGameLayer() {
    return liveScene ? liveScene->gameLayer : nullptr;
}

// The run world's own lookup of the live world: the live run scene's, known here.
RunWorld* RunWorld::live() {
    return GameScene::shareGameLayer();
}

GameUILayer* GameScene::shareUILayer() {
    return liveScene ? liveScene->hudLayer : nullptr;
}

BackgroundLayer* GameScene::shareBackgroundLayer() {
    return liveScene ? liveScene->backgroundLayer : nullptr;
}
