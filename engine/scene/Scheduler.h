#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// Runs per-frame updates and timed callbacks.
///
/// Order within one `update(dt)`: first every target's per-frame update, lowest
/// priority first and, for equal priority, in order of scheduling; then the keyed
/// callbacks in order of scheduling. Work scheduled during a frame first runs in
/// the next frame. Unscheduling (anything, from anywhere, also the running
/// callback itself) takes effect at once. Targets are retained while they run.
class Scheduler {
public:
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    Scheduler();
    ~Scheduler();

    /// Per-frame `update(dt)` of a target (a Node); scheduling twice keeps one entry.
    void scheduleUpdate(Ref* target, std::function<void(float)> update, int priority, bool paused);
    void unscheduleUpdate(Ref* target);

    /// Calls `callback` after `delay` s, then every `interval` s (0: every frame),
    /// `repeat` more times (kRepeatForever: until unscheduled). A key scheduled
    /// again for the same target only changes its timing.
    void schedule(std::function<void(float)> callback, Ref* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    /// Runs a callable on the next frame (from any callback); used for deferred work.
    void performNextFrame(std::function<void()> fn);

    /// Advances one frame by `dt` seconds.
    void update(float dt);

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
