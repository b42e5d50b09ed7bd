/*
 * Starting clears executed_; the first update sets it before execute(), so later updates do
 * nothing.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    executed_ = false;
}

void ActionInstant::update(float) {
    if (executed_ || !target_) return;
    executed_ = true;
    execute();
}

}  // namespace engine
