#pragma once

#include <string>

#include "Actors/Monster.h"
#include "engine/armature/Armature.h"

/// A run object that moves by itself: floating score labels, ghost bullets and
/// their warning arrows, fly stars, bouncing coins, the team pickup and the bomb
/// thrown at the boss. Its content size is its collision box.
class DynamicMonster : public Monster {
public:
    static constexpr float kGhostSpeed = 5;       ///< points per frame a ghost moves left when not timed
    static constexpr int kLabelFrames = 40;       ///< frames a score label rises before it goes
    static constexpr float kLabelRise = 1;        ///< points per frame
    static constexpr float kArrowSeconds = 0.5f;  ///< how long a warning arrow shows
    static constexpr float kArrowScaleX = 1.5f;
    static constexpr float kBombSpeedX = 9;      ///< points per frame gained on the boss
    static constexpr float kBombSpeedY = -10;    ///< points per frame, downwards positive: it starts upwards
    static constexpr float kBounceKeep = 0.9f;   ///< share of the vertical speed a landing coin keeps
    static constexpr float kBounceRest = 2;      ///< points per frame below which a landing coin rests
    static constexpr float kBounceDragX = 0.1f;  ///< points per frame lost every frame
    static constexpr float kBirdOvertake = 10;   ///< points per frame a team pickup gains on the runner
    static constexpr float kBirdSink = 5;        ///< points per frame

    /// A new object of that kind; null only when the node fails.
    static DynamicMonster* create(M_Type type);
    /// A score label showing "+value" (fontKind above 0: the pet's font); null for a value below 1.
    static DynamicMonster* create(M_Type type, int value, int fontKind);

    ~DynamicMonster() override;
    /// Starts the kind's motion.
    void onEnter() override;
    void onExit() override;
    /// One frame of the kind's motion; nothing while paused.
    void update(float dt) override;
    bool init() override;
    /// Pauses the body, the actions and every scheduled step.
    void pauseMonster() override;
    void resumeMonster() override;

    /// Where a ghost is timed to meet the runner (layer coordinates).
    void setBulletPoint(const engine::Vec2& point) { bulletPoint = point; }
    /// One frame of a team pickup's fly-out ahead of the runner.
    void birdUpdate(float dt);
    /// Movement events of the bomb: it removes itself after a loop of "bz".
    void animationEvent(engine::Armature* body, engine::MovementEventType type, const std::string& movement);

    float getGhostSpeed() const { return ghostSpeed; }
    float getBombGravity() const { return bombGravity; }
    bool getBombHit() const { return bombHit; }
    float getBounceSpeedX() const { return bounceSpeedX; }
    float getBounceSpeedY() const { return bounceSpeedY; }
    /// Sets a bouncing coin's velocity (points per frame, y upwards).
    void setBounceSpeed(float x, float y) { bounceSpeedX = x, bounceSpeedY = y; }
    int getFontKind() const { return fontKind; }

protected:
    explicit DynamicMonster(M_Type type);
    DynamicMonster(M_Type type, int value, int fontKind);

private:
    void stepGhost();
    void stepLabel();
    void stepArrow(float dt);
    void stepBomb();
    void stepBounce();
    /// The game layer's boss, or null.
    Monster* findBoss() const;
    void aimBomb();
    void enterAsTeamPickup();
    /// Leaves the parent once, however often it is asked.
    void removeSelf();

    float ghostSpeed = 0;
    engine::Vec2 bulletPoint;
    int labelFrames = 0;
    int fontKind = 0;
    float arrowTime = 0;
    float bombSpeedX = 0, bombSpeedY = 0, bombGravity = 0;
    float bombStep = 0;
    bool bombHit = false;
    bool reentered = false;
    float bounceSpeedX = 0, bounceSpeedY = 0, bounceGravity = 0;
    bool removedSelf = false;
};
