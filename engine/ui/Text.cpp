/*
 * Wraps a system font label as a widget that is always as large as its text. The widget holds the
 * text, font, size and colour itself; each setter stores its value and then calls refresh, which
 * pushes all of them to the label.
 */
#include "engine/ui/Text.h"

#include "engine/render/Label.h"

namespace engine::ui {

Text* Text::create() {
    return createObject<Text>();
}

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Text* t = create();
    if (!t) return nullptr;
    // Font and size are stored directly so that only setString triggers a refresh.
    t->fontName_ = fontName;
    t->fontSize_ = fontSize;
    t->setString(text);
    return t;
}

Widget* Text::createCloneInstance() const {
    return Text::create();
}

bool Text::init() {
    if (!Widget::init()) return false;
    label_ = Label::createWithSystemFont("", fontName_, fontSize_);
    // Failing here lets refresh use label_ without a null check.
    if (!label_) return false;
    Node::addChild(label_, kRendererZ);
    return true;
}

void Text::copySpecialProperties(const Widget* original) {
    auto* o = static_cast<const Text*>(original);
    fontName_ = o->fontName_;
    fontSize_ = o->fontSize_;
    textColor_ = o->textColor_;
    text_ = o->text_;
    refresh();
}

void Text::setString(const std::string& text) {
    text_ = text;
    refresh();
}

void Text::setFontName(const std::string& fontName) {
    fontName_ = fontName;
    refresh();
}

void Text::setFontSize(float points) {
    fontSize_ = points;
    refresh();
}

void Text::setTextColor(const Color4B& color) {
    textColor_ = color;
    refresh();
}

void Text::refresh() {
    label_->setSystemFontName(fontName_);
    label_->setSystemFontSize(fontSize_);
    label_->setTextColor(textColor_);
    label_->setString(text_);
    // Read after all label settings are in, since each can change the measured size. An 80 by 20
    // text puts the label at (40, 10).
    const Size& s = label_->getContentSize();
    setContentSize(s);
    label_->setPosition(s.width / 2, s.height / 2);
}

}  // namespace engine::ui
