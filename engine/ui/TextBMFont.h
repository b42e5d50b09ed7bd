#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

/// A line of text in a bitmap font (.fnt); its content size is the text's.
class TextBMFont : public Widget {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    bool init() override;

    /// A missing or malformed font is logged and shows nothing.
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* original) override;

private:
    void refresh();

    std::string fntFile_, text_;
    Label* label_ = nullptr;
};

}  // namespace engine::ui
