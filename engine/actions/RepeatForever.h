#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Runs an action again and again until stopped; never done. Time passing the
/// end of one round counts for the next, so rounds keep their rhythm. A
/// zero-duration action runs once per step.
class RepeatForever : public Action {
public:
    /// Null (logged) when `action` is null.
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
