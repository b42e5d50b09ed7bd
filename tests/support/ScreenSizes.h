#pragma once

// The screens the game is tried on: its design size, a wide one (1920 x 1080: the
// height fixed, 1137.8 x 640 points visible) and a tall one (1024 x 768: the width
// fixed, 960 x 720 points visible), each adapted by the game's own rule.

#include <string>

#include "Main/GameApp.h"
#include "engine/scene/Director.h"

struct ScreenSize {
    int width, height;  // pixels
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
    engine::ResolutionPolicy policy() const { return GameApp::resolutionPolicyFor({float(width), float(height)}); }
};

inline constexpr ScreenSize kScreenSizes[] = {{960, 640}, {1920, 1080}, {1024, 768}};

/// Sets the director's frame and design resolution as the game does at launch (without
/// a renderer); the fixture's director reset puts the default back.
inline void useScreen(const ScreenSize& screen) {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize({float(screen.width), float(screen.height)});
    director->setDesignResolutionSize({GameApp::kDesignWidth, GameApp::kDesignHeight}, screen.policy());
}
