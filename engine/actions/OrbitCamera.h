#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// 2D stand-in for a camera orbiting the target, as used by card flips.
///
/// The angle runs from `angleZ` to `angleZ + deltaAngleZ` degrees over the
/// duration, and the target's horizontal scale becomes its vertical scale times
/// cos(angle): a card seen edge-on at 90 degrees, mirrored beyond it. So a turn
/// from 0 by -90 folds a card away and a turn from 90 by -90 unfolds it, whatever
/// the x scale was left at by an earlier turn. The radius and x-angle arguments
/// have no 2D meaning; they are kept (and cloned) but not used.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    bool init(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
              float deltaAngleX);
    OrbitCamera* clone() const override;
    void update(float progress) override;

private:
    float radius_ = 0, deltaRadius_ = 0;
    float angleZ_ = 0, deltaAngleZ_ = 0;
    float angleX_ = 0, deltaAngleX_ = 0;
};

}  // namespace engine
