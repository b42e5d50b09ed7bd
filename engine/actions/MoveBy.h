#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

/// Moves the target by `delta` points. Each update applies only the change since
/// the previous one, so it adds up with other moves and with code that sets the
/// position meanwhile.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 delta_;
    Vec2 applied_;
};

/// Moves the target from where it is at the start to `position` (parent space);
/// sets the position outright, so it ends exactly there.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 start_;
    Vec2 end_;
};

}  // namespace engine
