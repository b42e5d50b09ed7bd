/*
 * Shows a percentage by cutting a strip from one picture rather than scaling it. The setters store
 * their value and call refresh, which works out the strip, its anchor and its position from the
 * stored state. The picture also sets the widget's size.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/PictureLoader.h"

namespace engine::ui {

LoadingBar* LoadingBar::create() {
    return createObject<LoadingBar>();
}

LoadingBar* LoadingBar::create(const std::string& picture, bool isFrame, float percent) {
    LoadingBar* bar = create();
    if (!bar) return nullptr;
    bar->loadTexture(picture, isFrame);
    bar->setPercent(percent);
    return bar;
}

Widget* LoadingBar::createCloneInstance() const {
    return LoadingBar::create();
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    sprite_ = Sprite::create();
    Node::addChild(sprite_, kRendererZ);
    return true;
}

void LoadingBar::copySpecialProperties(const Widget* original) {
    auto* o = static_cast<const LoadingBar*>(original);
    direction_ = o->direction_;
    percent_ = o->percent_;
    // Loading comes last, so its single refresh already uses the copied direction and percentage.
    loadTexture(o->picture_, o->isFrame_);
}

void LoadingBar::loadTexture(const std::string& picture, bool isFrame) {
    picture_ = picture;
    isFrame_ = isFrame;
    frame_ = PictureLoader::load(picture, isFrame);
    // The size is set before the refresh, which places the sprite by it.
    if (frame_) setContentSize(frame_->getRect().size);
    refresh();
}

void LoadingBar::setPercent(float percent) {
    // The clamp keeps the strip within the picture's part of the texture.
    percent_ = std::clamp(percent, 0.0f, 100.0f);
    refresh();
}

void LoadingBar::setDirection(Direction direction) {
    direction_ = direction;
    refresh();
}

void LoadingBar::refresh() {
    if (!frame_) {
        sprite_->setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
        return;
    }
    const Rect& full = frame_->getRect();
    float shown = full.size.width * percent_ / 100;
    // For a picture at x 100 that is 80 wide, 25 percent shows 20 pixels: from x 100 with Left,
    // from x 160 with Right.
    Rect part(full.origin.x + (direction_ == Direction::Left ? 0 : full.size.width - shown), full.origin.y, shown,
              full.size.height);
    sprite_->setTexture(frame_->getTexture());
    sprite_->setTextureRect(part);
    bool left = direction_ == Direction::Left;
    // The anchor sits on the edge the bar grows from, so that edge stays put as the strip changes
    // width.
    sprite_->setAnchorPoint({left ? 0.0f : 1.0f, 0.5f});
    sprite_->setPosition(left ? 0 : getContentSize().width, getContentSize().height / 2);
    sprite_->setVisible(shown > 0);
}

}  // namespace engine::ui
