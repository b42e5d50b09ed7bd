#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// An action with a fixed duration in seconds (0 for instant ones).
///
/// `step(dt)` adds dt to the elapsed time and calls `update` with the progress
/// elapsed / duration, clamped to 1. The step that reaches the duration passes
/// exactly 1, once, and then the action is done. Composites (sequences, eases,
/// repeats) drive their children through `update` directly.
class ActionInterval : public Action {
public:
    /// Elapsed times this close below a boundary count as reaching it: absorbs
    /// the rounding of summed frame steps (60 steps of 1/60 s end a 1 s action).
    static constexpr double kTimeEpsilon = 1e-5;  // seconds

    ActionInterval* clone() const override = 0;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

    /// Puts the target in its state at `progress` (0 = start, 1 = end). Eases may
    /// pass values a little outside 0..1.
    virtual void update(float progress) = 0;

    float getDuration() const { return duration_; }
    /// Seconds stepped since the start (may pass the duration by the last step's overshoot).
    double getElapsed() const { return elapsed_; }

protected:
    ActionInterval() = default;
    /// Negative durations count as 0.
    void setDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }

private:
    float duration_ = 0;
    // Double, so that long actions (minutes of 1/60 s steps) keep their timing.
    double elapsed_ = 0;
    bool done_ = false;
};

}  // namespace engine
