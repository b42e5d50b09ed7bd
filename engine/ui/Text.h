/*
 * Declares a text widget whose fields are the source of truth, with the label as a child that
 * mirrors them.
 */
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

/// A line of text in the system font; its content size is the text's.
class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float points);
    float getFontSize() const { return fontSize_; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* original) override;

private:
    // Copies every field to the label and takes over its size; call it after changing a field
    // directly.
    void refresh();

    std::string text_, fontName_;
    float fontSize_ = 20;
    Color4B textColor_{255, 255, 255, 255};
    // Made in init and held by the node tree, not retained here.
    Label* label_ = nullptr;
};

}  // namespace engine::ui
