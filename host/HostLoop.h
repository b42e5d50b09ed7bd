#pragma once

#include <optional>

#include "host/DesktopInput.h"
#include "host/HostControls.h"
#include "host/LifecycleRelay.h"
#include "host/ScriptRunner.h"

namespace engine {
class Application;
class Surface;
}  // namespace engine

/// The desktop's frame loop. One tick: handle SDL's pending events, run the
/// script's commands due at this tick, then draw one frame unless the director
/// is stopped (the application is in the background). Ticks come at the
/// director's animation interval in a window and back to back when headless.
class HostLoop : public HostControls {
public:
    /// `maxTicks` 0 runs until the game ends, the window closes or the script quits.
    HostLoop(engine::Application& app, engine::Surface& surface, unsigned maxTicks, std::optional<Script> script);

    /// Runs ticks until one of the ends above; paces them when there is a window.
    void run();
    /// One tick; false when the loop is over.
    bool step();

    unsigned getTick() const { return tick_; }
    unsigned getFramesDrawn() const { return framesDrawn_; }
    /// Whether the script ended the loop because a wait's text never showed.
    bool hasScriptFailed() const { return script_ && script_->hasFailed(); }

    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& point) override;
    void touchUp(const engine::Vec2& point) override;
    void keyReleased(const std::string& keyName) override;
    void enterBackground() override;
    void enterForeground() override;
    void saveScreenshot(const std::string& file) override;
    void quit() override;
    bool findText(const std::string& text, engine::Vec2& centre) override;
    engine::Vec2 designFrameOrigin() override;

private:
    bool isOver() const;
    void pollEvents();

    engine::Surface& surface_;
    LifecycleRelay lifecycle_;
    DesktopInput input_;
    std::optional<ScriptRunner> script_;
    unsigned maxTicks_;
    unsigned tick_ = 0;
    unsigned framesDrawn_ = 0;
    bool touchHeld_ = false;
    bool quit_ = false;
};
