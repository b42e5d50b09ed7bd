/*
 * Draws a button with one sprite whose frame is swapped by state, plus a title label made on first
 * need. Loading a picture fills a slot (0 normal, 1 pressed, 2 disabled) and then refreshes the
 * look, while the title setters store their value and update the label. init makes the sprite, so
 * nothing is drawn before it has run. Both children are centred again when the content size is
 * set.
 */
#include "engine/ui/Button.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PictureLoader.h"

namespace engine::ui {

Button* Button::create() {
    return createObject<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       bool isFrame) {
    Button* b = create();
    if (b) b->loadTextures(normal, pressed, disabled, isFrame);
    return b;
}

Widget* Button::createCloneInstance() const {
    return Button::create();
}

bool Button::init() {
    if (!Widget::init()) return false;
    sprite_ = Sprite::create();
    Node::addChild(sprite_, kRendererZ);
    setTouchEnabled(true);
    return true;
}

void Button::copySpecialProperties(const Widget* original) {
    auto* o = static_cast<const Button*>(original);
    for (int i = 0; i < 3; ++i) loadPicture(i, o->pictures_[i].name, o->pictures_[i].isFrame);
    titleFont_ = o->titleFont_;
    titleSize_ = o->titleSize_;
    titleColor_ = o->titleColor_;
    // Has to follow the picture loading, which resets the size to that of the normal picture;
    // otherwise a size set by hand on the original would be lost in the clone.
    setContentSize(o->getContentSize());
    // Comes last so that the label is built with the copied font, size and colour.
    setTitleText(o->title_);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          bool isFrame) {
    loadPicture(0, normal, isFrame);
    loadPicture(1, pressed, isFrame);
    loadPicture(2, disabled, isFrame);
}

void Button::loadTextureNormal(const std::string& picture, bool isFrame) {
    loadPicture(0, picture, isFrame);
}
void Button::loadTexturePressed(const std::string& picture, bool isFrame) {
    loadPicture(1, picture, isFrame);
}
void Button::loadTextureDisabled(const std::string& picture, bool isFrame) {
    loadPicture(2, picture, isFrame);
}

void Button::loadPicture(int which, const std::string& picture, bool isFrame) {
    pictures_[which] = {picture, isFrame, PictureLoader::load(picture, isFrame)};
    // Only the normal picture sets the size, and only if it loaded; a failed load keeps the
    // previous size.
    if (which == 0 && pictures_[0].frame) setContentSize(pictures_[0].frame->getOriginalSize());
    onLookChanged();
}

void Button::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (sprite_) sprite_->setPosition(size.width / 2, size.height / 2);
    if (titleLabel_) titleLabel_->setPosition(size.width / 2, size.height / 2);
}

void Button::onLookChanged() {
    if (!sprite_) return;
    // Disabled wins over highlighted. An empty slot falls back to slot 0, so a disabled button
    // without a disabled picture shows the normal one even while highlighted.
    int which = showsDisabledLook() ? 2 : isHighlighted() ? 1 : 0;
    SpriteFrame* frame = pictures_[which].frame ? pictures_[which].frame.get() : pictures_[0].frame.get();
    if (!sprite_->isFrameDisplayed(frame)) sprite_->setSpriteFrame(frame);
}

void Button::setTitleText(const std::string& text) {
    title_ = text;
    updateTitle();
}

void Button::setTitleFontName(const std::string& font) {
    titleFont_ = font;
    updateTitle();
}

void Button::setTitleFontSize(float points) {
    titleSize_ = points;
    updateTitle();
}

void Button::setTitleColor(const Color3B& color) {
    titleColor_ = color;
    if (titleLabel_) titleLabel_->setTextColor({color.r, color.g, color.b, 255});
}

void Button::updateTitle() {
    // An empty title never creates a label, it only blanks an existing one. Font and size set
    // meanwhile stay in the fields and are applied once there is text.
    if (title_.empty()) {
        if (titleLabel_) titleLabel_->setString("");
        return;
    }
    if (!titleLabel_) {
        titleLabel_ = Label::createWithSystemFont(title_, titleFont_, titleSize_);
        if (!titleLabel_) return;
        Node::addChild(titleLabel_, kRendererZ + 1);
        titleLabel_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    }
    titleLabel_->setSystemFontName(titleFont_);
    titleLabel_->setSystemFontSize(titleSize_);
    titleLabel_->setString(title_);
    titleLabel_->setTextColor({titleColor_.r, titleColor_.g, titleColor_.b, 255});
}

}  // namespace engine::ui
