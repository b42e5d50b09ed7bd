#pragma once

// The stored profile as its JSON text: read back after a save, or written as a
// previous run (or a damaged file) would have left it.

#include <string>

#include "Data/Crypt.h"
#include "Data/DBManager.h"
#include "Data/ProfileKey.h"
#include "engine/storage/UserSettings.h"

/// The stored profile as JSON text.
inline std::string storedJson() {
    std::string stored = engine::UserSettings::getInstance()->getStringForKey(DBManager::kProfileSetting, "");
    std::string key = profile_key::current();
    return Crypt::rc4AndBase64Decrpt(stored.data(), stored.size(), key.data(), key.size());
}

/// Stores a profile given as JSON text.
inline void storeJson(const std::string& json) {
    std::string key = profile_key::current();
    engine::UserSettings::getInstance()->setStringForKey(
        DBManager::kProfileSetting, Crypt::rc4AndBase64Encrpt(json.data(), json.size(), key.data(), key.size()));
}
