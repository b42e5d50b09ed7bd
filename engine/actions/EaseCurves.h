#pragma once

namespace engine::ease {

// Easing curves: progress 0..1 in, eased progress out, f(0) = 0 and f(1) = 1.
// "In" curves start slowly, "Out" curves end slowly, "InOut" do both.

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

/// t^rate; rate above 1 starts slowly.
float rateIn(float t, float rate);
/// t^(1/rate); rate above 1 ends slowly.
float rateOut(float t, float rate);
/// rateIn on the first half, its mirror on the second.
float rateInOut(float t, float rate);

/// Exponential (base 2^10), scaled so that it meets 0 and 1 exactly.
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);

/// Pulls back below 0 before moving forward; `overshoot` sets how far (kBackOvershoot: about 10%).
float backIn(float t, float overshoot);
/// Goes past 1 and settles back.
float backOut(float t, float overshoot);
inline constexpr float kBackOvershoot = 1.70158f;

/// Overshoots and oscillates around 1 with a decaying swing; `period` in units of the duration.
float elasticOut(float t, float period);
inline constexpr float kElasticPeriod = 0.3f;

/// Falls to 1 and bounces three times on it.
float bounceOut(float t);

}  // namespace engine::ease
