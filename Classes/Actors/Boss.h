#pragma once

#include <memory>
#include <string>

#include "Actors/Monster.h"
#include "engine/armature/Armature.h"
#include "engine/base/Ref.h"

class RandNum;

/// The opponent of the boss map: it falls to the ground, runs along at a fixed
/// place on the screen, fires ghost bullets in bursts and supplies the runner with
/// bomb pickups. Three bomb hits kill it; 5 s later it drops its prizes through the
/// game layer and removes itself. Told to escape, it rises, circles and flies away.
///
/// It is the game layer's child with tag kLayerTag and schedules its own step.
/// Positions are the layer's; steps are per frame, except the attack and death timers.
class Boss : public Monster {
public:
    enum class BState : int {
        Running = 0,
        JumpDown = 2,  ///< the state after initialisation
        Attack = 3,    ///< lasts one frame
        Dead = 4,
        Escape = 5,
    };

    static constexpr int kLayerTag = 100;             ///< the boss's tag among the game layer's children
    static constexpr int kHitPoints = 3;              ///< bomb hits that kill it
    static constexpr int kBlinkTag = 1;               ///< tag of the blink after a hit
    static constexpr float kScreenShare = 0.8f;       ///< of the screen width: where it keeps its place
    static constexpr float kBoxHeight = 103;          ///< points, the collision box's height
    static constexpr float kProbeDrop = 80;           ///< points below the boss where the landing probe looks
    static constexpr float kFallGravity = 0.2f;       ///< points per frame gained every falling frame
    static constexpr float kFallSpeedMax = 25;        ///< points per frame
    static constexpr float kFirstAttackDelay = 1.5f;  ///< seconds from landing to the first attack
    static constexpr float kBurstGap = 1.0f;          ///< seconds between the attacks of a burst
    static constexpr float kBurstPause = 3.0f;        ///< seconds after a burst
    static constexpr int kGuidedBombGap = 49;         ///< metres passed before the next bomb, guided fight
    static constexpr int kBombGap = 119;              ///< metres passed before the next bomb
    static constexpr float kDeathDelay = 5;           ///< seconds from death to the prizes and the removal
    static constexpr int kRiseFrames = 200;           ///< escape: the last rising frame (201 frames of 1 point)
    static constexpr float kFlyAwaySeconds = 5.5f;
    static constexpr const char* kBombGuideSetting = "BOSS_BOMB_DUIDE";

    /// Heights (layer y, points) of bullets and bomb pickups.
    static constexpr float kSelectGhost[4] = {120, 195, 260, 400};

    /// The game layer passes M_Type::Boss. Null only when the node fails.
    static Boss* create(M_Type type);

    ~Boss() override;
    /// One frame; nothing while paused.
    void update(float dt) override;
    bool init() override;
    /// Pauses the body, the boss's actions and its step.
    void pauseMonster() override;
    void resumeMonster() override;

    /// A dead boss stays dead: it ignores any later state.
    void setBossState(BState state);
    BState getBossState() const { return bossState; }
    /// One bomb hit (from the thrown bomb); the third kills it. A dead boss ignores it.
    void BombForBoss();
    /// Fires the ghost bullets of one attack: one, and one more at another height half the time.
    void getRandomBullts();
    /// End of the fly-away: the boss removes itself, then the layer leaves the boss map.
    void logicEscapeCallBack();
    /// Movement events of the body and the explosion.
    void animationEvent(engine::Armature* animation, engine::MovementEventType type, const std::string& movement);

    int getHitPoints() const { return hitPoints; }
    bool getIsDead() const { return isDead; }
    float getDeadTime() const { return deadTime; }
    float getAttackInterval() const { return attackInterval; }
    int getAttackLimit() const { return attackLimit; }
    int getAttackCount() const { return attackCount; }
    int getLastBombDistance() const { return lastBombDistance; }
    bool getBombGuide() const { return bombGuide; }
    /// The explosion made at death, or null.
    engine::Armature* getExplosion() const { return explosion; }

protected:
    explicit Boss(M_Type type);

private:
    void logicRunning(float dt);
    void logicJumpDown();
    void logicAttack();
    void logicDead();
    void logicEscape();
    /// Spawns the bomb pickups every kGuidedBombGap or kBombGap metres.
    void supplyBombs();
    /// A bomb pickup half a screen ahead; in the guided fight with its guide marker.
    void spawnBombPickup(bool withMarker);
    /// Keeps the boss at kScreenShare of the screen width.
    void holdScreenPlace();
    void playBody(int id, const char* movement);
    float screenWidth() const { return winSize.width; }
    float drawHeight();

    bool bombGuide = true;
    engine::Size winSize;
    int movementId = 5;
    BState bossState = BState::JumpDown;
    float fallSpeed = 0;
    float circleCentreX = 0;
    float circleBaseY = 0;
    int riseFrames = 0;
    int circleStep = 0;
    int hitPoints = kHitPoints;
    float deadTime = 0;
    bool isDead = false;
    engine::Armature* explosion = nullptr;  ///< child of the boss
    int lastBombDistance = 0;
    float attackTimer = 0;
    float attackInterval = kFirstAttackDelay;
    int attackCount = 0;
    int attackLimit = 0;
    std::unique_ptr<RandNum> heightBag;
    std::unique_ptr<RandNum> burstBag;

    engine::RefPtr<engine::Node> landingProbe;
    bool flyAwayStarted = false;
    bool filesAdded = false;
    bool removedSelf = false;
};
