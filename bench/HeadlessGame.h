#pragma once

// The game's own set-up, for the benchmarks that play its scenes: silent audio, the
// player's data in `dataFolder`, the packaged resources, and a surface at the design
// size (headless, or a window) with the director set as the game sets it.

#include <cstdlib>
#include <string>

#include "Main/GameApp.h"
#include "engine/app/Surface.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserSettings.h"

/// Null when the surface cannot be opened. A window needs a display (e.g. xvfb-run).
inline engine::Surface* openGame(const std::string& dataFolder, bool headless) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::UserSettings::setDataDirectory(dataFolder);
    engine::FileUtils::getInstance()->setResourceRoot(ANIMALRUN_SOURCE_DIR "/Resources");
    engine::SurfaceOptions options;
    options.headless = headless;
    options.width = static_cast<int>(GameApp::kDesignWidth);
    options.height = static_cast<int>(GameApp::kDesignHeight);
    engine::Surface* surface = engine::Surface::open(options);
    engine::Director* director = engine::Director::getInstance();
    director->setDesignResolutionSize({GameApp::kDesignWidth, GameApp::kDesignHeight},
                                      GameApp::resolutionPolicyFor(director->getFrameSize()));
    director->setAnimationInterval(GameApp::kFrameInterval);
    return surface;
}

/// Null when no headless surface can be opened.
inline engine::Surface* openHeadlessGame(const std::string& dataFolder) {
    return openGame(dataFolder, true);
}
