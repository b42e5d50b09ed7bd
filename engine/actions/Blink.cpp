/*
 * Toggles a node's visibility by how far the current blink has got, and restores on stop the
 * visibility saved at the start.
 */
#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float duration, unsigned times) {
    return createObject<Blink>(duration, times);
}

bool Blink::init(float duration, unsigned times) {
    setDuration(duration);
    times_ = times;
    return true;
}

Blink* Blink::clone() const {
    return create(getDuration(), times_);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void Blink::stop() {
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

void Blink::update(float progress) {
    // Zero times would make the slice infinite and keep the target hidden.
    if (times_ == 0) return;
    double slice = 1.0 / times_;
    // With 2 times a slice is 0.5, so progress 0.2 hides and 0.3 shows. Progress 1 gives remainder
    // 0 and hides, which the restore in stop then undoes.
    target_->setVisible(std::fmod(double(progress), slice) > slice / 2);
}

}  // namespace engine
