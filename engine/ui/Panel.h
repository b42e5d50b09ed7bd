#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

/// A container widget: optionally a plain background colour (with its own
/// opacity) and/or a background picture stretched over its box, and optionally
/// clipping its content to its box. Anchors at (0, 0).
class Panel : public Widget {
public:
    static Panel* create();
    bool init() override;

    void setBackgroundColor(const Color3B& color, uint8_t opacity = 255);
    void removeBackgroundColor();
    bool hasBackgroundColor() const { return hasBackgroundColor_; }
    const Color3B& getBackgroundColor() const { return backgroundColor_; }
    uint8_t getBackgroundColorOpacity() const { return backgroundOpacity_; }

    /// A picture file, or a sprite frame name when `isFrame`; "" removes it.
    void setBackgroundImage(const std::string& picture, bool isFrame = false);
    const std::string& getBackgroundImage() const { return backgroundImage_; }

    void setContentSize(const Size& size) override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* original) override;

private:
    bool hasBackgroundColor_ = false;
    Color3B backgroundColor_;
    uint8_t backgroundOpacity_ = 255;
    std::string backgroundImage_;
    bool backgroundIsFrame_ = false;
    Node* backgroundSprite_ = nullptr;  // child at kRendererZ
};

}  // namespace engine::ui
