/*
 * Chooses the profile cipher's key, falling back to the built-in one unless the setting holds a
 * well-formed key.
 */
#include "Data/ProfileKey.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/storage/UserSettings.h"

namespace profile_key {

std::string current() {
    auto* settings = engine::UserSettings::getInstance();
    if (!settings->hasKey(kSetting)) return kDefault;
    std::string key = settings->getStringForKey(kSetting, kDefault);
    // The length test also rejects an empty string, which all_of alone would accept.
    bool wellFormed =
        key.size() == kLength && std::all_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (wellFormed) return key;
    engine::log("profile key setting is malformed; using the built-in key");
    return kDefault;
}

}  // namespace profile_key
