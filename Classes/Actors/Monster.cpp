/*
 * Supplies what run objects share: the score read from the item table, the body, access to the
 * game layer, and the common motions. A fly-in or a gift burst brings an object into the run, and
 * both finish in swing(), the endless drift. The magnet cancels whatever motion is active and
 * pulls the object to its target instead. Each scheduled motion has its own key, so one can be
 * stopped without the others, and each scheduled step checks the paused flag itself.
 */
#include "Actors/Monster.h"

#include <cmath>

#include "Data/DBManager.h"
#include "Run/RunRules.h"
#include "Run/RunWorld.h"
#include "Services/RandomSource.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserSettings.h"

namespace {

constexpr const char* kMagnetStep = "magnet";
constexpr const char* kBurstStep = "burst";
constexpr const char* kDriftStep = "drift";

constexpr float kFlyInSeconds = 1.5f;
constexpr float kFlyInControlX = 1000, kFlyInControlRise = 200;  // points from the start
constexpr float kFlyInEndX = 2000;                               // points from the start
constexpr float kFlyInEndHeight = 200;                           // points above the layer's bottom, plus 0..99
constexpr int kFlyInHeightSpread = 100;

constexpr int kBurstExtraSpeedX = 10;  // 0..9 points per frame on top of the runner's speed
constexpr int kBurstSpeedYSpread = 15;
constexpr float kBurstSpeedY = 25;   // points per frame upwards, plus 0..14
constexpr float kBurstGravity = 1;   // points per frame per frame
constexpr float kBurstDragX = 0.1f;  // points per frame lost every frame
constexpr float kLandingRiseSeconds = 0.6f;
constexpr float kLandingRiseShare = 0.4f;      // at most this share of the screen height
constexpr double kRandomRange = 2147483648.0;  // 2^31, the range of the random source

constexpr const char* kTeamGuideSetting = "HERO_AVATAR_GUIDE";
constexpr float kTeamGuideAhead = 30;  // points in front of the runner's box

/// The item row whose integral is the kind's score, or 0 for none.
int itemRowOf(Monster::M_Type type) {
    switch (type) {
        case Monster::Gold:
        case Monster::BounceGold:
            return 160005;
        case Monster::Silver:
            return 160006;
        case Monster::FlyStar:
            return 160007;
        case Monster::Sweet1:
            return 160008;
        case Monster::Sweet10:
            return 160009;
        case Monster::Sweet2:
        case Monster::Sweet2Big:
            return 160010;
        case Monster::TeamPickup:
            return 160023;
        case Monster::FlyMonster:
            return 160030;
        case Monster::GroundMonster:
            return 160031;
        default:
            break;
    }
    // Relies on Sweet3 to Sweet9 being consecutive in the enum, as their rows are in the table:
    // Sweet5 gives 160013.
    if (type >= Monster::Sweet3 && type <= Monster::Sweet9) return 160011 + (type - Monster::Sweet3);
    return 0;
}

}  // namespace

void Monster::readScore() {
    const int row = itemRowOf(monsterType);
    // Kinds without a row keep the score they already have.
    if (row == 0) return;
    PropsItemConfig config;
    DBManager::getInstance()->getPropsItemConfigByID(row, &config);
    score = config.integral;
}

Monster::Monster(M_Type type) : monsterType(type) {}

Monster::~Monster() = default;

void Monster::onExit() {
    Node::onExit();
    isMagnet = false;
}

RunWorld* Monster::runWorld() const {
    return RunWorld::around(*this);
}

// Without a layer the start speed stands in, so motions still work on an object that is outside
// the run.
float Monster::runnerSpeed() const {
    const RunWorld* layer = runWorld();
    return static_cast<float>(layer ? layer->getScrollSpeed() : run_rules::kStartSpeed);
}

float Monster::runnerX() const {
    const RunWorld* layer = runWorld();
    return layer ? layer->getRunnerX() : 0;
}

void Monster::setArmature(engine::Armature* body, const engine::Vec2& anchor) {
    armature = body;
    // A null body is allowed: the object then has no animation, and users of armature must test
    // it.
    if (!body) return;
    body->setAnchorPoint(anchor);
    body->setPosition(0, 0);
    addChild(body);
}

void Monster::updatePropAction() {
    // The burst step also writes the position, so it has to end before the curve takes over.
    unschedule(kBurstStep);
    const float endHeight = kFlyInEndHeight + static_cast<float>(RandomSource::next() % kFlyInHeightSpread);
    engine::BezierConfig curve;
    curve.controlPoint1 = engine::Vec2(kFlyInControlX, kFlyInControlRise);
    curve.controlPoint2 = curve.controlPoint1;
    // The curve is relative, so the present height is taken off to land at an absolute one: from y
    // 120 with a draw of 30 the rise is 110 and the flight ends at 230.
    curve.endPosition = engine::Vec2(kFlyInEndX, endHeight - getPositionY());
    runAction(engine::Sequence::create(engine::BezierBy::create(kFlyInSeconds, curve),
                                       engine::CallFunc::create([this] { swing(); })));
}

// Everything that could move the object is stopped first. The magnet step has to be scheduled
// last, because clearing all callbacks would remove it as well.
void Monster::updateMagnetAction() {
    isMagnet = true;
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    schedule([this](float dt) { beMagnetedToRole(dt); }, kMagnetStep);
}

void Monster::beMagnetedToRole(float dt) {
    if (paused) return;
    const RunWorld* layer = runWorld();
    if (!layer) return;
    magnetClock += kMagnetClockRate * dt;
    const engine::Vec2 target = layer->getMagnetTarget();
    const float dx = target.x - getPositionX();
    const float dy = target.y - getPositionY();
    const float distance = std::sqrt(dx * dx + dy * dy);
    // On its target there is no direction to pull in; the contact test collects it there.
    if (!(distance > 0)) return;
    // The pull grows with the square of the time under the magnet, so the object starts slowly and
    // then rushes in. At clock 2 the pull is 4; with the runner at 10 and the target 30 across and
    // 40 up, 50 away, x moves 10 * 4 * 0.6 = 24.
    const float pull = magnetClock * magnetClock;
    setPositionY(getPositionY() + kMagnetPullY * pull * dy / distance);
    setPositionX(getPositionX() + runnerSpeed() * pull * dx / distance);
}

void Monster::initSwingParam() {
    // Never slower than the runner at the start, so prizes first spread out ahead; the drag then
    // lets the runner catch up.
    burstSpeedX = runnerSpeed() + static_cast<float>(RandomSource::next() % kBurstExtraSpeedX);
    burstSpeedY = static_cast<float>(RandomSource::next() % kBurstSpeedYSpread) + kBurstSpeedY;
    burstGravity = kBurstGravity;
}

void Monster::startGiftBurst() {
    initSwingParam();
    schedule([this](float dt) { giftBoomAction(dt); }, kBurstStep);
}

void Monster::giftBoomAction(float) {
    if (paused) return;
    RunWorld* layer = runWorld();
    if (layer && layer->examCollision(RunWorld::kFeet, this)) {
        // Picks a rise between 0 and 0.4 of the screen height: a draw of half the range on a
        // 640-point screen gives 128 points.
        const double share = static_cast<double>(RandomSource::next()) / kRandomRange * kLandingRiseShare;
        const float rise = static_cast<float>(share) * engine::Director::getInstance()->getWinSize().height;
        runAction(engine::Sequence::create(engine::MoveBy::create(kLandingRiseSeconds, engine::Vec2(0, rise)),
                                           engine::CallFunc::create([this] { swing(); })));
        // Ends the burst at the first contact, otherwise each further frame on the ground would
        // start another rise. The move below still runs once more.
        unschedule(kBurstStep);
    }
    burstSpeedY -= burstGravity;
    burstSpeedX -= kBurstDragX;
    setPosition(getPositionX() + burstSpeedX, getPositionY() + burstSpeedY);
}

void Monster::swing() {
    // A call while paused is dropped, not postponed, so the caller has to clear the flag first.
    if (paused) return;
    auto* up = engine::EaseSineInOut::create(engine::MoveBy::create(kDriftHalfPeriod, engine::Vec2(0, kDriftRise)));
    auto* down = engine::EaseSineInOut::create(engine::MoveBy::create(kDriftHalfPeriod, engine::Vec2(0, -kDriftRise)));
    // The bobbing changes only y and the scheduled step only x, so the two combine into one drift.
    // The action never ends by itself, and a second call would add another on top unless the first
    // was stopped.
    runAction(engine::RepeatForever::create(engine::Sequence::create(up, down)));
    schedule([this](float dt) { setSpeedX(dt); }, kDriftStep);
}

void Monster::setSpeedX(float) {
    if (paused) return;
    if (monsterType == TeamPickup) {
        engine::UserSettings* settings = engine::UserSettings::getInstance();
        RunWorld* layer = runWorld();
        // The setting is read only once the pickup is within reach or already behind the runner.
        // It is switched off before the guide is made, so later frames and later pickups do not
        // show it again.
        if (layer && getPositionX() - runnerX() <= kTeamGuideReach &&
            settings->getBoolForKey(kTeamGuideSetting, true)) {
            const float guideX = runnerX() + layer->getRunnerWidth() + kTeamGuideAhead;
            settings->setBoolForKey(kTeamGuideSetting, false);
            layer->createFlyMonsters(Guide3, engine::Vec2(guideX, 0));
        }
    }
    setPositionX(getPositionX() + kDriftStepX);
}
