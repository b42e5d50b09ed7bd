/*
 * Steps an inner action and restarts it each time it is done, carrying leftover time into the next
 * round. currentRun is compared after calls into the inner action, so the loop ends once this
 * action has been stopped or restarted from within.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/base/Log.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createObject<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: no action given");
        return false;
    }
    inner_ = action;
    return true;
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    // The inner action is between rounds only while its own stop runs.
    if (inner_->getTarget()) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    const unsigned run = currentRun();
    inner_->step(dt);
    while (currentRun() == run && inner_->isDone()) {
        // Read before the inner action is restarted: 2.5 s elapsed in a 1 s round leaves 1.5 s to
        // pass on.
        double overshoot = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        if (currentRun() != run) return;  // the round's end stopped or restarted this action
        inner_->startWithTarget(target_);
        // A zero-length round is done at once, so stepping it again here could loop without end.
        if (inner_->getDuration() <= 0 || overshoot <= 0) return;
        inner_->step(static_cast<float>(overshoot));
    }
}

}  // namespace engine
