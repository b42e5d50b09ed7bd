#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Armature;
}
class RunWorld;

/// Base of every run object other than the runner and the pet: coins, sweets,
/// props, hazards, monsters, bullets, labels, effects, blocks, markers, the boss.
/// Its kind decides its look, its score and what it does to the runner.
///
/// Positions are in the game layer's coordinates. Motions step once per frame by
/// fixed amounts (points per frame at 60 frames per second); each per-frame step
/// of this class returns at once while the object is paused.
class Monster : public engine::Node {
public:
    /// The kind of a run object. A plain int: course maps and spawners pass numbers.
    /// Inside Monster and its subclasses, the class Boss must be written ::Boss.
    enum M_Type : int {
        ScoreLabel = -1,
        Guide2 = 2,
        Guide3 = 3,
        Guide4 = 4,
        Ghost = 10,
        Gold = 11,
        Silver = 12,
        FlyProp = 13,
        ProtectProp = 14,
        Spring = 15,
        MagnetProp = 16,
        Stab = 17,
        Sweet1 = 18,
        FlyStar = 22,
        InvincibleProp = 24,
        BounceGold = 26,
        Sweet10 = 27,
        Sweet2 = 28,
        Sweet3 = 29,
        Sweet4 = 30,
        Sweet5 = 31,
        Sweet6 = 32,
        Sweet7 = 33,
        Sweet8 = 34,
        Sweet9 = 35,
        TeamPickup = 36,
        RandomProp = 37,
        FlyMonster = 101,
        GroundMonster = 102,
        Arrow = 103,
        GhostSpawner = 104,
        Boss = 105,
        MoneyEffect = 107,
        Disappear = 108,
        Block1 = 109,
        Block2 = 110,
        Block3 = 111,
        Block4 = 112,
        MoneyEffect3 = 113,
        BombPickup = 200,
        BossBomb = 201,
        BonusGate = 202,
        Sweet2Big = 281,
        Block3Alt = 1111,
    };

    /// The breakable blocks: the course's solid actors of the block list.
    static constexpr bool isBlock(int kind) {
        return kind == Block1 || kind == Block2 || kind == Block3 || kind == Block4 || kind == Block3Alt;
    }

    static constexpr float kDriftStepX = 9;        ///< points per frame the bobbing drift moves right
    static constexpr float kDriftRise = 200;       ///< points up, then down, of the bobbing
    static constexpr float kDriftHalfPeriod = 1;   ///< seconds of each half of the bobbing
    static constexpr float kMagnetClockRate = 8;   ///< magnet clock units per second
    static constexpr float kMagnetPullY = 30;      ///< vertical pull factor of the magnet
    static constexpr float kTeamGuideReach = 300;  ///< points ahead of the runner that spawn the team guide

    ~Monster() override;
    /// Clears the magnet flag, so a node that re-enters the scene can be caught again.
    void onExit() override;

    /// Stop and restart the object for a game pause (each class's own way).
    virtual void pauseMonster() = 0;
    virtual void resumeMonster() = 0;

    M_Type getMonsterType() const { return monsterType; }
    /// Base score: the item row's integral, or the number a score label shows.
    int getScore() const { return score; }
    int getGuideIndex() const { return guideIndex; }
    int getBonusCount() const { return bonusCount; }
    bool getIsMagnet() const { return isMagnet; }
    bool getIsGift() const { return isGift; }
    bool isMonsterPaused() const { return paused; }
    /// The skeletal body (a child), or null for sprite looks and invisible kinds.
    engine::Armature* getArmature() const { return armature; }
    /// Marks a boss-dead gift; set before the object enters the scene.
    void setGift(bool gift) { isGift = gift; }
    void setGuideIndex(const int& index) { guideIndex = index; }
    void setBonusCount(const int& count) { bonusCount = count; }

    /// The fly-in of a spawned prop: a 1.5 s curve 2000 points ahead to a height of
    /// 200..299, then the bobbing drift. Stops a running gift burst.
    void updatePropAction();
    /// Starts the magnet pull; everything else the object ran stops.
    void updateMagnetAction();
    /// One frame of the magnet pull; dt in seconds.
    void beMagnetedToRole(float dt);
    /// The gift burst's starting velocity.
    void initSwingParam();
    /// One frame of the gift burst: it lands on the course, rises a little and bobs.
    void giftBoomAction(float dt);
    /// Starts the bobbing drift (nothing while paused).
    void swing();
    /// One frame of the bobbing drift's sideways move.
    void setSpeedX(float dt);

protected:
    explicit Monster(M_Type type);

    /// The run world the object lives in: its parent, or the live run's world while
    /// the tutorial has lifted the object into the scene. Null outside a run.
    RunWorld* runWorld() const;
    /// The runner's speed in points per frame (the start speed outside a run).
    float runnerSpeed() const;
    /// The runner's x in layer coordinates (0 outside a run).
    float runnerX() const;
    /// Makes `body` the object's skeletal look, a child anchored at `anchor`.
    void setArmature(engine::Armature* body, const engine::Vec2& anchor);
    /// Starts the gift burst (the burst velocity, then a step every frame).
    void startGiftBurst();
    /// Reads `score` from the kind's item row; kinds without a row keep 0.
    void readScore();
    /// Seconds per animation frame of the skeletal looks that play fast.
    static constexpr float kFastFrameInterval = 0.01f;

    int score = 0;
    M_Type monsterType;
    int guideIndex = 0;
    int bonusCount = 0;
    bool isMagnet = false;
    float magnetClock = 0;
    bool isGift = false;
    float burstSpeedX = 0, burstSpeedY = 0, burstGravity = 0;
    bool paused = false;
    engine::Armature* armature = nullptr;  ///< child of the object; the child list owns it
};
