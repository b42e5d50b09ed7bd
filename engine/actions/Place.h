#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/Types.h"

namespace engine {

/// Sets the target's position (parent space).
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    Place* clone() const override;

protected:
    void execute() override;

private:
    Vec2 position_;
};

}  // namespace engine
