#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

/// A cubic Bezier curve from the start position through two control points to an end.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

/// Moves the target along a cubic Bezier curve whose points are relative to the
/// start position. Like MoveBy it applies only each update's change, so it adds
/// up with other moves.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& curve);
    bool init(float duration, const BezierConfig& curve);
    BezierBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    /// The curve relative to the start, as used by update.
    BezierConfig relative_;

private:
    Vec2 applied_;
};

/// BezierBy whose points are given in the parent's space; they are made relative
/// to the position the target has when the action starts.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& curve);
    bool init(float duration, const BezierConfig& curve);
    BezierTo* clone() const override;
    void startWithTarget(Node* target) override;

private:
    BezierConfig absolute_;
};

}  // namespace engine
