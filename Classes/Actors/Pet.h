#pragma once

#include <string>

#include "Data/PetRecords.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Node.h"

namespace engine {
class ParticleSystem;
}
class RunWorld;

/// The runner's companion: it floats behind and above the current runner, bobbing
/// while the runner is on the ground, and uses its one skill from the pet tables:
/// picking up fly stars, knocking bullets away, carrying a fallen runner back,
/// drawing all props to itself, clearing the monsters ahead or dropping pick-ups.
/// What it picks up counts as taken by the runner.
///
/// A child of the game layer, which runs its step right after the runner's (the pet
/// schedules nothing itself). Pet1..Pet9 make the body and fill the run parameters.
class Pet : public engine::Node {
public:
    /// The pet's actions.
    enum class PROPNUM : int {
        ClearMonsters = 1,
        AllProps = 2,
        ReviveStart = 3,
        ReviveEnd = 4,
        SaveStart = 5,
        SaveEnd = 6,
        None = 7,
    };

    static constexpr float kBehind = 80;             ///< points behind the runner while following
    static constexpr float kAbove = 100;             ///< points above the runner while following
    static constexpr float kBobPhaseEnd = 6.3f;      ///< radians: the bobbing starts over from here
    static constexpr float kBobStep = 0.1f;          ///< radians per frame
    static constexpr float kBobHeight = 20;          ///< points
    static constexpr float kFlyBehind = 50;          ///< points behind the runner where the flight ahead starts
    static constexpr float kFlyAbove = 150;          ///< points above the runner where the flight ahead starts
    static constexpr float kFlyStepX = 20;           ///< points right per step of the flight ahead
    static constexpr float kFlyStepY = 10;           ///< points down per step of the flight ahead
    static constexpr float kAheadReach = 200;        ///< points ahead of the runner where the pet acts
    static constexpr float kPropsReach = 800;        ///< passed to the layer's magnet sweep (not read there)
    static constexpr float kFrameInterval = 0.015f;  ///< seconds per frame of the body animation

    ~Pet() override;
    /// Plays "run" on the body.
    void onEnter() override;
    /// One frame (dt in seconds): follow or fly ahead, collect, run the skill timers.
    void update(float dt) override;

    /// Runs one action; the game layer uses it for the revive carry and the bullet save.
    void exeTheProp(PROPNUM action);
    /// One frame of the flight ahead of the runner, the action there and the way back.
    void petFlyToRoleHead(float dt);
    /// Hands every prop touching the pet to the current runner, as if the runner took
    /// it, and takes it out of the prop list.
    void examPetCollisionWithProps();
    /// Movement events of the body: a loop of "skill" drops the spawner's pick-ups, then "run".
    void animationEvent(engine::Armature* animation, engine::MovementEventType type, const std::string& movement);

    /// The pet draws all props to itself (the magnet pulls toward it).
    bool isGetAllProps() const { return allPropsActive; }
    /// A revive charge is left.
    bool getIsReviveUsed() const { return petInfo.reviveCount > 0; }
    /// Takes one revive charge; the argument is not read.
    void setIsReviveUsed(bool unused);
    /// A bullet-save charge is left.
    bool getSaveRoleFromBullt() const { return petInfo.bulletSaves > 0; }
    /// Takes one bullet-save charge; the argument is not read.
    void setSaveRoleFromBullt(bool unused);
    /// Freezes the pet's actions and timers and its body.
    void petPause();
    void petResume();

    /// The live run parameters and skill timers.
    const PetInfor& getPetInfo() const { return petInfo; }
    int getPetId() const { return petId; }
    bool isFlyingToHead() const { return flyingToHead; }
    bool isReturning() const { return returning; }
    PROPNUM getCurrentAction() const { return currentAction; }
    int getFlyStep() const { return flyStep; }
    float getBobPhase() const { return bobPhase; }
    engine::Armature* getBodyAnimation() const { return bodyAnimation; }
    engine::Armature* getSkillEffect() const { return skillEffect; }
    engine::ParticleSystem* getStarTrail() const { return starTrail; }

protected:
    Pet() = default;
    /// The node, the star trail and the skill effect.
    bool init() override;
    /// The creation steps of a pet class: run parameters of `id`, the body from
    /// `file` and `armatureName`, the pet's size.
    bool initPet(int id, const char* file, const char* armatureName);
    /// Moves the two effects to the centre of the body.
    void centreEffects();

    /// The run world the pet lives in: its parent, or the live run's world while the pet
    /// is lifted; null outside a run.
    RunWorld* runWorld() const;

    float bobPhase = 0;
    engine::Armature* bodyAnimation = nullptr;  ///< child of the pet
    PetInfor petInfo;
    engine::Armature* skillEffect = nullptr;      ///< child of the pet, z -3
    engine::ParticleSystem* starTrail = nullptr;  ///< child of the pet, z -2
    bool effectsShown = false;
    float actionDuration = 0;
    float actionTimer = 0;
    bool returning = false;
    bool flyingToHead = false;
    bool allPropsActive = false;
    PROPNUM currentAction = PROPNUM::None;
    int32_t flyStep = 0;

private:
    void showEffects(bool shown);
    void placeOnFlight(const engine::Vec2& runner);
    /// Starts the flight ahead for `action` lasting `duration` seconds.
    void startFlight(PROPNUM action, float duration);
    void runSpawners(float dt);
    /// Drops `count` pick-ups of `kind` at the pet.
    void drop(int kind, int count);

    int petId = 0;
    std::string bodyFile;  ///< animation file this pet loaded (released by the destructor)
    bool effectFileLoaded = false;
};
