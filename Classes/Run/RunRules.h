#pragma once

/// The rules of a run that its world, its actors and its HUD all count by.
namespace run_rules {

/// The world scrolls in points; the run's distance counts metres of this many points.
inline constexpr float kPointsPerMetre = 64;
/// The runner stands at this share of the screen width.
inline constexpr float kRunnerScreenShare = 0.2f;
/// Points per frame the world scrolls at the start of a run, the roles' own run speed.
inline constexpr int kStartSpeed = 11;

}  // namespace run_rules
