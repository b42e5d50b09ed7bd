/*
 * Draws the run's backdrop from a small table that gives each theme number a sky picture and a
 * front picture. Choosing a theme replaces the sprites under two holder nodes; the sprites are
 * found again by tag, not kept as members. The scroll step moves two copies of the front picture
 * left and sends the one that has left the screen to the other's right. Until a theme has been
 * shown, it finds no copies and does nothing.
 */
#include "Scenes/Run/BackgroundLayer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kFirstTag = 1;
constexpr int kSecondTag = 2;
constexpr float kSkyStretch = 20;    // x scale of the sky picture
constexpr float kStripBottom = 128;  // points above the screen's bottom
constexpr int kBackZ = 1;
constexpr int kFrontZ = 2;

struct ThemePictures {
    int theme;
    const char* sky;
    const char* front;
};

constexpr ThemePictures kThemes[] = {
    {1, "ground/bg.png", "ground/before.png"},
    {3, "ground/bg_3.png", "ground/before_3.png"},
    {4, "ground/bg_4.png", "ground/before_4.png"},
    {5, "ground/bg_5.png", "ground/before_5_2.png"},
};

// Theme 2, for example, has no row and gives null, like any other number outside the table.
const ThemePictures* picturesOf(int theme) {
    for (const ThemePictures& pictures : kThemes) {
        if (pictures.theme == theme) return &pictures;
    }
    return nullptr;
}

}  // namespace

BackgroundLayer* BackgroundLayer::create() {
    return engine::createObject<BackgroundLayer>();
}

bool BackgroundLayer::init() {
    if (!Layer::init()) return false;
    backHolder = engine::Node::create();
    frontHolder = engine::Node::create();
    if (!backHolder || !frontHolder) return false;
    addChild(backHolder, kBackZ);
    addChild(frontHolder, kFrontZ);
    return true;
}

void BackgroundLayer::createBackgroundMap(int theme) {
    const ThemePictures* pictures = picturesOf(theme);
    // Checked before anything is removed, so an unknown theme leaves the current pictures and the
    // strip's position as they are.
    if (!pictures) {
        engine::log("BackgroundLayer: no pictures for theme %d", theme);
        return;
    }
    backHolder->removeChildByTag(kFirstTag);
    frontHolder->removeChildByTag(kFirstTag);
    frontHolder->removeChildByTag(kSecondTag);

    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    if (engine::Sprite* sky = engine::Sprite::create(pictures->sky)) {
        // The picture is drawn for the design height; a taller or much wider window
        // stretches it further, so that no black shows above it or through the pits.
        const engine::Size picture = sky->getContentSize();
        // A picture 40 points wide becomes 800 at the usual stretch of 20; in a 1000-point window
        // the ratio 25 is used instead.
        sky->setScaleX(std::max(kSkyStretch, screen.width / picture.width));
        sky->setScaleY(std::max(1.0f, screen.height / picture.height));
        sky->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        sky->setPosition(screen.width / 2, screen.height / 2);
        backHolder->addChild(sky, 0, kFirstTag);
    }
    engine::Sprite* first = engine::Sprite::create(pictures->front);
    engine::Sprite* second = engine::Sprite::create(pictures->front);
    // Both copies are needed before either is added. If one fails, the strip stays empty and
    // update does nothing, though the new sky is already in place.
    if (!first || !second) return;
    const float width = first->getContentSize().width;
    first->setAnchorPoint(engine::Vec2(0, 0));
    first->setPosition(0, kStripBottom);
    frontHolder->addChild(first, 0, kFirstTag);
    second->setAnchorPoint(engine::Vec2(0, 0));
    second->setPosition(width, kStripBottom);
    frontHolder->addChild(second, 0, kSecondTag);
}

void BackgroundLayer::update(float) {
    if (!frontHolder) return;
    engine::Node* a = frontHolder->getChildByTag(kFirstTag);
    engine::Node* b = frontHolder->getChildByTag(kSecondTag);
    if (!a || !b) return;
    const float width = a->getContentSize().width;
    a->setPositionX(a->getPositionX() - kScrollStep);
    b->setPositionX(b->getPositionX() - kScrollStep);
    // With a width of 1000, step 112 puts the copies at -1008 and -8, and the first jumps to 992.
    // Placing it by the other copy, not by the window, keeps them exactly one width apart, with no
    // gap building up.
    if (a->getPositionX() + width <= 0) a->setPositionX(b->getPositionX() + width);
    if (b->getPositionX() + width <= 0) b->setPositionX(a->getPositionX() + width);
}
