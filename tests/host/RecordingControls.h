#pragma once

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/HostControls.h"

/// Writes every control as one readable line ("down 10 20.5", "key Escape"); points
/// are rounded to a tenth so that float noise does not show.
class RecordingControls : public HostControls {
public:
    void touchDown(const engine::Vec2& p) override { add("down", p); }
    void touchMove(const engine::Vec2& p) override { add("move", p); }
    void touchUp(const engine::Vec2& p) override { add("up", p); }
    void keyReleased(const std::string& name) override { lines.push_back("key " + name); }
    void enterBackground() override { lines.push_back("background"); }
    void enterForeground() override { lines.push_back("foreground"); }
    void saveScreenshot(const std::string& file) override { lines.push_back("shot " + file); }
    void quit() override { lines.push_back("quit"); }
    /// Answers from `shownText` (text -> centre) without recording the look-up.
    bool findText(const std::string& text, engine::Vec2& centre) override {
        auto found = shownText.find(text);
        if (found == shownText.end()) return false;
        centre = found->second;
        return true;
    }

    engine::Vec2 designFrameOrigin() override { return frameOrigin; }

    std::vector<std::string> lines;
    std::map<std::string, engine::Vec2> shownText;
    engine::Vec2 frameOrigin;

private:
    void add(const char* what, const engine::Vec2& p) {
        std::ostringstream line;
        auto tenth = [](float v) { return std::round(v * 10) / 10 + 0.0f; };  // + 0 turns -0 into 0
        line << what << ' ' << tenth(p.x) << ' ' << tenth(p.y);
        lines.push_back(line.str());
    }
};
