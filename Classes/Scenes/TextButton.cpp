/*
 * Builds a coloured box with a centred caption and turns touches on it into a callback. A press
 * inside claims the touch and plays the sound; the callback runs only if the release is inside
 * too. Both steps use the same hit test and the enabled flag.
 */
#include "Scenes/TextButton.h"

#include "Services/SoundManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListenerOneByOne.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kCaptionSize = 26;  // points

}  // namespace

TextButton* TextButton::create(const std::string& caption, const engine::Size& size, const engine::Color4B& color,
                               std::function<void()> onClick) {
    auto* button = new TextButton();
    if (!button->init(caption, size, color, std::move(onClick))) {
        delete button;
        return nullptr;
    }
    // The caller doesn't own the result and must add it to a parent to keep it alive.
    button->autorelease();
    return button;
}

bool TextButton::init(const std::string& caption, const engine::Size& size, const engine::Color4B& color,
                      std::function<void()> onClick) {
    if (!initWithColor(color, size.width, size.height)) return false;
    onClick_ = std::move(onClick);
    setAnchorPoint({0.5f, 0.5f});
    caption_ = engine::Label::createWithSystemFont(caption, "", kCaptionSize);
    // Without a caption the button still works, and setCaption does nothing.
    if (caption_) {
        caption_->setPosition(size.width / 2, size.height / 2);
        caption_->enableOutline({64, 121, 175, 255}, 2);
        addChild(caption_);
    }
    auto* listener = engine::TouchListenerOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        // Returning false leaves the touch to whatever lies below, so a hidden or disabled button
        // blocks nothing.
        if (!enabled_ || !isVisible() || !contains(touch->getLocation())) return false;
        SoundManager::sharedSoundManager()->playChooseItemSound(false);
        return true;
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        // Checked again because the button may have been disabled since the press.
        if (enabled_ && contains(touch->getLocation()) && onClick_) onClick_();
    };
    engine::Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener, this);
    return true;
}

void TextButton::setCaption(const std::string& caption) {
    if (caption_) caption_->setString(caption);
}

bool TextButton::contains(const engine::Vec2& worldPoint) const {
    // Testing in the node's own space lets the box be moved, scaled or rotated. The edges count as
    // inside.
    engine::Vec2 local = convertToNodeSpace(worldPoint);
    const engine::Size& size = getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}
