#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Blinks the target `times` times over the duration: hidden in the first half
/// of each blink, shown in the second. When it ends or is stopped, the target
/// gets back the visibility it had when the action started.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);
    bool init(float duration, unsigned times);
    Blink* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    unsigned times_ = 0;
    bool wasVisible_ = true;
};

}  // namespace engine
