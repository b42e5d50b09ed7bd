/*
 * Connects the engine's life-cycle calls to the game. Launch opens a surface if none exists, fits
 * the 960 x 640 design to the frame and runs the first scene. The background and foreground calls
 * stop and restart the animation and sound as a pair.
 */
#include "Main/GameApp.h"

#include "Scenes/Lobby/WelcomeScene.h"
#include "engine/app/Surface.h"
#include "engine/audio/AudioEngine.h"
#include "engine/notify/NotificationCenter.h"

namespace {

constexpr const char* kSurfaceTitle = "My Game";
constexpr const char* kGoingToBackground = "notification_game_resume";

}  // namespace

// A 960 x 640 frame compares 320 with 320 and keeps the width fixed; 1280 x 720 compares 360 with
// about 427 and keeps the height fixed.
engine::ResolutionPolicy GameApp::resolutionPolicyFor(const engine::Size& framePixels) {
    // Half the height below a third of the width: wider than 3:2.
    return framePixels.height / 2 < framePixels.width / 3 ? engine::ResolutionPolicy::FixedHeight
                                                          : engine::ResolutionPolicy::FixedWidth;
}

engine::Vec2 GameApp::designFrameOrigin() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // A window of 1136 x 640 points gives (88, 0); a side shorter than the design gives a negative
    // offset.
    return {(window.width - kDesignWidth) / 2, (window.height - kDesignHeight) / 2};
}

void GameApp::initGLContextAttrs() {
    engine::SurfaceAttributes attributes;
    attributes.red = attributes.green = attributes.blue = attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    setSurfaceAttributes(attributes);
}

bool GameApp::applicationDidFinishLaunching() {
    auto* director = engine::Director::getInstance();
    // A surface that is already current is kept. If opening one fails, launch ends with false
    // before any scene is made.
    if (!engine::Surface::getCurrent()) {
        engine::SurfaceOptions options;
        options.title = kSurfaceTitle;
        if (!engine::Surface::open(options)) return false;
    }
    engine::Size frame = director->getFrameSize();
    // Set before the scene is created, so that layout code reading the window size sees the
    // adapted one.
    director->setDesignResolutionSize({kDesignWidth, kDesignHeight}, resolutionPolicyFor(frame));
    director->setDisplayStats(false);
    director->setAnimationInterval(kFrameInterval);
    director->runWithScene(WelcomeScene::scene());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::NotificationCenter::getInstance()->postNotification(kGoingToBackground);
    auto* audio = engine::AudioEngine::getInstance();
    audio->pauseBackgroundMusic();
    audio->pauseAllEffects();
}

void GameApp::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    auto* audio = engine::AudioEngine::getInstance();
    audio->resumeBackgroundMusic();
    audio->resumeAllEffects();
}
