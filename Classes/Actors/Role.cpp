/*
 * Builds the runner and moves it between states. A role's init first makes the shield, then
 * initRole loads the parameters and body and leaves the runner in JumpDown. Button presses and
 * props go through setRoleState, which applies the side effects of a change and brings the live
 * speed up to targetSpeed. The live parameters are in info, and resetRoleData restores them from
 * infoBackup.
 */
#include "Actors/Role.h"

#include "Actors/RoleLook.h"
#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Run/RunWorld.h"
#include "Services/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kShieldFile = "Armature/fanghuzhao.ExportJson";
constexpr float kShieldFrameInterval = 0.01f;  // seconds per animation frame
constexpr float kShieldScale = 1.2f;
constexpr float kShieldX = 20, kShieldY = 58;  // points, in the runner's space
constexpr int kShieldZ = 100;
constexpr float kSpeedStep = 2;      // points per frame per acceleration
constexpr float kLastSpeedStep = 1;  // from 15 to the top speed

}  // namespace

Role::Role() : flySoundId(SoundManager::kNoEffect) {
    engine::log("create player");
}

// Only files whose load succeeded are released, since shieldFileLoaded and bodyFile are set from
// the result of addArmatureFile.
Role::~Role() {
    engine::log("~Player");
    auto* cache = engine::ArmatureDataCache::getInstance();
    if (shieldFileLoaded) cache->removeArmatureFile(kShieldFile);
    if (!bodyFile.empty()) cache->removeArmatureFile(bodyFile);
}

bool Role::init() {
    if (!Node::init()) return false;
    winSize = engine::Director::getInstance()->getWinSize();
    shieldFileLoaded = engine::ArmatureDataCache::getInstance()->addArmatureFile(kShieldFile);
    shieldArmature = engine::Armature::create("fanghuzhao");
    if (shieldArmature) {
        shieldArmature->play("paopao", -1, 1);
        shieldArmature->setFrameInterval(kShieldFrameInterval);
        shieldArmature->setScale(kShieldScale);
        shieldArmature->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        shieldArmature->setPosition(kShieldX, kShieldY);
        shieldArmature->setVisible(false);
        addChild(shieldArmature, kShieldZ);
    }
    setContentSize(engine::Size(kStandingWidth, kStandingHeight));
    return true;
}

// Needs init to have run, because an automatic shield shows the armature made there. An unknown id
// fails before anything changes, while a body that cannot be made still returns true and leaves
// bodyArmature null.
bool Role::initRole(int id) {
    const RoleLook* look = RoleLook::find(id);
    if (!look) {
        engine::log("Role: no look for role %d", id);
        return false;
    }
    DBManager::getInstance()->getRoleInforById(id, &info);
    targetSpeed = info.runSpeed;
    if (info.hasAutoShield) {
        shielded = true;
        if (shieldArmature) shieldArmature->setVisible(true);
    }
    infoBackup = info;
    setRoleState(PState::JumpDown, -1.0f);
    if (engine::ArmatureDataCache::getInstance()->addArmatureFile(look->animationFile)) bodyFile = look->animationFile;
    bodyArmature = engine::Armature::create(look->armatureName);
    if (bodyArmature) {
        bodyArmature->play("jump_fall");
        bodyArmature->setFrameInterval(info.animInterval);
        bodyArmature->setAnchorPoint(look->anchors.running);
        bodyArmature->setPosition(0, 0);
        addChild(bodyArmature);
    }
    roleId = id;
    animationIndex = BodyPose::JumpFall;
    return true;
}

void Role::onEnter() {
    Node::onEnter();
    // A tutorial lift takes the runner off the layer and back: that is no new start.
    if (startDashDue && info.hasStartDash) setRoleState(PState::Fly, -1.0f);
    // Cleared even when the role has no start dash, so one added to info later does not start on a
    // re-entry.
    startDashDue = false;
    if (RunWorld* world = RunWorld::around(*this)) world->showEarlyBonusMark(info.earlyBonus);
}

RunWorld* Role::runWorld() const {
    return RunWorld::holding(*this);
}

engine::Rect Role::boundingBox() {
    const RoleLook* look = RoleLook::find(roleId);
    if (look && state != PState::Start) {
        const RoleLook::Anchors& a = look->anchors;
        engine::Vec2 anchor = a.running;
        switch (state) {
            case PState::Running:
                anchor = a.running;
                break;
            case PState::JumpUp:
                anchor = jumpCount <= 1 ? a.jumpFirst : a.jumpExtra;
                break;
            case PState::JumpDown:
                anchor = a.jumpDown;
                break;
            case PState::Floating:
                anchor = a.floating;
                break;
            case PState::Slip:
                anchor = a.slip;
                break;
            case PState::Pop:
                anchor = a.pop;
                break;
            case PState::Dead:
                anchor = a.dead;
                break;
            case PState::Fly:
                anchor = a.fly;
                break;
            case PState::Start:
                break;
        }
        if (bodyArmature) bodyArmature->setAnchorPoint(anchor);
        setContentSize(state == PState::Slip ? engine::Size(kSlidingWidth, kSlidingHeight)
                                             : engine::Size(kStandingWidth, kStandingHeight));
    }
    return getBoundingBox();
}

void Role::shakeLayer() {
    // A runner that lands again while giant must not add a second shake: the layer restarts its one.
    if (RunWorld* layer = runWorld()) layer->shakeWorld();
}

// The side effects run while state still holds the old value. Asking for the current state returns
// early, so it neither repeats those effects nor updates the speed.
void Role::setRoleState(const PState& newState, const float& duration) {
    const float dashLength = duration > 0 ? duration : info.dashTime;
    if (newState == state) {
        if (state == PState::Fly) {
            // A dash armed during a dash starts its time again instead of adding to it: 1 second
            // left and a new 3-second dash give 3, not 4.
            flyDuration = dashLength;
            flyTimer = 0;
        }
        return;
    }
    SoundManager* sound = SoundManager::sharedSoundManager();
    RunWorld* layer = runWorld();
    if (state == PState::Floating) sound->playFlyOverSound(false);
    switch (newState) {
        case PState::Dead:
            if (deathFly) {
                deathFly = false;
            } else {
                sound->playDeathSound(false);
            }
            // A dying giant starts to shrink back, and the layer it was shaking is stopped and
            // returned to height 0.
            if (invincible) {
                becomeGiant(false);
                if (layer) {
                    layer->stopAllActions();
                    layer->setPositionY(0);
                }
            }
            deadBounce = kDeadBounce;
            handedOff = false;
            break;
        case PState::Running:
            if (invincible) shakeLayer();
            break;
        case PState::JumpUp:
        case PState::Slip:
        case PState::Fly:
            // Stopping the layer's actions can cut a shake off halfway, so its height is reset
            // too.
            if (layer) {
                layer->stopAllActions();
                layer->setPositionY(0);
            }
            if (newState == PState::Fly) {
                flyDuration = dashLength;
                flyTimer = 0;
            }
            break;
        case PState::Pop:
            // A throw counts as the first jump: with maxJumps 2, one mid-air jump is left.
            jumpCount = 1;
            break;
        default:
            break;
    }
    state = newState;
    // accelerate changes only targetSpeed, which takes effect here: a runner at 11 raised to 13
    // keeps scrolling at 11 until its next change of state.
    info.runSpeed = targetSpeed;
}

void Role::TouchBegan(bool slide) {
    if (slide) {
        slideHeld = true;
        return;
    }
    switch (state) {
        case PState::Slip: {
            RunWorld* layer = runWorld();
            if (layer && layer->examCollision(RunWorld::kHead, this)) return;
            [[fallthrough]];
        }
        case PState::Running:
            speedY = info.jumpSpeed;
            ++jumpCount;
            setRoleState(PState::JumpUp, -1.0f);
            break;
        case PState::JumpUp:
        case PState::JumpDown:
        case PState::Pop:
            // With maxJumps 2 and the count at 0, the first press makes it 1 and a mid-air press
            // 2. The next press floats a role with hasGlide and makes it 3, after which presses in
            // the air do nothing.
            if (jumpCount < info.maxJumps) {
                ++jumpCount;
                speedY = kMidAirJumpShare * info.jumpSpeed;
                // When the runner is already in JumpUp this call returns early, and the new speedY
                // alone renews the rise.
                setRoleState(PState::JumpUp, -1.0f);
            } else if (info.hasGlide && jumpCount == info.maxJumps) {
                setRoleState(PState::Floating, -1.0f);
                ++jumpCount;  // one float per airtime
            }
            break;
        default:
            break;
    }
}

void Role::TouchEnd(bool slide) {
    if (slide) {
        slideHeld = false;
    } else if (state == PState::Floating) {
        setRoleState(PState::JumpDown, -1.0f);
    }
}

void Role::accelerate() {
    if (targetSpeed >= kTopSpeed) return;
    // The comparison relies on whole speeds. From 14 the step of 2 lands on 16; from 15 it would
    // give 17, so that step is 1.
    targetSpeed += targetSpeed == kTopSpeed - kLastSpeedStep ? kLastSpeedStep : kSpeedStep;
}

void Role::setRoleStartFlyProp(int metres) {
    setRoleState(PState::Fly, 1.0f);
    // These go into info but not into infoBackup, so a later resetRoleData drops them.
    info.hasStartDash = true;
    info.startDashDistance = static_cast<float>(metres);
}

bool Role::setRoleProtectedProp() {
    if (shielded) return false;
    shielded = true;
    if (shieldArmature) shieldArmature->setVisible(true);
    return true;
}

void Role::becomeGiant(bool giant) {
    constexpr float kGiantScale = 2;
    // ScaleTo sets an absolute scale, so repeating it does not compound. Invincibility switches at
    // once, not when the scaling ends.
    runAction(engine::ScaleTo::create(kGiantScaleTime, giant ? kGiantScale : 1.0f));
    invincible = giant;
}

void Role::rolePause() {
    pause();
    if (bodyArmature) bodyArmature->pause();
}

void Role::roleResume() {
    resume();
    if (bodyArmature) bodyArmature->resume();
}

void Role::resetRoleData() {
    info = infoBackup;
    startDashDue = true;
    // info was restored just above, so repeated resets do not add up. A role with a 200 metre dash
    // that takes over at 500 ends it at 700.
    if (info.hasStartDash) info.startDashDistance += static_cast<float>(GlobalData::getInstance()->runDistance);
    flySoundId = SoundManager::kNoEffect;
}

// kMovements follows the order of BodyPose. None has no entry there, so it must return before the
// lookup.
void Role::playBody(BodyPose pose) {
    static constexpr const char* kMovements[] = {"run", "jump_rise", "jump_fall", "fly", "reverse", "crouch", "fly"};
    if (animationIndex == pose || pose == BodyPose::None) return;
    animationIndex = pose;
    if (bodyArmature) bodyArmature->play(kMovements[static_cast<int>(pose)]);
}

void Role::swing() {
    constexpr float kSwingHeight = 100;  // points
    constexpr float kSwingTime = 0.6f;   // seconds each way
    // The two moves cancel out, so the runner is back at its height every 1.2 seconds until the
    // action is stopped.
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseSineInOut::create(engine::MoveBy::create(kSwingTime, engine::Vec2(0, kSwingHeight))),
        engine::EaseSineInOut::create(engine::MoveBy::create(kSwingTime, engine::Vec2(0, -kSwingHeight))))));
}
