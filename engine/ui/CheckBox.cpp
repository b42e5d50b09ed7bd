/*
 * Draws a toggle from two sprites, a box and a tick above it whose visibility mirrors the selected
 * flag. A click flips the flag through the same setter that code uses and then tells the listener;
 * calling the setter directly tells nobody. Init has to make both sprites before pictures are
 * loaded or the state is set, since those methods use them directly.
 */
#include "engine/ui/CheckBox.h"

#include "engine/render/Sprite.h"
#include "engine/ui/PictureLoader.h"

namespace engine::ui {

CheckBox* CheckBox::create() {
    return createObject<CheckBox>();
}

CheckBox* CheckBox::create(const std::string& box, const std::string& tick, bool isFrame) {
    CheckBox* c = create();
    if (c) c->loadTextures(box, tick, isFrame);
    return c;
}

Widget* CheckBox::createCloneInstance() const {
    return CheckBox::create();
}

bool CheckBox::init() {
    if (!Widget::init()) return false;
    boxSprite_ = Sprite::create();
    tickSprite_ = Sprite::create();
    Node::addChild(boxSprite_, kRendererZ);
    Node::addChild(tickSprite_, kRendererZ + 1);
    tickSprite_->setVisible(false);
    setTouchEnabled(true);
    addClickEventListener([this](Ref*) {
        setSelected(!selected_);
        if (eventCallback_) {
            // The listener runs from a copy, so it may replace or clear the stored callback while
            // it is still running.
            EventCallback callback = eventCallback_;
            callback(this, selected_ ? CheckBoxEventType::Selected : CheckBoxEventType::Unselected);
        }
    });
    return true;
}

void CheckBox::copySpecialProperties(const Widget* original) {
    auto* o = static_cast<const CheckBox*>(original);
    loadTextures(o->box_, o->tick_, o->isFrame_);
    setSelected(o->selected_);
}

void CheckBox::loadTextures(const std::string& box, const std::string& tick, bool isFrame) {
    box_ = box;
    tick_ = tick;
    isFrame_ = isFrame;
    SpriteFrame* boxFrame = PictureLoader::load(box, isFrame);
    boxSprite_->setSpriteFrame(boxFrame);
    tickSprite_->setSpriteFrame(PictureLoader::load(tick, isFrame));
    // Without a box picture the current size is set again, which still centres both sprites.
    setContentSize(boxFrame ? boxFrame->getOriginalSize() : getContentSize());
}

void CheckBox::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    // A size set before init has made the sprites reaches only the base class.
    if (!boxSprite_) return;
    boxSprite_->setPosition(size.width / 2, size.height / 2);
    tickSprite_->setPosition(size.width / 2, size.height / 2);
}

void CheckBox::setSelected(bool selected) {
    selected_ = selected;
    tickSprite_->setVisible(selected);
}

}  // namespace engine::ui
