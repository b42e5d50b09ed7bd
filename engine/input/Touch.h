#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

/// One finger (or the mouse) from touch start to end. Locations are design points, y up.
class Touch : public Ref {
public:
    Touch(int id, const Vec2& start) : id_(id), start_(start), previous_(start), location_(start) {}

    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    /// Where the touch was before the latest move (the start before the first one).
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; }
    /// The latest move: location minus previous location.
    Vec2 getDelta() const { return location_ - previous_; }

    /// Called by the dispatcher for each move and at the end.
    void moveTo(const Vec2& location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

}  // namespace engine
