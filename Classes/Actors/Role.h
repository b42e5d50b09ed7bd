#pragma once

#include <string>

#include "Data/RoleRecords.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace engine {
class Armature;
}
class RunWorld;
class Monster;

/// The runner under the player's control. It lives in the game layer's
/// coordinates as the layer's child; the layer steps it once per frame right
/// after scrolling (the runner schedules nothing itself). Physics works in fixed
/// steps per frame at 60 frames per second (speeds and gravity in points per
/// frame); only the timers use the frame time.
///
/// Role1..Role9 make the body animation and fill the run parameters.
class Role : public engine::Node {
public:
    enum class PState : int {
        Running = 0,
        JumpUp = 1,
        JumpDown = 2,
        Floating = 3,
        Slip = 4,  ///< sliding
        Pop = 5,   ///< thrown up by a spring or a stomp
        Dead = 7,
        Fly = 8,  ///< the dash
        Start = 9,
    };

    static constexpr float kDashSpeed = 50;          ///< points per frame while dashing
    static constexpr float kTopSpeed = 16;           ///< points per frame; accelerate stops here
    static constexpr float kMidAirJumpShare = 0.8f;  ///< of the jump speed, for every jump after the first
    static constexpr int kDeadBounce = 20;           ///< points per frame up at the start of a death
    static constexpr float kBlinkDuration = 2.0f;    ///< seconds of blinking after the shield breaks
    static constexpr float kGiantScaleTime = 0.5f;   ///< seconds to grow into or shrink out of the giant
    static constexpr int kBlinkTag = 1004;           ///< tag of the blink action
    static constexpr float kStandingWidth = 70, kStandingHeight = 95;  ///< points
    static constexpr float kSlidingWidth = 110, kSlidingHeight = 60;   ///< points

    ~Role() override;
    bool init() override;
    /// Starts the role's own start dash, if it has one, the first time the runner
    /// enters the scene after its creation or resetRoleData (a tutorial lift that
    /// re-adds the runner does not start it again).
    void onEnter() override;
    /// One frame: collision box, the pick-ups, the contacts, bookkeeping, then the
    /// handler of the current state.
    void update(float dt) override;

    /// Takes every prop of the layer's prop list that the runner's box meets
    /// (touching edges count) and takes it out of the list. Nothing while Dead.
    void examRoleCollisionWithProps();
    /// The block walk (while giant or dashing: breaks the first block met) and the
    /// monster walk (springs, stomps, the dash, the giant's kick, the shield, the
    /// blink, the pet's bullet save, death). Nothing while Dead.
    void examRoleCollisionWithMonsters();
    /// Applies one collected prop to this runner (score, sound, effect) and removes
    /// it from the layer, so the pointer is dead afterwards; the caller takes it out
    /// of its list. Also used for what the pet collects. Null is ignored.
    void processPropsCollisionwithRole(Monster* prop);
    /// Applies to this runner every listed prop (of `onlyKind`, when not negative)
    /// whose box meets `box`, and takes each out of the prop list: the runner's own
    /// walk and what the pet collects for it.
    void collectPropsIn(const engine::Rect& box, int onlyKind = -1);

    /// Brings the content size and the body's anchor up to date for the current
    /// role and state and returns the box in the game layer's coordinates.
    virtual engine::Rect boundingBox();

    /// Press of the slide button (true) or the jump button (false).
    void TouchBegan(bool slide);
    /// Release of the slide button (true) or the jump button (false).
    void TouchEnd(bool slide);

    /// Changes the state with its side effects. `duration` (seconds) matters only
    /// for Fly: 0 or less takes the role's dash time. The same state again only
    /// re-arms a dash.
    void setRoleState(const PState& newState, const float& duration);
    void getRoleState(int& out) const { out = static_cast<int>(state); }
    PState getState() const { return state; }
    /// The current speed truncated to whole points per frame: the world scrolls by it.
    int getRoleConstSpeedX() const { return static_cast<int>(info.runSpeed); }
    /// The speed the runner returns to at its next change of state.
    void setRoleAndMapSpeedX(const int& speed) { targetSpeed = static_cast<float>(speed); }
    /// Raises the target speed: 11 -> 13 -> 15 -> 16, then no further.
    void accelerate();
    /// A start dash that ends once the run distance reaches `metres`.
    void setRoleStartFlyProp(int metres);
    /// Raises the shield; false when it is already up (the caller spends the prop only on true).
    bool setRoleProtectedProp();
    void setDeathFlyTrue() { deathFly = true; }
    bool getDeathFlyTrue() const { return deathFly; }
    void setStartFlyTrue() { startFly = true; }
    bool getStartFlyTrue() const { return startFly; }
    void setRoleInbInvincible(bool on) { invincible = on; }
    /// Grows into the invincible giant (true) or shrinks back out of it (false), in kGiantScaleTime.
    void becomeGiant(bool giant);
    bool roleIsInbInvincible() const { return invincible; }
    bool isScoreImageX2() const { return info.doubleScoreImage; }
    bool isShielded() const { return shielded; }
    int getRoleId() const { return roleId; }
    /// The live run parameters.
    const RoleInfor& getInfo() const { return info; }
    void rolePause();
    void roleResume();
    /// Restores the run parameters taken at creation (a runner taking over); a
    /// start dash then counts from the current run distance.
    void resetRoleData();

protected:
    Role();
    /// The creation steps shared by the nine roles: parameters, shield, body.
    bool initRole(int id);

    void updateLogic(float dt);
    /// Sets this frame's horizontal step: 0 against a wall, else the catch-up around run_rules::kRunnerScreenShare.
    void corretPosition();
    float catchUpStep() const;
    void logicRunning();
    void logicJumpUp();
    void logicPop();
    void logicJumpDown();
    void logicFloating(float dt);
    void logicSlip();
    void logicFly(float dt);
    void logicDead();
    void swing();
    /// The poses of the body animation (a float and a dash both play "fly").
    enum class BodyPose : int { Run, JumpRise, JumpFall, Float, Reverse, Crouch, Dash, None };
    /// Plays the movement of a pose unless that pose is the one recorded as playing.
    void playBody(BodyPose pose);
    /// The rising handlers (JumpUp and Pop) after their animation choice.
    void rise();
    void endDash();
    /// Ends a dash the way its own end does: a timed dash clears ahead and enters a
    /// readied bonus map, a distance dash clears its flags and a death dash dies.
    void finishDash();
    void shakeLayer();
    /// Thrown up at `share` of the jump speed (a spring or a stomp), moving at once.
    void throwUp(float share);
    /// The pick-ups and the contacts act on this world: the runner's own, or the live
    /// run's while the tutorial has lifted the runner.
    RunWorld* contactWorld() const;
    /// Score images and run score of a defeated monster.
    void payDefeat(RunWorld& layer, const Monster& monster, bool explainFirst);
    /// The bonus gauge's share of a sweet of `kind`.
    void bonusGaugeStep(RunWorld& layer, int kind);
    void takeGiantProp(RunWorld& layer);
    /// What the monster walk does with the entry it tested.
    enum class Contact { Keep, Unlist, Stop };
    Contact touchMonster(RunWorld& layer, Monster* monster, const engine::Rect& box);
    void kick(RunWorld& layer, Monster* monster);
    void breakShield();
    /// The run world the runner runs on (its parent), or null.
    RunWorld* runWorld() const;

    bool deathFly = false;
    bool startFly = false;
    int coinCount = 0;
    engine::Armature* shieldArmature = nullptr;  ///< child of the runner
    engine::Armature* bodyArmature = nullptr;    ///< child of the runner
    BodyPose animationIndex = BodyPose::None;    ///< the pose last played; None: the body keeps its last pose
    int roleId = 0;
    unsigned flySoundId;
    int jumpCount = 0;
    bool slideHeld = false;
    float stepX = 0;   ///< this frame's horizontal move, points
    float speedY = 0;  ///< points per frame: up in JumpUp and Pop, down in JumpDown and Floating
    float targetSpeed = 0;
    RoleInfor info;
    RoleInfor infoBackup;
    engine::Size winSize;
    int deadBounce = kDeadBounce;
    bool handedOff = false;    ///< this death has been handed to the game layer
    bool startDashDue = true;  ///< the next entering of the scene may start the role's start dash
    bool magnetOn = false;
    float magnetTimer = 0, magnetDuration = 0;
    float flyDuration = 0, flyTimer = 0;
    bool invincible = false;
    float invincibleTimer = 0, invincibleDuration = 0;
    bool shielded = false;
    float blinkTimer = 0, blinkDuration = kBlinkDuration;
    bool blinking = false;
    PState state = PState::Start;

private:
    std::string bodyFile;  ///< animation file this runner loaded (released by the destructor)
    bool shieldFileLoaded = false;
};
