#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

/// Scales the target to `sx`, `sy` (x and y apart), from its scale at the start.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float sx, float sy);
    bool init(float duration, float sx, float sy);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 start_;
    Vec2 end_;
};

/// Multiplies the target's scale by `fx`, `fy` over the duration. Each update adds
/// only its change of scale (start scale x (factor - 1) x progress step), so it
/// adds up with other scaling.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float fx, float fy);
    bool init(float duration, float fx, float fy);
    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 factor_;
    Vec2 change_;
    Vec2 applied_;
};

}  // namespace engine
