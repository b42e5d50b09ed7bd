#pragma once

#include <string>

#include "Actors/Monster.h"
#include "engine/armature/Armature.h"

/// A run object that does not steer itself: coins, sweets, props in bubbles,
/// springs, spikes, flying and ground monsters, blocks, the bomb pickup, the
/// effects left by taken or killed objects and the course's invisible rectangles.
/// Its content size is its collision box, measured from its position.
class StaticMonster : public Monster {
public:
    static constexpr float kDropGravity = 0.2f;  ///< points per frame gained every frame by a dropping ground monster
    static constexpr float kDropSpeedMax = 25;   ///< points per frame
    static constexpr float kDropReach = 1000;    ///< points ahead of the runner from which it drops

    /// A new object of that kind with its look and score; null only when the node fails.
    static StaticMonster* create(M_Type type);

    ~StaticMonster() override;
    /// Plays the kind's movement; starts the bonus-map drop of ground monsters and the burst of gifts.
    void onEnter() override;
    bool init() override;
    /// Pauses only the skeletal animation: actions and steps read the paused flag.
    void pauseMonster() override;
    void resumeMonster() override;

    /// Movement events of the body: an effect removes itself after its first "star" loop.
    void animationEvent(engine::Armature* body, engine::MovementEventType type, const std::string& movement);
    /// One frame of a ground monster's drop in the bonus map (does not read the paused flag).
    void HogToLand(float dt);

    float getDropSpeed() const { return dropSpeed; }

protected:
    explicit StaticMonster(M_Type type);

private:
    bool isEffect() const;
    /// The movement played on entering the scene, or "" for none.
    const char* enterMovement() const;

    float dropSpeed = 0;
    bool removedSelf = false;
};
