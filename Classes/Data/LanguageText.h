#pragma once

#include <string>

/// The language table's text of a key (DBManager::getLanguageByKey), or "" when
/// the key is empty or missing.
std::string languageText(const std::string& key);
