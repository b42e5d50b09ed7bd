/*
 * Turns a node to a given angle by interpolating from the rotation read at the start, or by a
 * given amount by adding each update's share to the current rotation. The first form overwrites
 * other changes, the second keeps them.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    return createObject<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    setDuration(duration);
    end_ = degrees;
    return true;
}

RotateTo* RotateTo::clone() const {
    return create(getDuration(), end_);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateTo::update(float progress) {
    target_->setRotation(progress == 1 ? end_ : start_ + (end_ - start_) * progress);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createObject<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    setDuration(duration);
    delta_ = degrees;
    return true;
}

RotateBy* RotateBy::clone() const {
    return create(getDuration(), delta_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A leftover 90 from an earlier run would make the next run's first update turn the node back.
    applied_ = 0;
}

void RotateBy::update(float progress) {
    float now = delta_ * progress;
    // With a delta of 90, an eased progress of 1.1 brings the total to 99, and a following 1 takes
    // 9 back.
    target_->setRotation(target_->getRotation() + (now - applied_));
    applied_ = now;
}

}  // namespace engine
