#pragma once

// A run scene whose game layer records the commands it gets (and can still carry
// them out), with the HUD built from the packaged layout; the game layer does not
// step, so a test moves the run's numbers itself.

#include <utility>
#include <vector>

#include "Actors/Role1.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Run/GameUILayer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "tests/support/RunWorldFixture.h"

/// A game layer without its load sequence that records every command.
class CommandRecorder : public GameLayer {
public:
    static CommandRecorder* create() { return engine::createObject<CommandRecorder>(); }
    bool init() override { return engine::Layer::init(); }

    void ClickedEvent(int command, int touchEvent) override {
        commands.emplace_back(command, touchEvent);
        if (carryOut) GameLayer::ClickedEvent(command, touchEvent);
    }

    std::vector<std::pair<int, int>> commands;  ///< (command, touch event) in order of arrival
    bool carryOut = false;                      ///< also run the real dispatcher
};

/// A runner whose held slide and state a test can see.
class RunnerProbe : public Role1 {
public:
    using Role::slideHeld;
    static RunnerProbe* create() { return engine::createObject<RunnerProbe>(); }
};

/// The run scene with its layers reachable.
class HudRunScene : public GameScene {
public:
    using GameScene::gameLayer;
    using GameScene::hudLayer;
    static HudRunScene* create() { return engine::createObject<HudRunScene>(); }
};

class HudFixture : public RunWorldFixture {
protected:
    void SetUp() override {
        RunWorldFixture::SetUp();
        // Past the tutorial unless a test says otherwise.
        state()->guideStep = 100;
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("pictures/RolePhotos.plist");
    }

    /// Runs a run scene with the stored switches as given and puts a recorder in place of its game layer.
    void startRun(bool reverse = false, bool hideButtons = false) {
        settings()->setBoolForKey("b_reverse_on", reverse);
        settings()->setBoolForKey("b_showbutton_on", hideButtons);
        run = HudRunScene::create();
        ASSERT_NE(run, nullptr);
        runScene(run);
        hud = run->hudLayer;
        ASSERT_NE(hud, nullptr);
        run->gameLayer->removeFromParent();
        layer = CommandRecorder::create();
        run->addChild(layer, 0);
        run->gameLayer = layer;
        layer->listenForCommands();
        stepFrames(1);  // the replaced game layer is gone
    }

    /// A running runner as the layer's current runner (at z 2, where the layer keeps it).
    RunnerProbe* addRunner() {
        RunnerProbe* runner = RunnerProbe::create();
        layer->setTeam({runner, nullptr, nullptr});
        runner->setRoleState(Role::PState::Running, 0);
        return runner;
    }

    engine::EventDispatcher& input() { return *director().getEventDispatcher(); }

    /// World position of a HUD button's centre.
    static engine::Vec2 centreOf(const engine::ui::Button* button) {
        const engine::Size size = button->getContentSize();
        return button->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    HudRunScene* run = nullptr;
    GameUILayer* hud = nullptr;
    CommandRecorder* layer = nullptr;
};
