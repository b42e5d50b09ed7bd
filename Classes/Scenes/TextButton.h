#pragma once

#include <functional>
#include <string>

#include "engine/scene/Scene.h"

namespace engine {
class Label;
}

/// A plain menu button: a coloured box with a caption. Sounds on press and acts on
/// a release inside the box, as menu buttons do; swallows the touches it claims.
class TextButton : public engine::LayerColor {
public:
    /// `size` in points; the box anchors at its centre.
    static TextButton* create(const std::string& caption, const engine::Size& size, const engine::Color4B& color,
                              std::function<void()> onClick);
    using engine::LayerColor::init;
    bool init(const std::string& caption, const engine::Size& size, const engine::Color4B& color,
              std::function<void()> onClick);

    /// A disabled button ignores touches.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setCaption(const std::string& caption);
    engine::Label* getCaption() const { return caption_; }

private:
    bool contains(const engine::Vec2& worldPoint) const;

    std::function<void()> onClick_;
    engine::Label* caption_ = nullptr;
    bool enabled_ = true;
};
