/*
 * Runs the boss fight as a state machine stepped once a frame. update() first counts down a dead
 * boss's last seconds, then reads the guide setting and supplies bomb pickups, then gives the
 * frame to the handler for bossState. The boss falls, then alternates between running and
 * one-frame attacks; BombForBoss() can kill it in any state, and setBossState() can send it into
 * the escape. Handlers write the position each frame, while the fly-away and the death shake are
 * engine actions. Both ways out, after death and after the fly-away, set removedSelf before they
 * detach the boss.
 */
#include "Actors/Boss.h"

#include <algorithm>
#include <cmath>

#include "Data/GlobalData.h"
#include "Run/RunWorld.h"
#include "Services/RandNum.h"
#include "Services/RandomSource.h"
#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserSettings.h"

namespace {

constexpr const char* kBodyFile = "Armature/boss2.ExportJson";
constexpr const char* kExplosionFile = "Armature/bomb_boss.ExportJson";
constexpr float kBodyFrameInterval = 0.01f;  // seconds per animation frame
constexpr float kBoxWidthShare = 0.5f;       // of the body's width

// Movements the state handlers last started.
constexpr int kMovementFalling = 2;
constexpr int kMovementAttack = 3;
constexpr int kMovementRunning = 4;

constexpr float kBombAheadShare = 0.5f;  // of the screen width ahead of the boss
constexpr float kMarkerBefore = 300;     // points between the guide marker and its bomb
constexpr float kBulletShare = 1.3f;     // of the screen width: where a bullet is timed for
constexpr float kClearShare = 2;         // screen widths cleared around the runner at death

constexpr float kBlinkSeconds = 1;
constexpr unsigned kBlinks = 10;
constexpr float kShakeSeconds = 0.05f;  // each way
constexpr float kShake = 10;            // points
constexpr engine::Vec2 kExplosionAnchor(-0.3f, 0);

// The escape circle: two laps of radius 50, the first at 2 units a frame, the second at 3.
constexpr int kCircleEnd = 360;       // units, 2 degrees each
constexpr int kCircleFastFrom = 180;  // units
constexpr float kRadiansPerUnit = 3.1415926f / 90;
constexpr float kCircleRadius = 50;      // points
constexpr float kCircleCentreBack = 30;  // points behind the boss's screen place
constexpr float kFlyAwayControlDx = 1000, kFlyAwayControlDy = 200;
constexpr float kFlyAwayEndDx = 2000, kFlyAwayEndY = 400;

}  // namespace

// The constructor makes neither body nor schedule; init() does and may fail, in which case the
// half-built boss is deleted here. After autorelease() the caller must add the boss to a parent or
// retain it, or the pool frees it.
Boss* Boss::create(M_Type type) {
    auto* boss = new Boss(type);
    if (!boss->init()) {
        delete boss;
        return nullptr;
    }
    boss->autorelease();
    return boss;
}

Boss::Boss(M_Type type) : Monster(type) {}

Boss::~Boss() {
    // Undoes only what init() did: the files leave the shared cache just when this boss has
    // registered them.
    if (!filesAdded) return;
    engine::ArmatureDataCache* cache = engine::ArmatureDataCache::getInstance();
    cache->removeArmatureFile(kBodyFile);
    cache->removeArmatureFile(kExplosionFile);
}

bool Boss::init() {
    Node::init();
    winSize = engine::Director::getInstance()->getWinSize();
    engine::ArmatureDataCache* cache = engine::ArmatureDataCache::getInstance();
    cache->addArmatureFile(kBodyFile);
    cache->addArmatureFile(kExplosionFile);
    filesAdded = true;

    setAnchorPoint(engine::Vec2(0, 0));
    if (engine::Armature* body = engine::Armature::create("boss2")) {
        body->setFrameInterval(kBodyFrameInterval);
        body->setMovementEventCallback([this](engine::Armature* a, engine::MovementEventType type,
                                              const std::string& movement) { animationEvent(a, type, movement); });
        setArmature(body, engine::Vec2(0, 0));
        setContentSize(engine::Size(kBoxWidthShare * body->getContentSize().width, kBoxHeight));
    } else {
        setContentSize(engine::Size(0, kBoxHeight));
    }
    // The probe is never added to the scene. It only lends its box to the landing test, so the
    // RefPtr is what keeps it alive.
    landingProbe = engine::Node::create();

    bossState = BState::JumpDown;
    // Differs from every id the handlers pass, so the first playBody() call is not skipped as a
    // repeat.
    movementId = 5;
    fallSpeed = 0;
    heightBag = std::make_unique<RandNum>(1, 4);
    burstBag = std::make_unique<RandNum>(3, 5);
    attackLimit = burstBag->getRandNum();
    // Counting starts at the distance already run, so the first pickup comes a full gap after the
    // boss appears.
    lastBombDistance = GlobalData::getInstance()->runDistance;
    scheduleUpdate();
    return true;
}

void Boss::update(float dt) {
    if (paused || removedSelf) return;
    // Until the delay is over, a dead boss still goes on to the switch below, where logicDead()
    // keeps it in place.
    if (isDead) {
        deadTime += dt;
        if (deadTime >= kDeathDelay) {
            // Set before the layer is called, so a hit arriving from inside that call is ignored.
            removedSelf = true;
            unscheduleUpdate();
            const engine::Vec2 at = getPosition();
            // The layer outlives this call; the boss may not outlive its removal.
            engine::RefPtr<RunWorld> layer(runWorld());
            if (layer) layer->bossDeadGift(at);
            removeFromParent();
            return;
        }
    }
    // Read again every frame, and before supplyBombs(), because it picks the bomb gap, the marker
    // and whether attacks fire. A change of the setting during the fight takes effect at once.
    bombGuide = engine::UserSettings::getInstance()->getBoolForKey(kBombGuideSetting, true);
    supplyBombs();
    switch (bossState) {
        case BState::Running:
            logicRunning(dt);
            break;
        case BState::JumpDown:
            logicJumpDown();
            break;
        case BState::Attack:
            logicAttack();
            break;
        case BState::Dead:
            logicDead();
            break;
        case BState::Escape:
            logicEscape();
            break;
    }
}

void Boss::supplyBombs() {
    if (isDead || bossState == BState::Escape) return;
    const int distance = GlobalData::getInstance()->runDistance;
    const int gap = bombGuide ? kGuidedBombGap : kBombGap;
    // The gap itself is not enough, it must be exceeded: with the last bomb at 200 m in a guided
    // fight, 249 m gives 49 and returns, and 250 m spawns the next.
    if (distance - lastBombDistance <= gap) return;
    lastBombDistance = distance;
    spawnBombPickup(bombGuide);
}

float Boss::drawHeight() {
    // The bag must draw within 1 to 4, as the draw less 1 indexes the four heights: a draw of 3
    // gives 260.
    return kSelectGhost[heightBag->getRandNum() - 1];
}

void Boss::spawnBombPickup(bool withMarker) {
    RunWorld* layer = runWorld();
    if (!layer) return;
    // With the boss at 0.8 of the screen width, this is 1.3 widths across, so the pickup starts
    // beyond the right edge.
    const engine::Vec2 at(getPositionX() + kBombAheadShare * screenWidth(), drawHeight());
    layer->createFlyMonsters(Monster::BombPickup, at);
    if (withMarker) layer->createFlyMonsters(Monster::Guide2, engine::Vec2(at.x - kMarkerBefore, 0));
}

void Boss::holdScreenPlace() {
    const RunWorld* layer = runWorld();
    const float layerX = layer ? layer->getPositionX() : 0;
    // The layer scrolls by moving its own x, so subtracting that x turns a screen place into a
    // layer place. On a 1000-point screen with the layer at -5000, the boss goes to 5800 and shows
    // at 800.
    setPositionX(kScreenShare * screenWidth() - layerX);
}

void Boss::playBody(int id, const char* movement) {
    // Handlers call this every frame; without the check the movement would restart each time and
    // never get past its first pose. Ids are compared, not names, so landing starts "run" anew
    // although the fall plays it too.
    if (movementId == id) return;
    movementId = id;
    if (armature) armature->play(movement);
}

void Boss::logicJumpDown() {
    playBody(kMovementFalling, "run");
    // Gaining 0.2 a frame from rest, the fall reaches its limit of 25 after 125 frames.
    fallSpeed = std::min(fallSpeed + kFallGravity, kFallSpeedMax);
    landingProbe->setContentSize(getContentSize());
    landingProbe->setPosition(getPositionX(), getPositionY() - kProbeDrop);
    RunWorld* layer = runWorld();
    if (layer && layer->examCollision(RunWorld::kFeet, landingProbe.get())) {
        bossState = BState::Running;
        // The zero also cancels the move at the end of this frame, so the boss stays at the height
        // where the probe, 80 points lower, touched the ground.
        fallSpeed = 0;
    }
    holdScreenPlace();
    setPositionY(getPositionY() - fallSpeed);
}

void Boss::logicRunning(float dt) {
    attackTimer += dt;
    if (attackTimer >= attackInterval) {
        attackTimer = 0;
        ++attackCount;
        // The count includes the attack now due. With a limit of 3, attacks start about 1.5, 2.5
        // and 3.5 s after landing; the third sets the 3 s pause, draws the next burst's limit and
        // clears the count, so the next comes near 6.5 s.
        if (attackCount < attackLimit) {
            attackInterval = kBurstGap;
        } else {
            attackInterval = kBurstPause;
            attackLimit = burstBag->getRandNum();
            attackCount = 0;
        }
        bossState = BState::Attack;
        return;
    }
    playBody(kMovementRunning, "run");
    holdScreenPlace();
}

void Boss::logicAttack() {
    playBody(kMovementAttack, "attack");
    // In the guided fight the boss goes through the attack but fires nothing.
    if (!bombGuide) getRandomBullts();
    bossState = BState::Running;
    holdScreenPlace();
}

void Boss::getRandomBullts() {
    RunWorld* layer = runWorld();
    if (!layer) return;
    // Beyond the right edge of the screen, in layer coordinates, so bullets come into view from
    // there.
    const float x = kBulletShare * screenWidth() - layer->getPositionX();
    layer->createFlyMonsters(Monster::Ghost, engine::Vec2(x, drawHeight()));
    if (RandomSource::next() % 2 == 1) layer->createFlyMonsters(Monster::Ghost, engine::Vec2(x, drawHeight()));
}

void Boss::logicDead() {
    // The death restarts "run" every frame, which holds the body still in its first pose.
    if (armature) armature->play("run");
    holdScreenPlace();
}

void Boss::logicEscape() {
    if (riseFrames <= kRiseFrames) {
        setPositionY(getPositionY() + 1);
        ++riseFrames;
        holdScreenPlace();
        // Overwritten on each rising frame, so the circle is centred on the height of the last
        // one.
        circleBaseY = getPositionY();
        return;
    }
    // The step is advanced before it is used. It takes 90 frames to reach 180 and 60 more to reach
    // 360; as 360 still passes the test, one last frame uses 363, 6 degrees beyond two laps.
    if (circleStep <= kCircleEnd) {
        circleStep += circleStep < kCircleFastFrom ? 2 : 3;
        const float angle = static_cast<float>(circleStep) * kRadiansPerUnit;
        const RunWorld* layer = runWorld();
        const float layerX = layer ? layer->getPositionX() : 0;
        circleCentreX = kScreenShare * screenWidth() - layerX - kCircleCentreBack;
        setPosition(circleCentreX + kCircleRadius * std::cos(angle), circleBaseY + kCircleRadius * std::sin(angle));
        return;
    }
    // Later frames must stop here: the action now owns the position, and a second one would fight
    // it.
    if (flyAwayStarted) return;
    flyAwayStarted = true;
    const engine::Vec2 from = getPosition();
    const engine::Vec2 control(from.x + kFlyAwayControlDx, from.y + kFlyAwayControlDy);
    // The end height is an absolute layer y, while the other values are offsets from the start.
    const engine::BezierConfig flight{control, control, engine::Vec2(from.x + kFlyAwayEndDx, kFlyAwayEndY)};
    runAction(engine::Sequence::create(engine::BezierTo::create(kFlyAwaySeconds, flight),
                                       engine::CallFunc::create([this] { logicEscapeCallBack(); })));
}

void Boss::logicEscapeCallBack() {
    if (removedSelf) return;
    removedSelf = true;
    unscheduleUpdate();
    // Fetched and retained while the boss still has a parent, since the layer is looked up from
    // the boss's place in the scene.
    engine::RefPtr<RunWorld> layer(runWorld());
    removeFromParent();
    // The boss may be gone now: only the layer is used from here on.
    if (layer) layer->levelBossMap();
}

void Boss::setBossState(BState state) {
    if (isDead) return;
    bossState = state;
}

void Boss::BombForBoss() {
    if (isDead || removedSelf) return;
    --hitPoints;
    // A second hit within the blink's second replaces that blink instead of running another beside
    // it.
    stopActionByTag(kBlinkTag);
    engine::Action* blink = engine::Blink::create(kBlinkSeconds, kBlinks);
    blink->setTag(kBlinkTag);
    runAction(blink);
    if (hitPoints > 0) return;

    bossState = BState::Dead;
    isDead = true;
    deadTime = 0;
    if (RunWorld* layer = runWorld()) layer->removeMonsters(kClearShare * screenWidth());
    explosion = engine::Armature::create("bomb_boss");
    if (explosion) {
        explosion->setAnchorPoint(kExplosionAnchor);
        explosion->setMovementEventCallback([this](engine::Armature* a, engine::MovementEventType type,
                                                   const std::string& movement) { animationEvent(a, type, movement); });
        addChild(explosion);
        explosion->play("bz_boss");
    }
    // Ending the fly-away also drops its callback, so a boss killed while escaping leaves through
    // the death countdown alone.
    stopAllActions();  // the blink and a running fly-away too; the blink leaves the boss visible
    // The shake moves only y and returns to its start each round, so it does not compete with
    // logicDead(), which sets x.
    runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kShakeSeconds, engine::Vec2(0, kShake)),
                                 engine::MoveBy::create(kShakeSeconds, engine::Vec2(0, -kShake)))));
}

void Boss::animationEvent(engine::Armature* animation, engine::MovementEventType type, const std::string& movement) {
    if (animation == explosion && type == engine::MovementEventType::Complete && movement == "bz_boss") {
        // Hidden but not removed: it stays a child of the boss, so the explosion pointer remains
        // valid.
        explosion->setVisible(false);
    } else if (type == engine::MovementEventType::LoopComplete && movement == "attack") {
        engine::log("attack");
    }
}

void Boss::pauseMonster() {
    if (armature) armature->pause();
    pause();
    paused = true;
}

void Boss::resumeMonster() {
    if (armature) armature->resume();
    resume();
    paused = false;
}
