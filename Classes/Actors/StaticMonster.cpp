/*
 * Builds a run object from its kind: init looks for a skeletal look first, then for a picture, and
 * takes the collision box from whichever it finds. Entering the scene starts the kind's movement
 * and, for ground monsters in the bonus map, a scheduled drop that ends itself on landing. Effects
 * remove themselves through the animation callback that init installs. A kind with neither look is
 * still a valid object, only without a body or a box size of its own.
 */
#include "Actors/StaticMonster.h"

#include <algorithm>

#include "Data/GlobalData.h"
#include "Run/RunWorld.h"
#include "engine/render/Sprite.h"

namespace {

// Names the scheduled step; HogToLand must unschedule with the same key that onEnter used.
constexpr const char* kDropStep = "drop";
constexpr const char* kBubblePicture = "qiu.png";

/// A skeletal look: the animation, how it sits on the object and its collision box.
struct SkeletalLook {
    // Null means no skeletal look and sends init on to the picture.
    const char* name;
    bool fastFrames;
    engine::Vec2 anchor;
    float boxWidthShare, boxHeightShare;  // of the animation's size
    // Set for the effects, which need the loop event to remove themselves.
    bool sendsEvents;
};

// Themes outside 1 to 3 give null, and a flying or ground monster then gets no body, as pictureOf
// has none for it either.
const char* themedName(int theme, const char* beeLike, const char* tvLike, const char* cloudLike) {
    switch (theme) {
        case 1:
            return beeLike;
        case 2:
            return tvLike;
        case 3:
            return cloudLike;
        default:
            return nullptr;
    }
}

/// The skeletal look of a kind; a null name for kinds with another look or none.
SkeletalLook skeletalLookOf(Monster::M_Type type) {
    const int theme = GlobalData::getInstance()->sceneTheme;
    const engine::Vec2 origin(0, 0);
    const engine::Vec2 effectAnchor(-0.5f, -1);
    switch (type) {
        case Monster::Gold:
            return {"gold", true, origin, 1, 1, false};
        case Monster::Silver:
            return {"silver", true, origin, 1, 1, false};
        case Monster::Spring:
            return {"Spring", false, origin, 1, 1, false};
        case Monster::Stab:
            // Anchor and width share belong together: they centre a narrower box on the body. For
            // an animation 100 wide, the anchor puts its left edge 20 before the position and the
            // box is 60 wide, so it covers 20 to 80 of the animation. Ground monsters cover 30 to
            // 70 in the same way.
            return {"stab", false, {0.2f, 0}, 0.6f, 1, false};
        case Monster::FlyMonster:
            return {themedName(theme, "bee", "tv", "wild_Cloud"), true, {0.2f, 0}, 0.6f, 0.8f, false};
        case Monster::GroundMonster:
            return {themedName(theme, "wild_boar", "miner", "wild_boar2"), false, {0.3f, 0}, 0.4f, 1, false};
        case Monster::MoneyEffect:
            return {"money_effect", true, effectAnchor, 1, 1, true};
        case Monster::Disappear:
            return {"disappear", false, effectAnchor, 1, 1, true};
        case Monster::MoneyEffect3:
            return {"money_effect_3", true, effectAnchor, 1, 1, true};
        case Monster::BombPickup:
            return {"bomb", true, origin, 1, 1, false};
        default:
            return {nullptr, false, origin, 0, 0, false};
    }
}

/// The picture of a sprite look, or null.
const char* pictureOf(Monster::M_Type type) {
    static constexpr const char* kSweets[] = {"sweet_03.png", "sweet_04.png", "sweet_05.png", "sweet_06.png",
                                              "sweet_07.png", "sweet_08.png", "sweet_09.png"};
    switch (type) {
        case Monster::Sweet1:
            return "sweet_01.png";
        case Monster::Sweet10:
            return "sweet_10.png";
        case Monster::Sweet2:
        case Monster::Sweet2Big:
            return "sweet_02.png";
        case Monster::FlyProp:
            return "fx.png";
        case Monster::ProtectProp:
            return "dun.png";
        case Monster::MagnetProp:
            return "xts.png";
        case Monster::InvincibleProp:
            return "wd.png";
        case Monster::Block1:
            return "block1.png";
        case Monster::Block2:
            return "block2.png";
        case Monster::Block3:
        case Monster::Block3Alt:
            return "block3.png";
        case Monster::Block4:
            return "block4.png";
        default:
            break;
    }
    // The index relies on Sweet3 to Sweet9 being consecutive in the enum and in the order of the
    // array: Sweet5 gives index 2, sweet_05.png.
    if (type >= Monster::Sweet3 && type <= Monster::Sweet9) return kSweets[type - Monster::Sweet3];
    return nullptr;
}

bool inBubble(Monster::M_Type type) {
    return type == Monster::FlyProp || type == Monster::ProtectProp || type == Monster::MagnetProp ||
           type == Monster::InvincibleProp;
}

}  // namespace

// The new object is autoreleased, so the caller must add it to a parent or retain it to keep it.
// If init fails it is deleted here, before autorelease could take charge of it.
StaticMonster* StaticMonster::create(M_Type type) {
    auto* monster = new StaticMonster(type);
    if (!monster->init()) {
        delete monster;
        return nullptr;
    }
    monster->autorelease();
    return monster;
}

StaticMonster::StaticMonster(M_Type type) : Monster(type) {}

StaticMonster::~StaticMonster() = default;

// Fails only when the node itself fails. A missing animation or picture leaves the object without
// a body, but its score is still read.
bool StaticMonster::init() {
    if (!Node::init()) return false;
    const SkeletalLook look = skeletalLookOf(monsterType);
    if (look.name) {
        engine::Armature* body = engine::Armature::create(look.name);
        if (body) {
            if (look.fastFrames) body->setFrameInterval(kFastFrameInterval);
            if (look.sendsEvents) {
                body->setMovementEventCallback(
                    [this](engine::Armature* a, engine::MovementEventType type, const std::string& movement) {
                        animationEvent(a, type, movement);
                    });
            }
            setArmature(body, look.anchor);
            const engine::Size size = body->getContentSize();
            setContentSize(engine::Size(size.width * look.boxWidthShare, size.height * look.boxHeightShare));
            // Started here because enterMovement has no movement for this kind.
            if (monsterType == BombPickup) body->play("zs");
        }
    } else if (const char* picture = pictureOf(monsterType)) {
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(picture)) {
            sprite->setAnchorPoint(engine::Vec2(0, 0));
            addChild(sprite);
            const engine::Size size = sprite->getContentSize();
            setContentSize(size);
            if (inBubble(monsterType)) {
                // The bubble is a child of the picture, centred on it, so the collision box keeps
                // the size of the picture alone.
                if (engine::Sprite* bubble = engine::Sprite::createWithSpriteFrameName(kBubblePicture)) {
                    bubble->setPosition(size.width / 2, size.height / 2);
                    sprite->addChild(bubble);
                }
            }
        }
    }
    readScore();
    return true;
}

// Never returns null, which lets onEnter test just the first character.
const char* StaticMonster::enterMovement() const {
    switch (monsterType) {
        case Gold:
        case Silver:
        case Spring:
        case FlyMonster:
        case GroundMonster:
        case MoneyEffect:
        case Disappear:
        case MoneyEffect3:
            return "star";
        case Stab:
            return "Animation1";
        default:
            return "";
    }
}

void StaticMonster::onEnter() {
    Monster::onEnter();
    const char* movement = enterMovement();
    if (armature && *movement) armature->play(movement);
    const RunWorld* layer = runWorld();
    // The step is scheduled at once, but HogToLand waits in it until the runner is near enough.
    if (monsterType == GroundMonster && layer && layer->roleIsinBonusMap()) {
        schedule([this](float dt) { HogToLand(dt); }, kDropStep);
    }
    if (isGift) startGiftBurst();
}

void StaticMonster::pauseMonster() {
    if (armature) armature->pause();
    paused = true;
}

void StaticMonster::resumeMonster() {
    if (armature) armature->resume();
    paused = false;
}

bool StaticMonster::isEffect() const {
    return monsterType == MoneyEffect || monsterType == Disappear || monsterType == MoneyEffect3;
}

void StaticMonster::animationEvent(engine::Armature*, engine::MovementEventType type, const std::string& movement) {
    if (type != engine::MovementEventType::LoopComplete || movement != "star" || !isEffect()) return;
    // Later loops may still report before the frame ends; the effect goes once.
    if (removedSelf) return;
    // Set before the removal, because leaving the parent may destroy this object and no field may
    // be touched after that.
    removedSelf = true;
    removeFromParent();
}

// Does nothing while the monster is more than kDropReach ahead of the runner. After that the speed
// grows 0.2, 0.4, 0.6 and so on, reaching the cap of 25 after about 125 frames. Landing ends the
// step for good, so a monster drops once per scheduling.
void StaticMonster::HogToLand(float) {
    if (getPositionX() - runnerX() > kDropReach) return;
    dropSpeed = std::min(dropSpeed + kDropGravity, kDropSpeedMax);
    RunWorld* layer = runWorld();
    if (layer && layer->examCollision(RunWorld::kFeet, this)) {
        dropSpeed = 0;
        unschedule(kDropStep);
        return;
    }
    setPositionY(getPositionY() - dropSpeed);
}
