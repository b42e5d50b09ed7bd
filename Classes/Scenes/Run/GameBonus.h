#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

/// The bonus toast: a picture with "+N" that slides in from the left edge when the
/// runner passes a bonus gate, rests 2 s, slides out and removes itself. A bonus
/// during the rest adds to N and starts the rest again. Lives on the HUD (tag 389).
/// Speeds are points per frame, as the run draws at 60 frames per second.
class GameBonus : public engine::Node {
public:
    static constexpr float kStartX = -300;             ///< points; where it enters and, leaving, removes itself
    static constexpr float kFromTop = 150;             ///< points from the top of the window
    static constexpr float kRestFromX = 10;            ///< points; beyond this x the rest time runs
    static constexpr float kRestTime = 2;              ///< seconds
    static constexpr float kEnterAcceleration = 0.5f;  ///< points per frame per frame
    static constexpr float kLeaveAcceleration = -1;    ///< points per frame per frame

    /// Null when initialisation fails.
    static GameBonus* createBonus(int& value);
    using engine::Node::init;
    virtual bool init(int& value);
    void onEnter() override;

    /// Adds to a resting toast; false once its rest is over (it is leaving).
    bool AddBonusCount(int& value);
    /// The per-frame step.
    void updateBonusPosition(float dt);

    int getCount() const { return count; }
    float getVelocity() const { return velocity; }
    float getHoldTime() const { return holdTime; }
    engine::Label* getLabel() const { return label; }

protected:
    GameBonus() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

private:
    void showCount();

    engine::Label* label = nullptr;
    int count = 0;
    float velocity = 0;
    float acceleration = kEnterAcceleration;
    float holdTime = 0;  ///< seconds spent beyond kRestFromX
};
