#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Waits for its duration, changing nothing (a pause inside a sequence).
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration);
    DelayTime* clone() const override;
    void update(float) override {}
};

}  // namespace engine
