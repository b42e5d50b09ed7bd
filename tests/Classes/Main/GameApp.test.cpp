/*
 * Runs the application object through its life on a headless surface: choice of the resolution
 * policy, launch, background and return, and the way from the title to the lobby. launchOn opens
 * the surface, launches the app and steps one frame. After that the tests send touches and keys
 * through the director's dispatcher and step frames to let scenes change. Results are read from
 * the shared director, game state, silent audio log and platform bridge, so tests clear or reset
 * these where earlier steps would show.
 */
#include "Main/GameApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Data/GlobalData.h"
#include "Data/GuideStep.h"
#include "Main/AppEntry.h"
#include "Scenes/Lobby/GiftLayer.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Lobby/WelcomeScene.h"
#include "engine/app/Surface.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioLog.h"
#include "engine/input/EventDispatcher.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/storage/UserSettings.h"
#include "tests/support/ServicesFixture.h"

namespace {

using engine::AudioOp;
using engine::ResolutionPolicy;

TEST(GameAppPolicy, WiderThanThreeToTwoKeepsTheHeight) {
    struct Case {
        float width, height;
        ResolutionPolicy policy;
    };
    // The border is a ratio of exactly 1.5, which still keeps the width: 1440 by 960 does, and
    // 1441 by 960, just above it, keeps the height.
    const Case cases[] = {
        {1920, 1080, ResolutionPolicy::FixedHeight}, {1024, 768, ResolutionPolicy::FixedWidth},
        {1440, 960, ResolutionPolicy::FixedWidth},   {1441, 960, ResolutionPolicy::FixedHeight},
        {960, 640, ResolutionPolicy::FixedWidth},    {2400, 1080, ResolutionPolicy::FixedHeight},
        {768, 1024, ResolutionPolicy::FixedWidth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(GameApp::resolutionPolicyFor({c.width, c.height}), c.policy);
    }
}

class GameAppLife : public ServicesFixture {
protected:
    void TearDown() override {
        // The observer is registered under this fixture and its callback holds a reference to a
        // local of the test, so it must go before either is used again.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        engine::Surface::close();
        ServicesFixture::TearDown();
    }
    // A failed ASSERT in here ends only this function and not the calling test, which then runs on
    // with the failure recorded.
    void launchOn(int width, int height) {
        engine::SurfaceOptions options;
        options.width = width;
        options.height = height;
        options.headless = true;
        ASSERT_NE(engine::Surface::open(options), nullptr);
        app.initGLContextAttrs();
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        stepFrames(1);
    }
    GameApp app;
};

TEST_F(GameAppLife, LaunchOpensTheTitleAtTheDesignResolution) {
    struct Case {
        int width, height;
        float visibleWidth, visibleHeight;
    };
    // The wide screen keeps the height of 640 and shows 640 * 1920 / 1080, about 1137.8, across.
    // The 4:3 screen keeps the width of 960 and shows 960 * 768 / 1024 = 720 in height.
    const Case cases[] = {{1920, 1080, 960.0f * 1920 / 1080 * 640 / 960, 640}, {1024, 768, 960, 720}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The same app is launched twice in this test, so the director is reset to keep the first
        // launch out of the second.
        director().reset();
        launchOn(c.width, c.height);
        engine::Size visible = director().getWinSize();
        EXPECT_NEAR(visible.width, c.visibleWidth, 0.5f);
        EXPECT_NEAR(visible.height, c.visibleHeight, 0.5f);
        EXPECT_FALSE(director().isDisplayStats());
        EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60);
        engine::Scene* running = director().getRunningScene();
        ASSERT_NE(running, nullptr);
        ASSERT_EQ(running->getChildrenCount(), 1u);
        // The title is the single child of the running scene and not the scene itself.
        EXPECT_NE(dynamic_cast<WelcomeScene*>(running->getChildren()[0]), nullptr);
        engine::Surface::close();
    }
    const engine::SurfaceAttributes& attributes = engine::Application::getSurfaceAttributes();
    EXPECT_EQ(attributes.alpha, 8);
    EXPECT_EQ(attributes.depth, 24);
    EXPECT_EQ(attributes.stencil, 8);
}

TEST_F(GameAppLife, BackgroundQuietsAndForegroundResumes) {
    launchOn(960, 640);
    int posts = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, "notification_game_resume", [&posts] { ++posts; });
    auto* audio = engine::AudioEngine::getInstance();
    engine::SilentAudioLog* log = audio->getSilentLog();
    ASSERT_NE(log, nullptr);
    // Launching may already have logged audio calls, and the exact comparison below allows only
    // those made by going to the background.
    log->clear();

    app.applicationDidEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(posts, 1);
    std::vector<AudioOp> ops;
    for (const auto& call : log->getCalls()) ops.push_back(call.op);
    // The order counts as well: music first, then effects.
    EXPECT_EQ(ops, (std::vector<AudioOp>{AudioOp::PauseMusic, AudioOp::PauseAllEffects}));

    log->clear();
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    // The notification is posted on the way into the background. Coming back must not post it a
    // second time.
    EXPECT_EQ(posts, 1);
    ops.clear();
    for (const auto& call : log->getCalls()) ops.push_back(call.op);
    EXPECT_EQ(ops, (std::vector<AudioOp>{AudioOp::ResumeMusic, AudioOp::ResumeAllEffects}));
}

TEST_F(GameAppLife, TitleTapLeadsToTheLobby) {
    launchOn(960, 640);
    stepFrames(40);  // the title takes taps once its cover's entrance has played
    // This is the middle of the 960 by 640 screen.
    director().getEventDispatcher()->touchBegan(1, {480, 320});
    director().getEventDispatcher()->touchEnded(1, {480, 320});
    stepFrames(2);
    EXPECT_TRUE(state()->cameFromTitle);
    EXPECT_NE(state()->liveReadyScene, nullptr);
}

TEST_F(GameAppLife, TheBackKeyAsksToLeaveTheGameOnTheTitleAndOnTheLobbyWithNothingOverIt) {
    launchOn(960, 640);
    director().getEventDispatcher()->keyReleased(engine::KeyCode::Back);
    EXPECT_EQ(bridge().exitRequests, 1) << "on the title, during its entrance too";
    state()->guideStep = GuideStep::Finished;
    // The finished guide is set both in the running state and in the stored settings, so neither
    // says that it is still going on.
    engine::UserSettings::getInstance()->setIntegerForKey(GlobalData::kGuideStepSetting, GuideStep::Finished);
    stepFrames(40);
    director().getEventDispatcher()->touchBegan(1, {480, 320});
    director().getEventDispatcher()->touchEnded(1, {480, 320});
    stepFrames(2);
    ReadyScene* lobby = dynamic_cast<ReadyScene*>(state()->liveReadyScene);
    ASSERT_NE(lobby, nullptr);
    // The day's login gift greets a player coming in from the title: it keeps the key.
    GiftLayer* gift = nullptr;
    // Only direct children of the lobby are searched, and the first gift layer found is kept.
    for (engine::Node* child : lobby->getChildren())
        if (!gift) gift = dynamic_cast<GiftLayer*>(child);
    ASSERT_NE(gift, nullptr);
    director().getEventDispatcher()->keyReleased(engine::KeyCode::Back);
    // The count stays at 1, because the key went to the gift and not to the lobby below it.
    EXPECT_EQ(bridge().exitRequests, 1);
    // With the gift gone nothing lies over the lobby, so the next back key asks to leave.
    gift->removeFromParent();
    director().getEventDispatcher()->keyReleased(engine::KeyCode::Back);
    EXPECT_EQ(bridge().exitRequests, 2);
}

TEST(GameEntry, CreatesTheGameApplication) {
    // The unique_ptr takes over the created application and deletes it when the test ends.
    std::unique_ptr<engine::Application> app(createGameApplication());
    EXPECT_NE(dynamic_cast<GameApp*>(app.get()), nullptr);
}

}  // namespace
