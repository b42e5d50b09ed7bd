#pragma once

/// Tags of the course nodes on the game layer that the tutorial finds and lifts
/// above its dim.
namespace course_tag {

inline constexpr int kCompanion = 979;   ///< the course node a tutorial map shows with the runner
inline constexpr int kScoreGuide = 985;  ///< a score image while the score hint is still due
inline constexpr int kFirstScore = 986;  ///< the score image that the score hint explains
inline constexpr int kGiantProp = 987;   ///< a course giant prop
inline constexpr int kTeamPickup = 988;  ///< a spawned team pickup
inline constexpr int kBombPickup = 989;  ///< a spawned bomb pickup

}  // namespace course_tag
