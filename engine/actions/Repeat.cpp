/*
 * Plays an inner action back to back by turning overall progress into time and time into a
 * position within the current round. completed_ counts finished rounds and innerStarted_ tells
 * whether the inner action is open; one update may finish several rounds. Calls into the inner
 * action can stop or restart this one, which a changed currentRun reveals.
 */
#include "engine/actions/Repeat.h"

#include "engine/base/Log.h"

namespace engine {

Repeat* Repeat::create(ActionInterval* action, unsigned times) {
    return createObject<Repeat>(action, times);
}

bool Repeat::init(ActionInterval* action, unsigned times) {
    if (!action) {
        log("Repeat: no action given");
        return false;
    }
    inner_ = action;
    times_ = times;
    setDuration(action->getDuration() * times);
    return true;
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerStarted_ = false;
}

void Repeat::stop() {
    if (innerStarted_) {
        // Cleared first, so a nested stop does not stop the inner action twice.
        innerStarted_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float progress) {
    const double round = inner_->getDuration();
    const double now = double(progress) * getDuration();
    const unsigned run = currentRun();
    while (completed_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        const double roundStart = completed_ * round;
        // With 3 rounds of 2 s, progress 0.5 is 3 s: round one is finished and round two gets (3 -
        // 2) / 2 = 0.5. Progress 1 finishes all remaining rounds despite rounding.
        const bool reached = progress >= 1 || now + kTimeEpsilon >= roundStart + round;
        if (!reached) {
            inner_->update(float((now - roundStart) / round));
            return;
        }
        inner_->update(1);
        if (currentRun() != run) return;  // the action stopped or restarted this repeat
        innerStarted_ = false;
        ++completed_;
        inner_->stop();
        if (currentRun() != run) return;
    }
}

}  // namespace engine
