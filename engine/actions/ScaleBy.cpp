/*
 * Drives a node's scale in two ways. ScaleTo blends from the scale read at start to a fixed end,
 * overwriting whatever else set it; ScaleBy works out a total change at start and adds it in
 * steps. Both need startWithTarget before update.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    return createObject<ScaleTo>(duration, sx, sy);
}

bool ScaleTo::init(float duration, float sx, float sy) {
    setDuration(duration);
    end_ = Vec2(sx, sy);
    return true;
}

ScaleTo* ScaleTo::clone() const {
    return create(getDuration(), end_.x, end_.y);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = Vec2(target->getScaleX(), target->getScaleY());
}

void ScaleTo::update(float progress) {
    // At progress 1 the end value is taken as is, so float rounding cannot leave the scale
    // slightly off.
    Vec2 now = progress == 1 ? end_ : start_ + (end_ - start_) * progress;
    target_->setScaleX(now.x);
    target_->setScaleY(now.y);
}

ScaleBy* ScaleBy::create(float duration, float fx, float fy) {
    return createObject<ScaleBy>(duration, fx, fy);
}

bool ScaleBy::init(float duration, float fx, float fy) {
    setDuration(duration);
    factor_ = Vec2(fx, fy);
    return true;
}

ScaleBy* ScaleBy::clone() const {
    return create(getDuration(), factor_.x, factor_.y);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Start scale 2 with factor 1.5 gives a change of 2 x 0.5 = 1, ending at 3.
    change_ = Vec2(target->getScaleX() * (factor_.x - 1), target->getScaleY() * (factor_.y - 1));
    applied_ = Vec2();
}

void ScaleBy::update(float progress) {
    Vec2 now = change_ * progress;
    Vec2 step = now - applied_;
    target_->setScaleX(target_->getScaleX() + step.x);
    target_->setScaleY(target_->getScaleY() + step.y);
    // Remembering the share already added makes the next step a difference: progress 0.25, then
    // 0.75 of a change of 1 adds 0.25, then 0.5.
    applied_ = now;
}

}  // namespace engine
