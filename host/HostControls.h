#pragma once

#include <string>

#include "engine/base/Types.h"

/// What input from the desktop (mouse, keyboard, window) and from a script turns
/// into. Points are design points, y up.
class HostControls {
public:
    virtual ~HostControls() = default;
    virtual void touchDown(const engine::Vec2& point) = 0;
    virtual void touchMove(const engine::Vec2& point) = 0;
    virtual void touchUp(const engine::Vec2& point) = 0;
    /// A released key by its SDL name ("Escape", "Space"); Escape and Backspace are the back key.
    virtual void keyReleased(const std::string& keyName) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    /// Saves the last drawn frame as PNG.
    virtual void saveScreenshot(const std::string& file) = 0;
    virtual void quit() = 0;
    /// The centre, in design points, of the topmost visible label on the running scene
    /// that shows exactly `text`; false when none does.
    virtual bool findText(const std::string& text, engine::Vec2& centre) = 0;
    /// The lower-left corner, in design points, of the design frame: the design size
    /// centred in the visible area, where the game centres its screens and dialogs.
    virtual engine::Vec2 designFrameOrigin() = 0;
};
