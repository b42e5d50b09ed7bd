/*
 * Moves a bonus toast with a single per-frame step that tells entering, resting and leaving apart
 * by x and the rest timer. The velocity grows on the way in, is kept unused through the rest and
 * is turned round for the way out. Adding a bonus changes only the number and the timer, not the
 * motion.
 */
#include "Scenes/Run/GameBonus.h"

#include <string>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

namespace {

constexpr const char* kPicture = "UI/UI/gameScene_bonus.png";
constexpr const char* kFont = "fonts/number10.fnt";
constexpr const char* kStepKey = "bonus_position";

}  // namespace

GameBonus* GameBonus::createBonus(int& value) {
    return engine::createObject<GameBonus>(value);
}

bool GameBonus::init(int& value) {
    if (!Node::init()) return false;
    setAnchorPoint({0, 0.5f});
    float pictureWidth = 0;
    if (engine::Sprite* picture = engine::Sprite::create(kPicture)) {
        picture->setAnchorPoint({0, 0.5f});
        picture->setPosition(0, 0);
        addChild(picture);
        pictureWidth = picture->getContentSize().width;
    }
    count = value;
    label = engine::Label::createWithBMFont(kFont, "");
    if (label) {
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(pictureWidth, 0);
        addChild(label);
    }
    showCount();
    velocity = 0;
    acceleration = kEnterAcceleration;
    holdTime = 0;
    return true;
}

void GameBonus::onEnter() {
    Node::onEnter();
    schedule([this](float dt) { updateBonusPosition(dt); }, kStepKey);
}

bool GameBonus::AddBonusCount(int& value) {
    // holdTime is not cleared on the way out, so once it reaches 2 s each later call is refused
    // and its value is not added.
    if (holdTime >= kRestTime) return false;
    holdTime = 0;
    count += value;
    showCount();
    return true;
}

void GameBonus::showCount() {
    if (label) label->setString("+" + std::to_string(count));
}

void GameBonus::updateBonusPosition(float dt) {
    // From -300 the toast passes 10 on step 35, at x 15 with velocity 17.5. The first leaving step
    // moves it by -18.5 to -3.5, back below the limit, so the velocity is turned round only once.
    if (getPositionX() > kRestFromX) {
        holdTime += dt;
        if (holdTime < kRestTime) return;
        acceleration = kLeaveAcceleration;
        velocity = -velocity;
    }
    // Added before the move: the first step from -300 reaches -299.5, just clear of the removal
    // test below.
    velocity += acceleration;
    setPositionX(getPositionX() + velocity);
    if (getPositionX() <= kStartX) {
        unschedule(kStepKey);
        // Kept last, because the removal may destroy this node.
        removeFromParent();
    }
}
