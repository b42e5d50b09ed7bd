#pragma once

#include "engine/base/Types.h"

union SDL_Event;
class HostControls;

/// Turns SDL's mouse, keyboard and window events into host controls: the left
/// mouse button is touch 0 (moves count while it is held), released keys go by
/// name, minimising or losing focus is going to the background and restoring or
/// regaining focus is coming back.
class DesktopInput {
public:
    explicit DesktopInput(HostControls& controls) : controls_(controls) {}

    /// `framePixels` and `visibleDesign` convert window pixels to design points.
    void handle(const SDL_Event& event, const engine::Size& framePixels, const engine::Size& visibleDesign);
    /// The window was closed or the process asked to quit.
    bool isQuitRequested() const { return quitRequested_; }

private:
    HostControls& controls_;
    bool buttonHeld_ = false;
    bool quitRequested_ = false;
};
