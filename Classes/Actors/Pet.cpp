/*
 * Moves a pet between two modes, following the runner and flying ahead to act, chosen each frame
 * in update from flyingToHead and returning. A skill timer that runs out calls startFlight;
 * petFlyToRoleHead then steps the pet out, runs exeTheProp until the action's time is up and steps
 * it back. Spawner skills need no flight: they drop pick-ups at once or when the body's "skill"
 * animation ends a loop. Without a run world or runner the pet does not move, though its timers go
 * on.
 */
#include "Actors/Pet.h"

#include <cmath>

#include "Actors/Monster.h"
#include "Actors/Role.h"
#include "Data/DBManager.h"
#include "Run/RunWorld.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kStarTrailFile = "Armature/running_star.plist";
constexpr const char* kEffectFile = "Armature/NewAnimation.ExportJson";
constexpr int kStarTrailZ = -2;
constexpr int kSkillEffectZ = -3;

}  // namespace

bool Pet::init() {
    if (!Node::init()) return false;
    starTrail = engine::ParticleSystem::create(kStarTrailFile);
    if (starTrail) {
        starTrail->setPosition(0, 0);
        starTrail->setVisible(false);
        addChild(starTrail, kStarTrailZ);
    }
    effectFileLoaded = engine::ArmatureDataCache::getInstance()->addArmatureFile(kEffectFile);
    skillEffect = engine::Armature::create("NewAnimation", kEffectFile);
    if (skillEffect) {
        skillEffect->setPosition(0, 0);
        skillEffect->play("Animation1");
        skillEffect->setVisible(false);
        addChild(skillEffect, kSkillEffectZ);
    }
    return true;
}

bool Pet::initPet(int id, const char* file, const char* armatureName) {
    // The qualified name matters: a plain init() would run the subclass's override, which calls
    // initPet again without end.
    if (!Pet::init()) return false;
    petId = id;
    DBManager::getInstance()->getPetInforById(id, &petInfo);
    // The name is kept only if the load succeeded, so the destructor releases just what was added,
    // even when the body then cannot be made.
    if (engine::ArmatureDataCache::getInstance()->addArmatureFile(file)) bodyFile = file;
    bodyAnimation = engine::Armature::create(armatureName);
    if (!bodyAnimation) return false;
    bodyAnimation->setFrameInterval(kFrameInterval);
    bodyAnimation->setAnchorPoint(engine::Vec2(0, 0));
    addChild(bodyAnimation);
    setContentSize(bodyAnimation->getContentSize());
    bodyAnimation->setMovementEventCallback([this](engine::Armature* a, engine::MovementEventType type,
                                                   const std::string& movement) { animationEvent(a, type, movement); });
    return true;
}

Pet::~Pet() {
    // Each user of a shared animation file ends its own use once.
    engine::ArmatureDataCache* cache = engine::ArmatureDataCache::getInstance();
    if (!bodyFile.empty()) cache->removeArmatureFile(bodyFile);
    if (effectFileLoaded) cache->removeArmatureFile(kEffectFile);
}

// Shifts from the current position, so a second call would move the effects again; a 100 by 80
// body moves them by (50, 40). initPet must have set the size first.
void Pet::centreEffects() {
    const engine::Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    if (starTrail) starTrail->setPosition(starTrail->getPosition() + centre);
    if (skillEffect) skillEffect->setPosition(skillEffect->getPosition() + centre);
}

void Pet::onEnter() {
    Node::onEnter();
    if (bodyAnimation) bodyAnimation->play("run");
}

RunWorld* Pet::runWorld() const {
    // While the tutorial lifts the pet into the scene, the run's layer still drives it.
    return RunWorld::around(*this);
}

void Pet::update(float dt) {
    // Runs before the move, so props are tested against the pet's position from the previous
    // frame.
    if (allPropsActive) examPetCollisionWithProps();
    RunWorld* layer = runWorld();
    const Role* runner = layer ? layer->getRole() : nullptr;
    if (runner) {
        const engine::Vec2 at = runner->getPosition();
        const Role::PState state = runner->getState();
        if (flyingToHead || returning) {
            petFlyToRoleHead(dt);
        } else if (state == Role::PState::Running || state == Role::PState::Slip) {
            // 6.3 is just past a full turn (about 6.283), so starting over leaves no visible jump
            // in the sine.
            if (bobPhase >= kBobPhaseEnd) bobPhase = 0;
            bobPhase += kBobStep;
            setPosition(at.x - kBehind, at.y + kAbove + std::sin(bobPhase) * kBobHeight);
        } else {
            setPosition(at.x - kBehind, at.y + kAbove);
        }
    }
    if (petInfo.collectsFlyStars && layer) layer->getFlyStarForPet(this);
    runSpawners(dt);
    if (petInfo.hasClearScreen) {
        petInfo.clearTimer += dt;
        if (petInfo.clearTimer >= petInfo.clearInterval) {
            // Time past the interval is dropped, not carried over. The flight set here begins on
            // the next frame, because the move above has already run.
            petInfo.clearTimer = 0;
            startFlight(PROPNUM::ClearMonsters, petInfo.clearDuration);
        }
    }
    if (petInfo.hasMagnet) {
        petInfo.magnetTimer += dt;
        if (petInfo.magnetTimer >= petInfo.magnetInterval) {
            petInfo.magnetTimer = 0;
            startFlight(PROPNUM::AllProps, petInfo.magnetDuration);
        }
    }
}

void Pet::runSpawners(float dt) {
    // True on the frame an enabled spawner reaches its interval, which also restarts its timer.
    // Called ahead of the bodyAnimation test, it keeps time even without a body.
    auto due = [dt](PetSpawnSkill& spawner) {
        if (!spawner.enabled) return false;
        spawner.timer += dt;
        if (spawner.timer < spawner.interval) return false;
        spawner.timer = 0;
        return true;
    };
    // The props drop when "skill" completes a loop (animationEvent); the stars at once.
    if (due(petInfo.invinciblePropSpawn) && bodyAnimation) bodyAnimation->play("skill");
    if (due(petInfo.dashPropSpawn) && bodyAnimation) bodyAnimation->play("skill");
    if (due(petInfo.flyStarSpawn)) drop(Monster::FlyStar, petInfo.flyStarSpawn.count);
}

// Only sets the state. For a following pet the first step then lands 30 points behind the runner
// (-50 + 20) and 140 above (150 - 10).
void Pet::startFlight(PROPNUM action, float duration) {
    flyingToHead = true;
    returning = false;
    flyStep = 0;
    effectsShown = false;
    actionDuration = duration;
    actionTimer = 0;
    currentAction = action;
}

void Pet::placeOnFlight(const engine::Vec2& runner) {
    const float step = static_cast<float>(flyStep);
    setPosition(runner.x - kFlyBehind + step * kFlyStepX, runner.y + kFlyAbove - step * kFlyStepY);
}

void Pet::showEffects(bool shown) {
    if (starTrail) starTrail->setVisible(shown);
    if (skillEffect) skillEffect->setVisible(shown);
}

void Pet::petFlyToRoleHead(float dt) {
    RunWorld* layer = runWorld();
    const Role* runner = layer ? layer->getRole() : nullptr;
    if (!runner) return;
    const engine::Vec2 at = runner->getPosition();
    // Compares last frame's pet position with the runner's current one. Step 13 is the first
    // beyond the reach (-50 + 13 * 20 = 210, against 190 at step 12); a runner moving right can
    // make further steps necessary.
    if (flyingToHead && getPositionX() - at.x >= kAheadReach) {
        placeOnFlight(at);
        if (!effectsShown) {
            showEffects(true);
            effectsShown = true;
        }
        // Runs on every frame at the reach, before the timer test, so even a duration of 0 gives
        // one frame of action.
        exeTheProp(currentAction);
        actionTimer += dt;
        if (actionTimer >= actionDuration) {
            returning = true;
            flyingToHead = false;
            // Must come after exeTheProp, which sets this flag again on each AllProps frame.
            allPropsActive = false;
            actionTimer = 0;
            showEffects(false);
        }
        return;
    }
    if (flyingToHead) ++flyStep;
    if (returning) {
        // The way back undoes one step per frame. Once step 0 has been placed, the next frame only
        // clears the flags, and following resumes on the one after.
        if (flyStep == 0) {
            returning = false;
            flyingToHead = false;
            return;
        }
        --flyStep;
    }
    placeOnFlight(at);
}

void Pet::exeTheProp(PROPNUM action) {
    RunWorld* layer = runWorld();
    switch (action) {
        case PROPNUM::ClearMonsters:
            if (!layer) return;
            layer->generateBridges();
            layer->removeMonsters(engine::Director::getInstance()->getWinSize().width);
            break;
        // The flag outlasts this call: while it is set, update hands touching props to the runner.
        case PROPNUM::AllProps:
            allPropsActive = true;
            if (layer) layer->propsFlyToRole(kPropsReach);
            break;
        case PROPNUM::ReviveStart:
        case PROPNUM::SaveStart:
            if (bodyAnimation) bodyAnimation->play("skill");
            break;
        case PROPNUM::ReviveEnd:
        case PROPNUM::SaveEnd:
            if (bodyAnimation) bodyAnimation->play("run");
            break;
        case PROPNUM::None:
            break;
    }
}

void Pet::examPetCollisionWithProps() {
    RunWorld* layer = runWorld();
    if (Role* runner = layer ? layer->getRole() : nullptr) runner->collectPropsIn(getBoundingBox());
}

void Pet::drop(int kind, int count) {
    RunWorld* layer = runWorld();
    if (!layer) return;
    for (int i = 0; i < count; ++i) layer->createFlyMonsters(kind, getPosition());
}

// Loops of "run" are ignored. Only the first enabled spawner drops, so dash props win over stars
// here. Going back to "run" ends "skill" after one loop.
void Pet::animationEvent(engine::Armature*, engine::MovementEventType type, const std::string& movement) {
    if (type != engine::MovementEventType::LoopComplete || movement != "skill") return;
    if (petInfo.dashPropSpawn.enabled) {
        drop(Monster::FlyProp, petInfo.dashPropSpawn.count);
    } else if (petInfo.flyStarSpawn.enabled) {
        drop(Monster::FlyStar, petInfo.flyStarSpawn.count);
    } else if (petInfo.invinciblePropSpawn.enabled) {
        drop(Monster::InvincibleProp, petInfo.invinciblePropSpawn.count);
    }
    if (bodyAnimation) bodyAnimation->play("run");
}

// Stops at 0: with one charge left, the first call makes getIsReviveUsed false and further calls
// change nothing.
void Pet::setIsReviveUsed(bool) {
    if (petInfo.reviveCount > 0) --petInfo.reviveCount;
}

void Pet::setSaveRoleFromBullt(bool) {
    if (petInfo.bulletSaves > 0) --petInfo.bulletSaves;
}

void Pet::petPause() {
    pause();
    if (bodyAnimation) bodyAnimation->pause();
}

void Pet::petResume() {
    resume();
    if (bodyAnimation) bodyAnimation->resume();
}
