/*
 * Moves a node in two ways: the relative form adds the change since its last update to the current
 * position, while the absolute form interpolates from the position read at the start and
 * overwrites what is there. Both need startWithTarget before the first update.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createObject<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    setDuration(duration);
    delta_ = delta;
    return true;
}

MoveBy* MoveBy::clone() const {
    return create(getDuration(), delta_);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    applied_ = Vec2();
}

void MoveBy::update(float progress) {
    Vec2 now = delta_ * progress;
    // With a delta of (100, 0), updates at 0.25 and 0.5 add 25 each; a shift of 10 by other code
    // in between is kept.
    target_->setPosition(target_->getPosition() + (now - applied_));
    applied_ = now;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createObject<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    setDuration(duration);
    end_ = position;
    return true;
}

MoveTo* MoveTo::clone() const {
    return create(getDuration(), end_);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float progress) {
    // In floats, start_ + (end_ - start_) may miss end_ slightly, hence the direct value at 1.
    target_->setPosition(progress == 1 ? end_ : start_ + (end_ - start_) * progress);
}

}  // namespace engine
