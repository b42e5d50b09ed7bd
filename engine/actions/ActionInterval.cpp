/*
 * Turns frame time into progress for update().
 */
#include "engine/actions/ActionInterval.h"

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void ActionInterval::step(float dt) {
    if (done_) return;
    if (dt > 0) elapsed_ += dt;
    double progress = 1;
    // A zero duration fails this test (0.00001 < 0), so the first step passes 1 without dividing
    // by zero.
    if (elapsed_ + kTimeEpsilon < duration_) {
        progress = elapsed_ / duration_;
    } else {
        done_ = true;
    }
    update(static_cast<float>(progress));
}

}  // namespace engine
