/*
 * Draws an optional flat colour behind a widget and keeps an optional nine-slice picture stretched
 * over its box. The picture is a child sprite that is rebuilt on each change of image and resized
 * with the panel, while the colour is drawn afresh in draw from the stored values. With clipping
 * on, visit wraps the whole subtree in a clip rectangle.
 */
#include "engine/ui/Panel.h"

#include "engine/render/NineSliceSprite.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PictureLoader.h"

namespace engine::ui {

Panel* Panel::create() {
    return createObject<Panel>();
}

Widget* Panel::createCloneInstance() const {
    return Panel::create();
}

bool Panel::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0, 0});
    return true;
}

void Panel::copySpecialProperties(const Widget* original) {
    auto* o = static_cast<const Panel*>(original);
    // Copied only when set, because setBackgroundColor would switch the colour on in the copy.
    if (o->hasBackgroundColor_) setBackgroundColor(o->backgroundColor_, o->backgroundOpacity_);
    setBackgroundImage(o->backgroundImage_, o->backgroundIsFrame_);
}

void Panel::setBackgroundColor(const Color3B& color, uint8_t opacity) {
    hasBackgroundColor_ = true;
    backgroundColor_ = color;
    backgroundOpacity_ = opacity;
}

void Panel::removeBackgroundColor() {
    hasBackgroundColor_ = false;
}

void Panel::setBackgroundImage(const std::string& picture, bool isFrame) {
    if (backgroundSprite_) {
        backgroundSprite_->removeFromParent();
        backgroundSprite_ = nullptr;
    }
    // The name is stored before loading, so getBackgroundImage returns it even when no sprite
    // could be made.
    backgroundImage_ = picture;
    backgroundIsFrame_ = isFrame;
    SpriteFrame* frame = PictureLoader::load(picture, isFrame);
    if (!frame) return;
    NineSliceSprite* sprite = NineSliceSprite::createWithSpriteFrame(frame);
    if (!sprite) return;
    sprite->setAnchorPoint({0, 0});
    sprite->setContentSize(getContentSize());
    // Node::addChild is named outright because ScrollView overrides addChild to fill its inner
    // container, and the background would then scroll with the content.
    Node::addChild(sprite, kRendererZ - 1);
    backgroundSprite_ = sprite;
}

void Panel::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (backgroundSprite_) backgroundSprite_->setContentSize(size);
}

// A 100 by 100 panel turned by 45 degrees clips to a box about 141 wide and high. Each push needs
// its pop, or later siblings would be clipped too.
void Panel::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isClippingEnabled()) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    // Clipping to an axis-aligned box is what the renderer can do; turned panels clip to their bounding box.
    Affine toWorld = parentToWorld * getNodeToParentTransform();
    Rect box = toWorld.applyToRect(Rect(0, 0, getContentSize().width, getContentSize().height));
    renderer.pushClipRect(box);
    Widget::visit(renderer, parentToWorld);
    renderer.popClipRect();
}

void Panel::draw(Renderer& renderer, const Affine& nodeToWorld) {
    if (!hasBackgroundColor_) return;
    const Size& s = getContentSize();
    // The two opacities multiply as fractions of 255, rounded down: 128 and 128 give 16384 / 255 =
    // 64.
    uint8_t alpha = static_cast<uint8_t>(backgroundOpacity_ * getDisplayedOpacity() / 255);
    const Color3B& tint = getDisplayedColor();
    Color4B c{static_cast<uint8_t>(backgroundColor_.r * tint.r / 255),
              static_cast<uint8_t>(backgroundColor_.g * tint.g / 255),
              static_cast<uint8_t>(backgroundColor_.b * tint.b / 255), alpha};
    Vertex v[4];
    const Vec2 corners[4] = {{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}};
    for (int i = 0; i < 4; ++i) v[i] = {nodeToWorld.apply(corners[i]), c, {0, 0}};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(nullptr, v, 4, indices, 6);
}

}  // namespace engine::ui
