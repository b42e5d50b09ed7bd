/*
 * Imitates a turn in depth by rewriting the target's x scale from its y scale and the cosine of
 * the current angle. It saves nothing from the target at the start, so each update depends only on
 * the progress and the y scale at that moment.
 */
#include "engine/actions/OrbitCamera.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

namespace engine {

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    return createObject<OrbitCamera>(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
}

bool OrbitCamera::init(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                       float deltaAngleX) {
    setDuration(duration);
    radius_ = radius;
    deltaRadius_ = deltaRadius;
    angleZ_ = angleZ;
    deltaAngleZ_ = deltaAngleZ;
    angleX_ = angleX;
    deltaAngleX_ = deltaAngleX;
    return true;
}

OrbitCamera* OrbitCamera::clone() const {
    return create(getDuration(), radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_);
}

void OrbitCamera::update(float progress) {
    // From 0 by -90 degrees, progress 0.5 gives -45 and a cosine of about 0.707, so a y scale of 2
    // yields an x scale of about 1.414.
    double degrees = double(angleZ_) + double(deltaAngleZ_) * progress;
    double cosine = std::cos(degrees * std::numbers::pi / 180.0);
    // cos(90 deg) in floating point is 6e-17, not 0: snap so an edge-on card is exactly flat.
    if (std::abs(cosine) < 1e-6) cosine = 0;
    // A y scale changed by other code carries over to x, while an x scale set elsewhere is
    // overwritten.
    target_->setScaleX(static_cast<float>(target_->getScaleY() * cosine));
}

}  // namespace engine
