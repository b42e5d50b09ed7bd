#pragma once

#include "Data/LiveRun.h"
#include "engine/scene/Scene.h"

class BackgroundLayer;
class GameLayer;
class GameUILayer;

/// The run scene: the background (z -125), the game layer (z 0) and the HUD (z 125). Run code and
/// offer grants reach the live run only through its static accessors, which give
/// null while no run exists: before the first run, and once the run scene has left
/// the stage or is gone.
class GameScene : public engine::Scene, public LiveRun {
public:
    /// Null when the scene or one of its layers cannot be made.
    static GameScene* create();
    /// Creates the layers; the game layer is reachable only once it has loaded.
    bool init() override;
    void onExit() override;

    /// The live run's scene, or null.
    static GameScene* shareGameScene();
    /// The live run's game layer, or null.
    static GameLayer* shareGameLayer();
    /// The live run's background, or null.
    static BackgroundLayer* shareBackgroundLayer();
    /// The live run's HUD, or null.
    static GameUILayer* shareUILayer();
    /// The offer grants' follow-up, handed to the game layer.
    void endRelife(int kind) override;

protected:
    GameScene();
    ~GameScene() override;
    /// The run is no longer live: its accessors and GlobalData::liveRun give null.
    void leaveStage();
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

    GameLayer* gameLayer = nullptr;              ///< child of the scene; set by the run world's init
    BackgroundLayer* backgroundLayer = nullptr;  ///< child of the scene
    GameUILayer* hudLayer = nullptr;             ///< child of the scene at z 125, made before the game layer
};
