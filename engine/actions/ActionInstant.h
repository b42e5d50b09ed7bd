#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// A zero-duration action: does its work once per run, on its first update
/// (its first step when run alone; when a sequence reaches it otherwise).
class ActionInstant : public ActionInterval {
public:
    ActionInstant* clone() const override = 0;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    ActionInstant() = default;
    /// The work; the target is set.
    virtual void execute() = 0;

private:
    bool executed_ = false;
};

}  // namespace engine
