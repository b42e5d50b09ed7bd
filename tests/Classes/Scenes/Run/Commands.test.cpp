/*
 * Checks what touch commands, key releases and the background notification do to a run.
 * ClickedEvent takes a command and a touch event; pausing sets a flag, pauses the layer node and
 * is passed on to the runner, the listed actors and, in boss mode, the boss, while the HUD keeps
 * going. The first group works on a layer that records its commands, the second on the scene built
 * by GameScene. Several tables run on one layer, so their cases either set the pause state first
 * or resume at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "Actors/Boss.h"
#include "Actors/StaticMonster.h"
#include "Scenes/Run/GameBonus.h"
#include "Scenes/Shop/PopLayer.h"
#include "engine/input/KeyCode.h"
#include "engine/notify/NotificationCenter.h"
#include "tests/support/HudFixture.h"

namespace {

class Commands : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        startRun();
        // The tests read the effects of commands as well as the recorded list, so the recording
        // layer has to carry them out too.
        layer->carryOut = true;
    }

    /// Tutorial pause prompts on the running scene, at z 125.
    int guidePausePrompts() {
        int prompts = 0;
        for (engine::Node* child : director().getRunningScene()->getChildren()) {
            // The cast gives null for children of other kinds, so the pointer has to be tested
            // before the kind and z order are read.
            auto* pop = dynamic_cast<PopLayer*>(child);
            if (pop && pop->getKind() == PopKind::GuidePause && pop->getLocalZOrder() == 125) ++prompts;
        }
        return prompts;
    }

    StaticMonster* addActor(CommandRecorder::ActorList& list) {
        StaticMonster* actor = StaticMonster::create(Monster::Gold);
        layer->addChild(actor, 1);
        // The actor is put both on the layer and in the given list; the pause test uses the list
        // to tell actors of different groups apart.
        list.push_back(actor);
        return actor;
    }
};

TEST_F(Commands, EveryCommandWithEveryTouchEvent) {
    struct Case {
        int command;
        int event;
        bool pausedBefore;
        bool pausedAfter;  // the flag and the layer node alike
    };
    // Events 0, 2 and 3 are press, release and cancel. Pause starts from a running layer and
    // revive and resume from a paused one, so that an event which wrongly acted would show.
    // Command 3 is tried from both states for the same reason.
    const Case cases[] = {
        // Slide and jump never touch the pause.
        {0, 0, false, false},
        {0, 1, false, false},
        {0, 2, false, false},
        {0, 3, false, false},
        {1, 0, false, false},
        {1, 1, false, false},
        {1, 2, false, false},
        {1, 3, false, false},
        // Pause acts on the release only.
        {2, 0, false, false},
        {2, 1, false, false},
        {2, 2, false, true},
        {2, 3, false, false},
        // Revive and resume act on the release only.
        {4, 0, true, true},
        {4, 1, true, true},
        {4, 2, true, false},
        {4, 3, true, true},
        {5, 0, true, true},
        {5, 1, true, true},
        {5, 2, true, false},
        {5, 3, true, true},
        // 3 and anything else are no commands.
        {3, 2, false, false},
        {3, 2, true, true},
        {6, 2, true, true},
        {-1, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("command " + std::to_string(c.command) + ", event " + std::to_string(c.event) +
                     (c.pausedBefore ? ", paused" : ""));
        // Every case sets the flag and the node's own pause itself, so the order of the cases does
        // not matter. They are two separate states, and the checks below read both.
        layer->setRunPaused(c.pausedBefore);
        if (c.pausedBefore)
            layer->pause();
        else
            layer->resume();
        layer->ClickedEvent(c.command, c.event);
        EXPECT_EQ(layer->isRunPaused(), c.pausedAfter);
        EXPECT_EQ(layer->isPaused(), c.pausedAfter);
    }
}

TEST_F(Commands, SlideAndJumpReachTheRunnerOnPressAndRelease) {
    RunnerProbe* runner = addRunner();
    struct Case {
        int command;
        int event;
        bool slideHeld;
        Role::PState state;
    };
    // The order matters, as all rows use one runner. The press in the second row sets slideHeld,
    // the cancel has to leave it set, and the release clears it. The jump press comes last because
    // it changes the state the earlier rows expect.
    const Case cases[] = {
        {GameLayer::kClickSlide, 1, false, Role::PState::Running},
        {GameLayer::kClickSlide, 0, true, Role::PState::Running},
        {GameLayer::kClickSlide, 3, true, Role::PState::Running},  // cancelled changes nothing
        {GameLayer::kClickSlide, 2, false, Role::PState::Running},
        {GameLayer::kClickJump, 1, false, Role::PState::Running},
        {GameLayer::kClickJump, 3, false, Role::PState::Running},
        {GameLayer::kClickJump, 0, false, Role::PState::JumpUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("command " + std::to_string(c.command) + ", event " + std::to_string(c.event));
        layer->ClickedEvent(c.command, c.event);
        EXPECT_EQ(runner->slideHeld, c.slideHeld);
        EXPECT_EQ(runner->getState(), c.state);
    }
}

TEST_F(Commands, PauseAndResumeReachTheRunner) {
    RunnerProbe* runner = addRunner();
    layer->ClickedEvent(GameLayer::kClickPause, 2);
    // The runner has its own pause state, so checking the layer's flag would not show that the
    // command got this far.
    EXPECT_TRUE(runner->isPaused());
    layer->ClickedEvent(GameLayer::kClickResume, 2);
    EXPECT_FALSE(runner->isPaused());
}

TEST_F(Commands, PauseOpensTheTutorialsPromptBeforeStepTwo) {
    struct Case {
        int guideStep;
        int prompts;
    };
    // Steps 0 and 1 open one prompt each; from 2 on, the run pauses without one.
    const Case cases[] = {{0, 1}, {1, 1}, {2, 0}, {100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guideStep);
        state()->guideStep = c.guideStep;
        layer->ClickedEvent(GameLayer::kClickPause, 2);
        EXPECT_TRUE(layer->isRunPaused());
        EXPECT_EQ(guidePausePrompts(), c.prompts);
        // Walks a copy of the children, because removing a prompt changes the scene's own list
        // during the loop.
        for (engine::Node* child : std::vector<engine::Node*>(director().getRunningScene()->getChildren())) {
            if (dynamic_cast<PopLayer*>(child)) child->removeFromParent();
        }
        // The next case needs a running run to pause.
        layer->ClickedEvent(GameLayer::kClickResume, 2);
    }
}

TEST_F(Commands, BackgroundAndKeysPauseOnlyARunningRun) {
    state()->guideStep = 0;  // the prompt shows each pause that happened
    struct Case {
        const char* sender;
        // A plain function pointer is enough, since none of the lambdas below captures anything.
        void (*send)(engine::EventDispatcher&);
    };
    const Case cases[] = {
        {"background",
         [](engine::EventDispatcher&) {
             // Despite its name, this notification pauses the run.
             engine::NotificationCenter::getInstance()->postNotification("notification_game_resume");
         }},
        {"back key", [](engine::EventDispatcher& in) { in.keyReleased(engine::KeyCode::Back); }},
        {"other key", [](engine::EventDispatcher& in) { in.keyReleased(engine::KeyCode::A); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sender);
        // Commands recorded for the sender before, including its resume, must not count for this
        // one.
        layer->commands.clear();
        c.send(input());
        EXPECT_TRUE(layer->isRunPaused());
        EXPECT_EQ(guidePausePrompts(), 1);
        // The second send meets a paused run. It must open no second prompt and, as the expected
        // list shows, issue no second command.
        c.send(input());
        EXPECT_EQ(guidePausePrompts(), 1) << "already paused: nothing";
        // One pause command with the release event is expected for both sends together, so the
        // senders go through the same command as the pause button.
        const std::vector<std::pair<int, int>> expected = {{GameLayer::kClickPause, 2}};
        EXPECT_EQ(layer->commands, expected);
        for (engine::Node* child : std::vector<engine::Node*>(director().getRunningScene()->getChildren())) {
            if (dynamic_cast<PopLayer*>(child)) child->removeFromParent();
        }
        layer->ClickedEvent(GameLayer::kClickResume, 2);
    }
}

TEST_F(Commands, PauseReachesTheListedActorsAndTheBossButNotTheBlocks) {
    StaticMonster* hazard = addActor(layer->getMonstersList());
    StaticMonster* pickup = addActor(layer->getPropsList());
    StaticMonster* block = StaticMonster::create(Monster::Block1);
    layer->addChild(block, 1);
    StaticMonster* boss = StaticMonster::create(Monster::Gold);  // stands in for the boss at tag 100
    // This actor is in none of the lists, so the tag is the only thing that marks it as the boss.
    layer->addChild(boss, 2, Boss::kLayerTag);

    struct Case {
        RunMode mode;
        bool bossPaused;
    };
    // The same actor with the boss's tag stays running in normal mode and is paused in boss mode,
    // so the mode decides and not the tag alone.
    for (const Case& c : {Case{RunMode::Normal, false}, Case{RunMode::Boss, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        putInRunMode(layer, c.mode);
        layer->ClickedEvent(GameLayer::kClickPause, 2);
        EXPECT_TRUE(hazard->isMonsterPaused());
        EXPECT_TRUE(pickup->isMonsterPaused());
        EXPECT_FALSE(block->isMonsterPaused());
        EXPECT_EQ(boss->isMonsterPaused(), c.bossPaused);
        EXPECT_FALSE(hud->isPaused()) << "the HUD keeps going";
        // Resuming has to release all of them again, which also gives the second mode a clean
        // start.
        layer->ClickedEvent(GameLayer::kClickResume, 2);
        EXPECT_FALSE(hazard->isMonsterPaused());
        EXPECT_FALSE(pickup->isMonsterPaused());
        EXPECT_FALSE(boss->isMonsterPaused());
    }
}

TEST_F(Commands, WhilePausedTheLayersTimedWorkWaitsAndTheHudsGoesOn) {
    int layerCalls = 0;
    // With no delay the call is due on the next frame, so only the pause can hold it back.
    layer->scheduleOnce([&layerCalls](float) { ++layerCalls; }, 0, "probe");
    hud->setBonusValue(3);
    layer->ClickedEvent(GameLayer::kClickPause, 2);
    // Taken after the pause, so that any movement measured below happened while the run was
    // paused.
    const float toastX = dynamic_cast<GameBonus*>(hud->getChildByTag(GameUILayer::kBonusToastTag))->getPositionX();
    stepFrames(3);
    EXPECT_EQ(layerCalls, 0);
    EXPECT_GT(dynamic_cast<GameBonus*>(hud->getChildByTag(GameUILayer::kBonusToastTag))->getPositionX(), toastX);

    // The ways back still work on a paused run.
    layer->ClickedEvent(GameLayer::kClickRevive, 2);
    EXPECT_FALSE(layer->isRunPaused());
    stepFrames(1);
    EXPECT_EQ(layerCalls, 1);
}

}  // namespace

/// The live run scene wires the commands itself.
class RunSceneCommands : public HudFixture {};

TEST_F(RunSceneCommands, GoingToTheBackgroundPausesTheLiveRun) {
    runScene(GameScene::create());
    GameLayer* live = GameScene::shareGameLayer();
    ASSERT_NE(live, nullptr);
    ASSERT_NE(GameScene::shareUILayer(), nullptr);
    EXPECT_EQ(GameScene::shareUILayer()->getLocalZOrder(), 125);
    // The world scrolls by moving the layer left, so an unchanged x means it stands still and a
    // smaller one, after resuming, that it moves again.
    const float x = live->getPositionX();
    engine::NotificationCenter::getInstance()->postNotification("notification_game_resume");
    EXPECT_TRUE(live->isRunPaused());
    stepFrames(3);
    EXPECT_EQ(live->getPositionX(), x) << "the world stands still";
    live->ClickedEvent(GameLayer::kClickResume, 2);
    stepFrames(1);
    EXPECT_LT(live->getPositionX(), x);

    // A layer still held after its run left the stage pauses nothing and opens nothing.
    state()->guideStep = 0;
    // The reference keeps the layer alive after its scene has gone. The tutorial step was set to 0
    // so that a pause would also open a prompt, which the child count of the new scene would
    // reveal.
    const engine::RefPtr<GameLayer> kept(live);
    engine::Scene* next = runEmptyScene();
    stepFrames(1);
    engine::NotificationCenter::getInstance()->postNotification("notification_game_resume");
    EXPECT_FALSE(kept->isRunPaused());
    EXPECT_EQ(next->getChildrenCount(), 0u);
}

TEST_F(RunSceneCommands, TutorialReplayStartsAgainFromTheFirstTutorialMap) {
    state()->guideStep = 0;
    db()->setSelectRoleByIndex(0, 110001);
    runScene(GameScene::create());
    GameLayer* live = GameScene::shareGameLayer();
    GameUILayer* hud = GameScene::shareUILayer();
    ASSERT_NE(live, nullptr);
    ASSERT_NE(hud, nullptr);
    Role* runner = live->getRole();
    ASSERT_NE(runner, nullptr);
    // Lets the run get under way, so that the restart has a moved layer to put back.
    stepFrames(30);
    // From here to the runner's new position, each value is set away from its starting state, so
    // the checks after the restart cannot pass by chance.
    live->setScrollStop(true);
    hud->setDistanceFrozen(true);
    live->ClickedEvent(GameLayer::kClickPause, 2);
    state()->pixelDistance = 5000;
    state()->runScore = 70;
    // Kept only to compare addresses later; it is not read through after the restart.
    const engine::Node* oldFlag = hud->getChildByTag(GameUILayer::kFinishFlagTag);
    runner->setPosition(10, 10);

    state()->guideStep = 1;  // set by the replay button
    live->restartGuide();
    EXPECT_EQ(live->getRunMode(), RunMode::Tutorial);
    EXPECT_EQ(live->getPositionX(), 0);
    // Exactly one map may be left: those laid before the restart have to go, or the first tutorial
    // map would share the course with them.
    ASSERT_EQ(live->getLaidMaps().size(), 1u);
    EXPECT_EQ(live->getLaidMaps()[0]->getFileName(), "Maps/learn1.tmx");
    EXPECT_EQ(live->getLaidMaps()[0]->getPositionX(), 0) << "at the layer's origin";
    EXPECT_FALSE(live->isRunPaused());
    EXPECT_FALSE(live->isPaused());
    EXPECT_FALSE(live->isScrollStopped());
    EXPECT_FALSE(hud->isDistanceFrozen());
    EXPECT_EQ(state()->pixelDistance, 0);
    EXPECT_EQ(state()->runScore, 0);
    // The runner goes back to a fifth of the window's width, for example x 200 in a window 1000
    // wide, and not to the 10, 10 set above.
    EXPECT_EQ(runner->getPosition(), engine::Vec2(0.2f * director().getWinSize().width, 300));
    EXPECT_EQ(hud->getInputGate(), HudInput::None);
    int flags = 0;
    // Each comparison adds 1 or 0, so this counts the flags. A count of one means the new flag
    // replaced the old one and was not added beside it.
    for (engine::Node* child : hud->getChildren()) flags += child->getTag() == GameUILayer::kFinishFlagTag;
    EXPECT_EQ(flags, 1);
    EXPECT_NE(hud->getChildByTag(GameUILayer::kFinishFlagTag), oldFlag) << "a fresh finish flag";

    // A bonus map reached in the replay hands back to the tutorial course.
    live->levelBnousMap();
    // The mode must still be Tutorial after the bonus map, so the restart has to set up the course
    // behind the mode too, not just the first map.
    EXPECT_EQ(live->getRunMode(), RunMode::Tutorial);
}
