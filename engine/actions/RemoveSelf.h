#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

/// Removes the target from its parent; with `cleanup` (the default) its actions,
/// this one included, and its scheduled work stop. The action manager keeps the
/// target alive until the step returns.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    RemoveSelf* clone() const override;

protected:
    void execute() override;

private:
    bool cleanup_ = true;
};

}  // namespace engine
