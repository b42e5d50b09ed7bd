// The runner's frame: bookkeeping of distance and power-up timers, the catch-up
// and the handler of each state.
#include <algorithm>

#include "Actors/Role.h"
#include "Data/GlobalData.h"
#include "Data/TaskManger.h"
#include "Run/RunRules.h"
#include "Run/RunWorld.h"
#include "Services/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"

namespace {

// Together with kFlyRiseTime this shapes the take-off in logicFly. On a screen 640 points high the
// dash flies at 0.6 * 640 = 384 points.
constexpr float kFlyHeightShare = 0.6f;  // of the screen height: where a dash flies
constexpr float kFlyRiseTime = 0.2f;     // seconds to reach it
constexpr float kFloatFall = 1.0f;       // points per frame while floating
constexpr float kFlyPropReach = 2.0f;    // screen widths the dash's magnet reaches
constexpr float kFlySweep = 0.5f;        // screen widths cleared every dash frame
constexpr float kFlyEndSweep = 2.0f;     // screen widths cleared when a timed dash ends

// Daily-task keys of the distance events.
constexpr int kTaskKeyMetres = 1;
constexpr int kTaskKeyDashMetres = 2;
// Passed for events that have no key of their own: double jumps and deaths.
constexpr int kTaskNoKey = -1;

void task(int amount, int key, int kind) {
    TaskManger::getInstance()->checkTaskNum(amount, key, kind);
}

}  // namespace

// The state is read only after the collision tests and the timers, so a change they make is
// handled in this same frame. A change made inside a handler waits for the next frame, because the
// switch runs one handler per call.
void Role::update(float dt) {
    // The box follows the state every frame, whether or not any object is tested against it.
    boundingBox();
    examRoleCollisionWithProps();
    examRoleCollisionWithMonsters();
    updateLogic(dt);
    switch (state) {
        case PState::Running:
            logicRunning();
            break;
        case PState::JumpUp:
            logicJumpUp();
            break;
        case PState::JumpDown:
            logicJumpDown();
            break;
        case PState::Floating:
            logicFloating(dt);
            break;
        case PState::Slip:
            logicSlip();
            break;
        case PState::Pop:
            logicPop();
            break;
        case PState::Dead:
            logicDead();
            break;
        case PState::Fly:
            logicFly(dt);
            break;
        case PState::Start:
            break;
    }
}

void Role::updateLogic(float dt) {
    GlobalData* global = GlobalData::getInstance();
    const float metres = getPositionX() / run_rules::kPointsPerMetre;
    // Only whole metres are reported, and the fraction stays in the position for later frames.
    // With runDistance 12 and the runner at 13.4 metres, gained is 1 and runDistance becomes 13;
    // at 14.1 the next metre counts. Metres run in a dash count for both keys.
    const int gained = static_cast<int>(metres - static_cast<float>(global->runDistance));
    global->runDistance = static_cast<int>(metres);
    if (gained > 0) {
        if (state == PState::Fly) task(gained, kTaskKeyDashMetres, TaskManger::kDistance);
        task(gained, kTaskKeyMetres, TaskManger::kDistance);
    }

    // The cooldown runs only while no shield is up, so a full cooldown passes after a shield is
    // lost before the next one appears.
    if (info.hasAutoShield && !shielded) {
        info.autoShieldTimer += dt;
        if (info.autoShieldTimer >= info.autoShieldCooldown) {
            info.autoShieldTimer = 0;
            shielded = true;
            blinkTimer = 0;
            if (shieldArmature) shieldArmature->setVisible(true);
        }
    }

    if (blinking) {
        blinkTimer += dt;
        if (blinkTimer >= blinkDuration) {
            blinkTimer = 0;
            blinking = false;
            stopActionByTag(kBlinkTag);
            // The blink action may be stopped in its hidden half, so the runner is shown again
            // explicitly.
            setVisible(true);
        }
    }

    RunWorld* layer = runWorld();
    // The invincible time stands still in the bonus map. Outside it bridges are laid every frame,
    // and a screen width is cleared of monsters before the runner shrinks back.
    if (invincible && !(layer && layer->roleIsinBonusMap())) {
        invincibleTimer += dt;
        if (layer) layer->generateBridges();
        if (invincibleTimer >= invincibleDuration) {
            if (layer) layer->removeMonsters(winSize.width);
            becomeGiant(false);
        }
    }

    // Remembered before the timer runs, so that the frame in which the magnet expires still pulls
    // the props in.
    const bool magnetWasOn = magnetOn;
    if (magnetOn) {
        magnetTimer += dt;
        if (magnetTimer >= magnetDuration) {
            magnetOn = false;
            magnetTimer = 0;
            magnetDuration = 0;
        }
    }
    if (magnetWasOn && layer) layer->propsFlyToRole(winSize.width);
}

// Adding the layer's offset turns the runner's world x into a screen x. At or left of the runner's
// share of the screen the step is larger than runSpeed, right of it smaller: with runSpeed 8 and
// catchUpStep 2 it is 10 or 6, so the runner keeps being drawn to that line.
float Role::catchUpStep() const {
    const RunWorld* layer = runWorld();
    const float screenX = getPositionX() + (layer ? layer->getPositionX() : 0);
    return screenX <= run_rules::kRunnerScreenShare * winSize.width ? info.runSpeed + info.catchUpStep
                                                                    : info.runSpeed - info.catchUpStep;
}

// Only chooses stepX and does not move the runner. Each handler adds stepX to the position itself,
// and a path that skips this call moves by the step of the frame before.
void Role::corretPosition() {
    RunWorld* layer = runWorld();
    if (layer && layer->examCollision(RunWorld::kFront, this)) {
        stepX = 0;  // held by a wall: the scrolling pushes the runner back
        return;
    }
    stepX = catchUpStep();
}

void Role::logicRunning() {
    jumpCount = 0;
    // The slide is taken before the ground test, so logicSlip finds out on the next frame whether
    // there is still ground below.
    if (slideHeld) {
        setRoleState(PState::Slip, -1.0f);
        setPositionX(getPositionX() + stepX);
        return;
    }
    playBody(BodyPose::Run);
    RunWorld* layer = runWorld();
    if (layer && layer->examCollision(RunWorld::kFeet, this)) {
        corretPosition();
    } else {
        jumpCount = 1;  // ran off a ledge: the first jump is spent
        setRoleState(PState::JumpDown, -1.0f);
    }
    setPositionX(getPositionX() + stepX);
}

// The pose tests let each branch act when the pose has to change and not on every frame. The task
// counts only the second jump, so a third one turns the body again without being counted.
void Role::logicJumpUp() {
    if (animationIndex != BodyPose::JumpRise && jumpCount == 1) playBody(BodyPose::JumpRise);
    if (animationIndex != BodyPose::Reverse && jumpCount > 1) {
        playBody(BodyPose::Reverse);
        if (jumpCount == 2) task(1, kTaskNoKey, TaskManger::kDoubleJump);
    }
    rise();
}

void Role::logicPop() {
    playBody(BodyPose::JumpRise);
    rise();
}

// Shared by jumps and pops. speedY is the upward speed here and the downward speed in
// logicJumpDown, so it must be zeroed when the rise ends or the fall would start with leftover
// speed.
void Role::rise() {
    speedY -= info.gravity;
    corretPosition();
    RunWorld* layer = runWorld();
    if (layer && layer->examCollision(RunWorld::kHead, this)) {
        setRoleState(PState::JumpDown, -1.0f);
        speedY = 0;
        setPositionX(getPositionX() + stepX);
        return;
    }
    setPosition(getPositionX() + stepX, getPositionY() + speedY);
    // Turns to falling when the next frame would no longer rise. With gravity 1 and speedY 3 the
    // runner climbs 2, then 1, and the second frame already switches to JumpDown.
    if (speedY - info.gravity <= 0) {
        speedY = 0;
        setRoleState(PState::JumpDown, -1.0f);
    }
}

void Role::logicJumpDown() {
    playBody(BodyPose::JumpFall);
    // The fall gains gravity each frame and is capped at jumpSpeed. The speed is updated before
    // the ground test because the test takes it as an argument.
    speedY = std::min(speedY + info.gravity, info.jumpSpeed);
    RunWorld* layer = runWorld();
    if (layer && layer->examCollisionForJumpDown(RunWorld::kFeet, this, speedY)) {
        setRoleState(PState::Running, -1.0f);
        speedY = 0;
        setPositionX(getPositionX() + stepX);  // last frame's step: no catch-up on the landing frame
        return;
    }
    corretPosition();
    setPosition(getPositionX() + stepX, getPositionY() - speedY);
}

void Role::logicFloating(float dt) {
    SoundManager* sound = SoundManager::sharedSoundManager();
    // The pose doubles as a first-frame marker: the sound starts once, and its id is kept to stop
    // it when the glide time is up.
    if (animationIndex != BodyPose::Float) {
        flySoundId = sound->playFlySound(false);
        playBody(BodyPose::Float);
    }
    speedY = kFloatFall;
    corretPosition();
    RunWorld* layer = runWorld();
    // Leaving Floating plays the fly-over sound (setRoleState), once.
    if (layer && layer->examCollision(RunWorld::kFeet, this)) {
        setRoleState(PState::Running, -1.0f);
        speedY = 0;
        setPositionX(getPositionX() + stepX);
        return;
    }
    setPosition(getPositionX() + stepX, getPositionY() - kFloatFall);
    info.glideTimer += dt;
    if (info.glideTimer >= info.glideTime) {
        info.glideTimer = 0;
        sound->stopFlyEffect(static_cast<int>(flySoundId));
        setRoleState(PState::Running, -1.0f);  // still in the air: the next frame falls
        speedY = 0;
    }
}

void Role::logicSlip() {
    jumpCount = 0;
    RunWorld* layer = runWorld();
    // Letting go of the slide is not enough: the runner stays crouched while something is
    // overhead, and stands up on the first frame with room.
    if (!slideHeld && !(layer && layer->examCollision(RunWorld::kHead, this))) {
        setRoleState(PState::Running, -1.0f);
        speedY = 0;
        setPositionX(getPositionX() + stepX);
        return;
    }
    playBody(BodyPose::Crouch);
    if (layer && layer->examCollision(RunWorld::kFeet, this)) {
        corretPosition();
        setPositionX(getPositionX() + stepX);
    } else {
        setRoleState(PState::JumpDown, -1.0f);
    }
}

void Role::logicFly(float dt) {
    RunWorld* layer = runWorld();
    if (animationIndex != BodyPose::Dash) {
        flySoundId = SoundManager::sharedSoundManager()->playFlySound(true);
        playBody(BodyPose::Dash);
        // The rise is relative to the current height and may be negative. On a screen 640 points
        // high, a runner at 100 moves by 384 - 100 = 284; one at 400 moves by -16.
        const float rise = kFlyHeightShare * winSize.height - getPositionY();
        runAction(engine::Sequence::create(engine::MoveBy::create(kFlyRiseTime, engine::Vec2(0, rise)),
                                           engine::CallFunc::create([this] { swing(); })));
        info.runSpeed = kDashSpeed;
    }
    if (layer) layer->propsFlyToRole(kFlyPropReach * winSize.width);
    stepX = catchUpStep();  // no wall stops a dash
    setPositionX(getPositionX() + stepX);
    if (layer) {
        layer->generateBridges();
        layer->removeMonsters(kFlySweep * winSize.width);
    }
    // A start dash ends by distance and ignores flyTimer, any other dash ends by time. Both
    // results are taken before finishDash, which clears hasStartDash.
    const bool timedDashOver = !info.hasStartDash && flyTimer >= flyDuration;
    const bool distanceDashOver =
        info.hasStartDash && static_cast<float>(GlobalData::getInstance()->runDistance) >= info.startDashDistance;
    if (timedDashOver || distanceDashOver) {
        finishDash();
        if (timedDashOver) return;
    }
    flyTimer += dt;
}

// endDash comes first because it sets JumpDown; on a start dash with deathFly set, Dead must
// replace that state afterwards. The bonus map can only follow a timed dash, once two screen
// widths are cleared.
void Role::finishDash() {
    RunWorld* layer = runWorld();
    endDash();
    if (!info.hasStartDash) {
        if (layer) {
            layer->removeMonsters(kFlyEndSweep * winSize.width);
            if (layer->isReadyForBonusMap()) layer->enterBnousMap();
        }
        return;
    }
    info.hasStartDash = false;
    if (layer) layer->removeMonsters(winSize.width);
    startFly = false;
    if (deathFly) setRoleState(PState::Dead, -1.0f);
}

void Role::endDash() {
    SoundManager* sound = SoundManager::sharedSoundManager();
    sound->playFlyOverSound(false);
    // The stored id is needed to stop the loop, so it is reset only afterwards.
    sound->stopFlyEffect(static_cast<int>(flySoundId));
    flySoundId = SoundManager::kNoEffect;
    setRoleState(PState::JumpDown, -1.0f);
    flyTimer = 0;
    stopAllActions();  // the bobbing ends
    if (RunWorld* layer = runWorld()) layer->generateBridges();
}

// deadBounce drops by one each frame and is added to the height, so a positive start gives a hop
// before the fall: from 3 the moves are 2, 1, 0, -1. A revive flight left over is used at once,
// without waiting for the fall, but not in the boss map.
void Role::logicDead() {
    animationIndex = BodyPose::None;  // the body keeps its last pose
    deadBounce -= 1;
    setPositionY(getPositionY() + static_cast<float>(deadBounce));
    RunWorld* layer = runWorld();
    const bool inBossMap = layer && layer->roleIsinBossMap();
    if (info.reviveFlyCount > 0 && !inBossMap) {
        info.reviveFlyCount -= 1;
        setRoleState(PState::Fly, info.dashTime);
        return;
    }
    // The hand-off waits until the runner is a full body height below zero, out of view under the
    // layer's origin.
    if (handedOff || getPositionY() > -getContentSize().height) return;
    // Once per death: the hand-off replaces or pauses this runner.
    handedOff = true;
    // inBossMap can only be true when layer is set, so this branch needs no null test. A death
    // here is not counted for the daily task.
    if (inBossMap) {
        layer->levelBossMap();
    } else {
        task(1, kTaskNoKey, TaskManger::kDeath);
        if (layer) layer->showRebornView();
    }
}
