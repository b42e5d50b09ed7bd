/*
 * Looks up a key's text through DBManager, starting from an empty string.
 */
#include "Data/LanguageText.h"

#include "Data/DBManager.h"

std::string languageText(const std::string& key) {
    std::string text;
    DBManager::getInstance()->getLanguageByKey(key, text);
    return text;
}
