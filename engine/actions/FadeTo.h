#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Changes the target's opacity (0..255) to `opacity` from its opacity at the start.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    uint8_t start_ = 0;
    uint8_t end_ = 0;
};

/// FadeTo fully opaque (255).
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override;
};

/// FadeTo fully transparent (0).
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override;
};

}  // namespace engine
