/*
 * Forwards start, stop and bent progress to an inner action, which is never stepped itself: the
 * ease keeps the time.
 */
#include "engine/actions/ActionEase.h"

#include "engine/base/Log.h"

namespace engine {

bool ActionEase::init(ActionInterval* action) {
    if (!action) {
        log("ease: no action given");
        return false;
    }
    inner_ = action;
    setDuration(action->getDuration());
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float progress) {
    // An exact 1 skips the curve, whose rounding could miss the end.
    inner_->update(progress == 1 ? 1 : ease(progress));
}

}  // namespace engine
