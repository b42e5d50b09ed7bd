#pragma once

#include "engine/app/Application.h"
#include "engine/base/Types.h"
#include "engine/scene/Director.h"

/// The game's application object: sets up the surface and screen adaptation at
/// launch, opens the title scene, and quiets the game in the background.
class GameApp : public engine::Application {
public:
    static constexpr float kDesignWidth = 960;          // points
    static constexpr float kDesignHeight = 640;         // points
    static constexpr double kFrameInterval = 1.0 / 60;  // seconds

    /// Fixed height for screens wider than 3:2, fixed width otherwise.
    static engine::ResolutionPolicy resolutionPolicyFor(const engine::Size& framePixels);
    /// Where a 960 x 640 layout's origin goes so that it stands in the middle of the
    /// visible area (points): ((w - 960) / 2, (h - 640) / 2).
    static engine::Vec2 designFrameOrigin();

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    /// Stops the frame loop, posts "notification_game_resume", pauses music and effects.
    void applicationDidEnterBackground() override;
    /// Restarts the frame loop and resumes music and effects.
    void applicationWillEnterForeground() override;
};
