/*
 * Gives each kind of self-moving run object its look and its motion. init() builds the label or
 * the animated body and the collision box; onEnter() starts the motion, since speeds and targets
 * depend on the layer and on the position set after creation. From there update() steps ghosts,
 * labels, arrows, bombs and bouncing coins, while stars and team pickups move by actions and named
 * schedules that end in the base class's swing(). Objects that must keep up with the scrolling
 * screen add the runner's speed to x each frame. Those that end by themselves go through
 * removeSelf(), after which a step must return at once.
 */
#include "Actors/DynamicMonster.h"

#include <algorithm>
#include <cstdio>

#include "Actors/Boss.h"
#include "Run/RunWorld.h"
#include "Services/RandomSource.h"
#include "engine/actions/Actions.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kBirdStep = "bird";

constexpr float kStarRushSeconds = 0.7f;  // the dropped star's dash ahead
constexpr int kStarRushSpread = 300;      // points beyond a screen width, 0..299
constexpr float kStarSettleSeconds = 0.6f;
constexpr float kStarSettleHeight = 200;  // points above the layer's bottom, plus 0..99
constexpr int kStarSettleSpread = 100;
constexpr float kBounceSpeedXLess = 2;  // a kicked coin starts at the runner's speed - 2 + 0..9
constexpr int kBounceSpeedXSpread = 10;
constexpr float kBounceSpeedY = 11;  // points per frame upwards, plus 0..14
constexpr int kBounceSpeedYSpread = 15;
constexpr float kBounceGravity = 1;      // points per frame per frame
constexpr float kBirdReachShare = 0.8f;  // of the screen width ahead of the runner, plus kBirdReachExtra
constexpr float kBirdReachExtra = 30;

struct SkeletalLook {
    const char* name;
    bool fastFrames;
    engine::Vec2 anchor;
    float boxWidthShare, boxHeightShare;  // of the animation's size
};

// Kinds without an entry get a null name, which makes init() skip the body and leave the box
// unset.
SkeletalLook skeletalLookOf(Monster::M_Type type) {
    switch (type) {
        case Monster::Ghost:
            return {"ghost2", false, {0.1f, 0.32f}, 0.5f, 0.35f};
        case Monster::FlyStar:
            return {"fly_star", true, {0, 0}, 1, 1};
        case Monster::BounceGold:
            return {"gold", true, {0, 0}, 1, 1};
        case Monster::TeamPickup:
            return {"szh", true, {1, 0}, 1, 1};
        case Monster::Arrow:
            return {"jiantou", true, {0, 0.5f}, 1, 1};
        case Monster::BossBomb:
            return {"bomb", true, {0, 0}, 0.5f, 0.5f};
        default:
            return {nullptr, false, {0, 0}, 0, 0};
    }
}

float screenWidth() {
    return engine::Director::getInstance()->getWinSize().width;
}

}  // namespace

DynamicMonster* DynamicMonster::create(M_Type type) {
    auto* monster = new DynamicMonster(type);
    if (!monster->init()) {
        delete monster;
        return nullptr;
    }
    monster->autorelease();
    return monster;
}

DynamicMonster* DynamicMonster::create(M_Type type, int value, int kind) {
    auto* monster = new DynamicMonster(type, value, kind);
    if (!monster->init()) {
        delete monster;
        return nullptr;
    }
    monster->autorelease();
    return monster;
}

DynamicMonster::DynamicMonster(M_Type type) : Monster(type) {}

// The score must be in place before init() runs, because the label's text is built from it there.
DynamicMonster::DynamicMonster(M_Type type, int value, int kind) : Monster(type), fontKind(kind) {
    score = value;
}

DynamicMonster::~DynamicMonster() = default;

bool DynamicMonster::init() {
    if (!Node::init()) return false;
    if (monsterType == ScoreLabel) {
        if (score < 1) return false;
        char text[24];
        std::snprintf(text, sizeof text, "+%d", score);
        const char* font = fontKind > 0 ? "fonts/num12.fnt" : "fonts/num11.fnt";
        if (engine::Label* label = engine::Label::createWithBMFont(font, text, engine::TextHAlignment::Left)) {
            addChild(label);
        }
        // A label leaves here, so readScore() cannot replace the value it was given.
        return true;
    }
    const SkeletalLook look = skeletalLookOf(monsterType);
    if (look.name) {
        if (engine::Armature* body = engine::Armature::create(look.name)) {
            if (look.fastFrames) body->setFrameInterval(kFastFrameInterval);
            setArmature(body, look.anchor);
            const engine::Size size = body->getContentSize();
            setContentSize(engine::Size(size.width * look.boxWidthShare, size.height * look.boxHeightShare));
            // The mirror works together with the anchor at the body's right edge. A body 100 wide
            // anchored there spans -100 to 0; flipped about that edge it spans 0 to 100, which is
            // where the collision box lies.
            if (monsterType == TeamPickup) body->setScaleX(-1);
            if (monsterType == BossBomb) {
                body->setMovementEventCallback(
                    [this](engine::Armature* a, engine::MovementEventType type, const std::string& movement) {
                        animationEvent(a, type, movement);
                    });
                // The flight movement starts here; stepBomb() switches to "bz" on a hit, and only
                // that one ends the bomb.
                body->play("zs");
            }
        }
    }
    if (monsterType == Ghost) ghostSpeed = kGhostSpeed;
    if (monsterType == Arrow) setScaleX(kArrowScaleX);
    readScore();
    return true;
}

void DynamicMonster::onEnter() {
    Monster::onEnter();
    switch (monsterType) {
        case ScoreLabel:
            scheduleUpdate();
            break;
        case Ghost:
            if (armature) armature->play("run");
            scheduleUpdate();
            break;
        case FlyStar: {
            if (armature) armature->play("run");
            // A gift star takes the burst of the base class instead of the dash, and the burst
            // reaches swing() on its own after landing.
            if (isGift) {
                startGiftBurst();
                break;
            }
            const float rush = screenWidth() + static_cast<float>(RandomSource::next() % kStarRushSpread);
            // Subtracting the present height makes the end height independent of the start: from y
            // 350 with a draw of 40 the move is -110 and the star settles at 240. The result lies
            // between 200 and 299.
            const float settle =
                kStarSettleHeight - getPositionY() + static_cast<float>(RandomSource::next() % kStarSettleSpread);
            runAction(engine::Sequence::create(engine::MoveBy::create(kStarRushSeconds, engine::Vec2(rush, 0)),
                                               engine::MoveBy::create(kStarSettleSeconds, engine::Vec2(0, settle)),
                                               engine::CallFunc::create([this] { swing(); })));
            break;
        }
        case BounceGold:
            // A boss gift of this kind bounces like a kicked coin.
            bounceSpeedX =
                runnerSpeed() - kBounceSpeedXLess + static_cast<float>(RandomSource::next() % kBounceSpeedXSpread);
            bounceSpeedY = static_cast<float>(RandomSource::next() % kBounceSpeedYSpread) + kBounceSpeedY;
            bounceGravity = kBounceGravity;
            if (armature) armature->play("star");
            scheduleUpdate();
            break;
        case TeamPickup:
            enterAsTeamPickup();
            break;
        case Arrow:
            if (armature) armature->play("Animation1");
            scheduleUpdate();
            break;
        case BossBomb:
            aimBomb();
            if (!removedSelf) scheduleUpdate();
            break;
        default:
            break;
    }
}

void DynamicMonster::enterAsTeamPickup() {
    // Only the tutorial lifts a pickup out of the game layer into the scene; each
    // move makes it enter again.
    if (!RunWorld::holding(*this)) {
        // Outside the game layer the pickup gets no motion; the flag tells the next entry that
        // this one is a return.
        reentered = true;
        return;
    }
    if (reentered) {
        // Back from the lift: the drift starts over, never on top of what ran before.
        paused = false;
        // The paused flag had to be cleared first, because swing() does nothing while it is set.
        // Old actions and the fly-out step are dropped so that they do not move the pickup along
        // with the new drift.
        stopAllActions();
        unschedule(kBirdStep);
        swing();
        return;
    }
    if (armature) armature->play("Animation1");
    if (isGift) {
        startGiftBurst();
    } else {
        schedule([this](float dt) { birdUpdate(dt); }, kBirdStep);
    }
}

void DynamicMonster::onExit() {
    unscheduleUpdate();
    // The base class also clears the magnet state here.
    Monster::onExit();
}

void DynamicMonster::pauseMonster() {
    if (armature) armature->pause();
    pause();
    paused = true;
}

void DynamicMonster::resumeMonster() {
    if (armature) armature->resume();
    resume();
    paused = false;
}

void DynamicMonster::removeSelf() {
    if (removedSelf) return;
    // Set before the removal, which may destroy the object; nothing may touch its members
    // afterwards.
    removedSelf = true;
    unscheduleUpdate();
    removeFromParent();
}

void DynamicMonster::update(float dt) {
    if (paused || removedSelf) return;
    switch (monsterType) {
        case Ghost:
            stepGhost();
            break;
        case ScoreLabel:
            stepLabel();
            break;
        case Arrow:
            stepArrow(dt);
            break;
        case BossBomb:
            stepBomb();
            break;
        case BounceGold:
            stepBounce();
            break;
        // Stars and team pickups have no step here, as actions and named schedules carry them.
        default:
            break;
    }
}

void DynamicMonster::stepGhost() {
    // The plain speed holds in the boss map, with a standing runner, and once the runner or the
    // ghost has passed the bullet point.
    ghostSpeed = kGhostSpeed;
    const RunWorld* layer = runWorld();
    const float speed = runnerSpeed();
    if (layer && !layer->roleIsinBossMap() && speed > 0) {
        const float ahead = bulletPoint.x - runnerX();
        if (ahead > 0) {
            // Times the ghost to reach the point together with the runner. At 10 points a frame
            // and 500 to go the runner needs 50 frames, so a ghost 400 beyond the point moves at
            // 8. Working it out anew every frame follows changes of the runner's speed, and the
            // test above keeps the divisor positive.
            const float frames = ahead / speed;
            const float behind = getPositionX() - bulletPoint.x;
            if (behind > 0) ghostSpeed = behind / frames;
        }
    }
    setPositionX(getPositionX() - ghostSpeed);
}

void DynamicMonster::stepLabel() {
    const RunWorld* layer = runWorld();
    if (layer && layer->isRunPaused()) return;
    // Counted in frames, so the label rises 40 points in total and goes on the step after. A
    // paused run does not count.
    if (labelFrames >= kLabelFrames) {
        removeSelf();
        return;
    }
    setPosition(getPositionX() + runnerSpeed(), getPositionY() + kLabelRise);
    ++labelFrames;
}

void DynamicMonster::stepArrow(float dt) {
    arrowTime += dt;
    if (arrowTime >= kArrowSeconds) {
        removeSelf();
        return;
    }
    setPositionX(getPositionX() + runnerSpeed());
}

Monster* DynamicMonster::findBoss() const {
    RunWorld* layer = runWorld();
    if (!layer) return nullptr;
    // Inside this class plain Boss is the monster kind, so the class needs the leading colons. The
    // boss is looked up at each use, never stored, so its removal leaves no stale pointer here.
    auto* boss = dynamic_cast<Monster*>(layer->getChildByTag(::Boss::kLayerTag));
    return boss && boss->getMonsterType() == Boss ? boss : nullptr;
}

void DynamicMonster::aimBomb() {
    const Monster* boss = findBoss();
    if (!boss) {
        removeSelf();
        return;
    }
    const float dx = boss->getPositionX() - getPositionX();
    // Positive when the boss is lower than the bomb, matching the downward-positive vertical
    // speed.
    const float dy = getPositionY() - boss->getPositionY();
    bombSpeedX = kBombSpeedX;
    bombSpeedY = kBombSpeedY;
    // A throw from the boss's x or beyond takes one frame, so the arc stays finite.
    const float frames = std::max(dx / kBombSpeedX, 1.0f);
    // Solves dy = v * n + g * n * n / 2 for g, so the arc meets the boss's height after n frames.
    // With dx 450 and the boss 100 higher, n is 50, dy is -100 and g is 2 * (-100 + 500) / 2500 =
    // 0.32.
    bombGravity = 2 * (dy - bombSpeedY * frames) / (frames * frames);
    bombStep = 0;
    bombHit = false;
}

void DynamicMonster::stepBomb() {
    const float speed = runnerSpeed();
    // After the hit the bomb only keeps pace with the screen until its "bz" loop ends.
    if (bombHit) {
        setPositionX(getPositionX() + speed);
        return;
    }
    setPositionX(getPositionX() + bombSpeedX + speed);
    // Half the gravity goes in before the speed is raised by all of it. That makes the sum over n
    // frames equal the formula in aimBomb(); in its example, -500 + 400 = -100.
    bombStep = bombSpeedY + 0.5f * bombGravity;
    bombSpeedY += bombGravity;
    setPositionY(getPositionY() - bombStep);
    Monster* boss = findBoss();
    if (!boss) {
        removeSelf();
        return;
    }
    if (boss->getBoundingBox().intersectsRect(getBoundingBox())) {
        // The boxes go on overlapping in later frames, so this flag is what limits a bomb to one
        // hit.
        bombHit = true;
        if (armature) armature->play("bz");
        if (auto* target = dynamic_cast<::Boss*>(boss)) target->BombForBoss();
    }
}

void DynamicMonster::stepBounce() {
    RunWorld* layer = runWorld();
    if (layer && layer->examCollision(RunWorld::kFeet, this)) {
        bounceSpeedY = -kBounceKeep * bounceSpeedY;
        // The cast drops the fraction, so rebounds below 3 count as rest: landing at -3 gives 2.7,
        // which is cut to 2 and becomes 0, while landing at -10 rebounds at 9.
        const int truncated = static_cast<int>(bounceSpeedY);
        if (truncated >= -kBounceRest && truncated <= kBounceRest) bounceSpeedY = 0;
    }
    bounceSpeedY -= bounceGravity;
    // The drag has no lower limit: a coin started 2 points a frame faster than a steady runner
    // matches it after 20 frames and then falls behind.
    bounceSpeedX -= kBounceDragX;
    setPosition(getPositionX() + bounceSpeedX, getPositionY() + bounceSpeedY);
}

void DynamicMonster::birdUpdate(float) {
    if (paused) return;
    const float x = getPositionX() + runnerSpeed() + kBirdOvertake;
    setPosition(x, getPositionY() - kBirdSink);
    // Only the gain of 10 a frame counts towards this reach while the runner's speed holds. On a
    // 1000-point screen it is 830 points, so a pickup starting level with the runner needs 84
    // frames and sinks 420 points on the way.
    if (x - runnerX() > kBirdReachShare * screenWidth() + kBirdReachExtra) {
        unschedule(kBirdStep);
        swing();
    }
}

void DynamicMonster::animationEvent(engine::Armature*, engine::MovementEventType type, const std::string& movement) {
    if (type == engine::MovementEventType::LoopComplete && movement == "bz") removeSelf();
}
