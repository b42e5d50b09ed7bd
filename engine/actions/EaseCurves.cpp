/*
 * Maps linear progress to eased progress with functions that keep no state, so they can be called
 * in any order. The exponential out curve mirrors the in curve, and its in-out curve joins both at
 * half scale.
 */
#include "engine/actions/EaseCurves.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kExponentialBase = 1024.0f;  // 2^10

}  // namespace

float sineIn(float t) {
    // The float cosine of pi/2 is not exactly 0, so t = 1 is answered directly.
    return t == 1 ? 1 : 1 - std::cos(t * kPi / 2);
}

float sineOut(float t) {
    return std::sin(t * kPi / 2);
}

float sineInOut(float t) {
    return t == 1 ? 1 : 0.5f * (1 - std::cos(kPi * t));
}

float rateIn(float t, float rate) {
    return std::pow(t, rate);
}

float rateOut(float t, float rate) {
    return std::pow(t, 1 / rate);
}

float rateInOut(float t, float rate) {
    // The halves meet at 0.5. With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    if (t < 0.5f) return 0.5f * std::pow(2 * t, rate);
    return 1 - 0.5f * std::pow(2 - 2 * t, rate);
}

float exponentialIn(float t) {
    // At t = 0.5 this is (32 - 1) / 1023, about 0.03.
    return (std::pow(kExponentialBase, t) - 1) / (kExponentialBase - 1);
}

float exponentialOut(float t) {
    return 1 - exponentialIn(1 - t);
}

float exponentialInOut(float t) {
    if (t < 0.5f) return 0.5f * exponentialIn(2 * t);
    return 0.5f + 0.5f * exponentialOut(2 * t - 1);
}

float backIn(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float backOut(float t, float overshoot) {
    float u = t - 1;
    return u * u * ((overshoot + 1) * u + overshoot) + 1;
}

float elasticOut(float t, float period) {
    // At t = 1 the formula can still be off by up to 2^-10, so the ends are returned unchanged.
    if (t <= 0 || t >= 1) return t;
    // A quarter period makes the sine -1 at t = 0, so the curve leaves from 0.
    float shift = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}

float bounceOut(float t) {
    // Four parabolas of falling height, touching 1 at their ends.
    constexpr float kSteep = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1 / kSpan) return kSteep * t * t;
    if (t < 2 / kSpan) {
        // Centres t on the middle of this span. At either end the offset is 0.5 / 2.75, which
        // gives 0.25 + 0.75 = 1.
        t -= 1.5f / kSpan;
        return kSteep * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kSteep * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kSteep * t * t + 0.984375f;
}

}  // namespace engine::ease
