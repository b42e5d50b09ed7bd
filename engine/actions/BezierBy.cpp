/*
 * Moves a node along a cubic curve by adding, on each update, the difference between the curve
 * point for the current progress and the offset applied last. The relative form uses its points as
 * given; the absolute form converts its points at each start and then shares the same update.
 * startWithTarget has to run before update, because it resets that offset.
 */
#include "engine/actions/BezierBy.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Cubic Bezier at t with the first point at the origin.
Vec2 pointOnCurve(const BezierConfig& c, float t) {
    float u = 1 - t;
    return c.controlPoint1 * (3 * u * u * t) + c.controlPoint2 * (3 * u * t * t) + c.endPosition * (t * t * t);
}

}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& curve) {
    return createObject<BezierBy>(duration, curve);
}

bool BezierBy::init(float duration, const BezierConfig& curve) {
    setDuration(duration);
    relative_ = curve;
    return true;
}

BezierBy* BezierBy::clone() const {
    return create(getDuration(), relative_);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    applied_ = Vec2();
}

void BezierBy::update(float progress) {
    // At progress 1 the end point is used directly, so rounding in the polynomial adds no error
    // there.
    Vec2 now = progress == 1 ? relative_.endPosition : pointOnCurve(relative_, progress);
    target_->setPosition(target_->getPosition() + (now - applied_));
    applied_ = now;
}

BezierTo* BezierTo::create(float duration, const BezierConfig& curve) {
    return createObject<BezierTo>(duration, curve);
}

bool BezierTo::init(float duration, const BezierConfig& curve) {
    absolute_ = curve;
    return BezierBy::init(duration, curve);
}

BezierTo* BezierTo::clone() const {
    // Copies absolute_, since relative_ depends on where the last run started.
    return create(getDuration(), absolute_);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    Vec2 start = target->getPosition();
    // With a start of (10, 0), an absolute end of (110, 50) becomes (100, 50).
    relative_ = {absolute_.controlPoint1 - start, absolute_.controlPoint2 - start, absolute_.endPosition - start};
}

}  // namespace engine
