#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Runs an action `times` times in a row (restarting it each time); its duration
/// is times x the action's. Time passing the end of one round counts for the next.
class Repeat : public ActionInterval {
public:
    /// Null (logged) when `action` is null.
    static Repeat* create(ActionInterval* action, unsigned times);
    bool init(ActionInterval* action, unsigned times);
    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
    unsigned times_ = 0;
    unsigned completed_ = 0;
    bool innerStarted_ = false;
};

}  // namespace engine
