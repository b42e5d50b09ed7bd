#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// Runs per-frame updates and timed callbacks.
///
/// Order within one `update(dt)`: the calls queued by `performNextFrame`; every
/// target's per-frame update, lowest priority first and, for equal priority, in
/// order of scheduling; the step set by `setStepAfterUpdates` (the director's
/// action manager); then the keyed callbacks in order of first scheduling. Work
/// scheduled during a frame first runs in the next frame. Unscheduling (anything,
/// from anywhere, also the running callback itself) takes effect at once. Targets
/// are retained while their callback runs; a target must unschedule itself before
/// it dies (Node does).
class Scheduler {
public:
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Per-frame `update(dt)` of a target (a Node); scheduling twice keeps one entry
    /// (with the new priority).
    void scheduleUpdate(Ref* target, std::function<void(float)> update, int priority, bool paused);
    void unscheduleUpdate(Ref* target);

    /// Calls `callback` after `delay` s (or, when `delay` is 0, after `interval` s),
    /// then every `interval` s (0: every frame), `repeat` more times (kRepeatForever:
    /// until unscheduled). The callback receives the seconds since its previous call.
    /// A timer fires at most once per frame: intervals shorter than a frame are not
    /// caught up. A key scheduled again for the same target keeps its callback and
    /// its place in the order and restarts with the new timing.
    void schedule(std::function<void(float)> callback, Ref* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;
    void unscheduleAllForTarget(Ref* target);
    /// Drops every update, keyed callback and queued call (not the step after updates).
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    /// True when the target has scheduled work and all of it is paused.
    bool isTargetPaused(const Ref* target) const;

    /// Runs a callable at the start of the next frame (from any callback); used for deferred work.
    void performNextFrame(std::function<void()> fn);

    /// A step run every frame between the per-frame updates and the keyed callbacks.
    void setStepAfterUpdates(std::function<void(float)> step);

    /// Advances one frame by `dt` seconds.
    void update(float dt);

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
