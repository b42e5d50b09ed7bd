#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Turns the target to `degrees` (clockwise) from its rotation at the start, the
/// direct way: from 350 to 10 it turns back through 340 degrees, and it ends at
/// exactly the given value.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float start_ = 0;
    float end_ = 0;
};

/// Turns the target by `degrees` (clockwise). Applies only each update's change,
/// so it adds up with other rotations.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float delta_ = 0;
    float applied_ = 0;
};

}  // namespace engine
