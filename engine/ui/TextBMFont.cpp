/*
 * Shows text through a bitmap font label that exists only while a font is loaded. Changing the
 * font replaces the label, whereas changing the text reuses it; the text is kept either way, so it
 * can be set before the font.
 */
#include "engine/ui/TextBMFont.h"

#include "engine/render/Label.h"

namespace engine::ui {

TextBMFont* TextBMFont::create() {
    return createObject<TextBMFont>();
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
    TextBMFont* t = create();
    if (!t) return nullptr;
    // Stored first because setFntFile builds the label from text_.
    t->text_ = text;
    t->setFntFile(fntFile);
    return t;
}

Widget* TextBMFont::createCloneInstance() const {
    return TextBMFont::create();
}

bool TextBMFont::init() {
    return Widget::init();
}

void TextBMFont::copySpecialProperties(const Widget* original) {
    auto* o = static_cast<const TextBMFont*>(original);
    text_ = o->text_;
    setFntFile(o->fntFile_);
}

void TextBMFont::setFntFile(const std::string& fntFile) {
    fntFile_ = fntFile;
    if (label_) {
        label_->removeFromParent();
        // Cleared so that an empty name or a failed load leaves no pointer to the removed label.
        label_ = nullptr;
    }
    if (!fntFile.empty()) label_ = Label::createWithBMFont(fntFile, text_);
    if (label_) Node::addChild(label_, kRendererZ);
    refresh();
}

void TextBMFont::setString(const std::string& text) {
    text_ = text;
    if (label_) label_->setString(text);
    refresh();
}

void TextBMFont::refresh() {
    // Without a label the content size stays as it was.
    if (!label_) return;
    const Size& s = label_->getContentSize();
    setContentSize(s);
    label_->setPosition(s.width / 2, s.height / 2);
}

}  // namespace engine::ui
