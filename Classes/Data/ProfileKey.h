#pragma once

#include <string>

/// The key of the profile cipher.
///
/// It is read from the stored setting "profile_key" (never written by the game),
/// so a build for a new store can change it without touching the code; when the
/// setting is absent, or is not exactly 16 lowercase ASCII letters, the default
/// below is used. Changing the key makes every saved profile unreadable.
namespace profile_key {

inline constexpr const char* kSetting = "profile_key";
inline constexpr const char* kDefault = "pqkwtrmzhadcnvxe";
inline constexpr size_t kLength = 16;

/// The key in effect now.
std::string current();

}  // namespace profile_key
