/*
 * Loads, holds and saves the player's profile as one enciphered JSON object in the user settings.
 * Loading first sets fresh defaults and then lets stored members override them, so a profile that
 * lacks members still gives every field a value. Reading and writing share one walk over the
 * fields, which keeps key names and types in step. The mailbox list travels beside that walk, and
 * a second copy of the team stands in whenever a save happens while the first slot is empty.
 */
#include "Data/DBManager.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <type_traits>

#include "Data/Crypt.h"
#include "Data/GlobalData.h"
#include "Data/ProfileKey.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserSettings.h"

namespace {

// Returned by the settings read when no profile is stored. Standard Base64 text has a length
// divisible by four, so no saved profile can equal this six-letter word.
constexpr const char* kNothingStored = "config";
constexpr const char* kPropsItemsFile = "Configs/propsItems.json";
constexpr int kFreshSweets = 5;
constexpr int kFreshCoins = 1000;

std::string numbered(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

std::string keepUnreadableProfile(const std::string& stored) {
    // Numbered, so a second unreadable profile never overwrites the first copy; a
    // start that meets the same text again (nothing saved since) keeps no second copy.
    auto* settings = engine::UserSettings::getInstance();
    // Ends at the first free number or at an equal copy: with another text under -1 and nothing
    // under -2, the text is stored under -2 and that key is returned.
    for (int n = 1;; ++n) {
        std::string key = DBManager::unreadableProfileSetting(n);
        if (!settings->hasKey(key)) {
            settings->setStringForKey(key, stored);
            return key;
        }
        if (settings->getStringForKey(key) == stored) return key;
    }
}

}  // namespace

DBManager* DBManager::getInstance() {
    static DBManager* instance = nullptr;
    if (!instance) {
        // Reachable before init: the fresh defaults read the role table through it.
        instance = new DBManager();
        instance->init();
    }
    return instance;
}

// Fields are passed by reference, so the reader can assign through the same walk that the writer
// prints from. A field added here is both saved and loaded; changing a key name makes values
// stored under the former name fall back to their defaults.
template <class Visitor>
void DBManager::visitStoredFields(Visitor&& visit) {
    visit("SWEET", sweets);
    visit("COIN", coins);
    visit("DIAMOND", diamonds);
    visit("DAILYBONUSDAY", dailyBonusDay);
    visit("DAILYBONUSTIME", dailyBonusTime);
    for (int i = 0; i < kRoleCount; ++i) visit(numbered("ROLE", i + 1), roleLevels[i]);
    // Prop index 0 (revive) is stored last, as PROP6.
    for (int i = 1; i < kPropCount; ++i) visit(numbered("PROP", i), propCounts[i]);
    visit("PROP6", propCounts[0]);
    for (int i = 0; i < kTeamSlots; ++i) visit(numbered("SELECTROLE", i + 1), teamRoles[i]);
    visit("SELECTPET", selectedPet);
    visit("HISTORYSCORE", bestScore);
    visit("SWEETTIME", sweetTime);
    for (int i = 0; i < kPetCount; ++i) visit(numbered("PET", i + 1), petOwned[i]);
    visit("DAILYTASKTIME", dailyTaskTime);
    visit("TASKID", dailyTaskNumber);
    visit("TASKNUM", dailyTaskProgress);
}

// A role whose open flag is 1 starts at its table level, any other starts locked. Index 0 asks for
// role 110001, index 8 for 110009.
int DBManager::freshRoleLevel(int roleIndex) {
    RoleOtherInfo role;
    getRoleInforById(kFirstRoleId + roleIndex, &role);
    return role.open == 1 ? role.initialLevel : -1;
}

void DBManager::setFreshFields() {
    dailyBonusDay = 0;
    dailyBonusTime = 0;
    sweets = kFreshSweets;
    coins = kFreshCoins;
    diamonds = 0;
    std::fill(std::begin(propCounts), std::end(propCounts), 0);
    teamRoles[0] = kFirstRoleId;
    teamRoles[1] = teamRoles[2] = -1;
    // The second copy must match the fresh team, because a save made while the first slot is empty
    // writes storedTeam.
    std::copy(std::begin(teamRoles), std::end(teamRoles), std::begin(storedTeam));
    selectedPet = -1;
    bestScore = 0;
    sweetTime = 0;
    std::fill(std::begin(petOwned), std::end(petOwned), -1);
    dailyTaskTime = 0;
    dailyTaskNumber = 0;
    dailyTaskProgress = 0;
    // readProfile appends to this list, so a repeated init would double the ids without this.
    pendingBonusIds.clear();
    // Locked until the role table says otherwise, so the role reader never sees an unset level.
    std::fill(std::begin(roleLevels), std::end(roleLevels), -1);
}

bool DBManager::init() {
    auto& gifts = GlobalData::getInstance()->bossDeadGifts;
    gifts.clear();  // init may run again (a reload): the list mirrors the table
    getBossDeadGiftList();

    auto* files = engine::FileUtils::getInstance();
    std::string path = files->fullPathForFilename(kPropsItemsFile);
    if (path.empty()) engine::log("propsItems.json is not exist");
    propsItemsText = path.empty() ? "" : files->getStringFromFile(path);

    auto* settings = engine::UserSettings::getInstance();
    std::string stored = settings->getStringForKey(kProfileSetting, kNothingStored);
    // Comes before the early returns and before readProfile, which leaves absent members
    // untouched.
    setFreshFields();
    if (stored == kNothingStored) {
        // setFreshFields leaves every role locked, so each path that starts fresh fills the levels
        // from the role table itself.
        for (int i = 0; i < kRoleCount; ++i) roleLevels[i] = freshRoleLevel(i);
        return false;
    }
    std::string key = profile_key::current();
    std::string json = Crypt::rc4AndBase64Decrpt(stored.data(), stored.size(), key.data(), key.size());
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    // Text that is not Base64 deciphers to an empty string, which the parser reports as an error,
    // so it lands here too. Valid JSON that is no object, such as [1], is also kept aside but has
    // no parser message to log.
    if (document.HasParseError() || !document.IsObject()) {
        if (document.HasParseError())
            engine::log("configTable %s", rapidjson::GetParseError_En(document.GetParseError()));
        // Keep the unreadable text aside, so the next save cannot destroy the player's only copy.
        std::string kept = keepUnreadableProfile(stored);
        engine::log("stored profile is unreadable; kept under %s, starting a fresh profile", kept.c_str());
        for (int i = 0; i < kRoleCount; ++i) roleLevels[i] = freshRoleLevel(i);
        return false;
    }
    readProfile(document);
    return true;
}

std::string DBManager::unreadableProfileSetting(int number) {
    return std::string(kUnreadableProfileSetting) + "-" + std::to_string(number);
}

void DBManager::readProfile(const rapidjson::Document& document) {
    // The fresh fields are set; every member present with the right type overrides its field.
    bool roleRead[kRoleCount] = {};
    auto wrongType = [](const std::string& key) {
        engine::log("stored profile: %s is not an integer in its range; its default is used", key.c_str());
    };
    visitStoredFields([&](const std::string& key, auto& field) {
        auto it = document.FindMember(key.c_str());
        if (it == document.MemberEnd()) return;
        // The field's own type selects the accepted range: long long times take 64 bits, while for
        // an int field a value such as 3000000000 is refused and the default stays.
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, long long>) {
            if (!it->value.IsInt64()) return wrongType(key);
            field = it->value.GetInt64();
        } else {
            if (!it->value.IsInt()) return wrongType(key);
            field = it->value.GetInt();
            // ROLE3 marks entry 2. The match must be at the start of the key: SELECTROLE1 also
            // contains ROLE, but its remainder after four letters is no number and std::stoi would
            // throw.
            if (key.rfind("ROLE", 0) == 0) roleRead[std::stoi(key.substr(4)) - 1] = true;
        }
    });
    // Only levels that were absent or mistyped come from the role table; a stored -1 counts as
    // read and is not replaced by the table's initial level.
    for (int i = 0; i < kRoleCount; ++i)
        if (!roleRead[i]) roleLevels[i] = freshRoleLevel(i);
    for (int i = 0; i < kMaxPendingBonus; ++i) {
        const std::string key = numbered("TASKBONUS", i);
        auto it = document.FindMember(key.c_str());
        if (it == document.MemberEnd()) continue;
        if (!it->value.IsInt()) {
            wrongType(key);
            continue;
        }
        // Unused places are saved as -1 and claimed ids are marked -1, so keeping only positive
        // ids packs the list while preserving its order.
        if (it->value.GetInt() > 0) pendingBonusIds.push_back(it->value.GetInt());
    }
    mendLoadedProfile();
    // Copied after mending, so storedTeam receives the mended team and not the raw stored one.
    if (isRoleId(teamRoles[0])) std::copy(std::begin(teamRoles), std::end(teamRoles), std::begin(storedTeam));
}

std::string DBManager::profileJson() {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    visitStoredFields([&](const std::string& key, auto& field) {
        writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, long long>)
            writer.Int64(field);
        else
            writer.Int(field);
    });
    for (int i = 0; i < kMaxPendingBonus; ++i) {
        writer.Key(numbered("TASKBONUS", i).c_str());
        // All twenty members are written each time: ids 7 and 9 give 7, 9 and then eighteen times
        // -1.
        writer.Int(i < static_cast<int>(pendingBonusIds.size()) ? pendingBonusIds[i] : -1);
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

void DBManager::saveGameConfig() {
    // The team screen lets the first slot go empty while the player rebuilds the team. A
    // stored team always has a first runner: such a save keeps the team stored before.
    int editing[kTeamSlots];
    // profileJson reads teamRoles, so the team to be stored must sit there while it runs, and the
    // edit is put back afterwards. With teamRoles {-1, 110003, -1} and storedTeam {110001, -1,
    // -1}, the second is saved and the first stays in memory.
    std::copy(std::begin(teamRoles), std::end(teamRoles), std::begin(editing));
    if (isRoleId(teamRoles[0]))
        std::copy(std::begin(teamRoles), std::end(teamRoles), std::begin(storedTeam));
    else
        std::copy(std::begin(storedTeam), std::end(storedTeam), std::begin(teamRoles));
    std::string json = profileJson();
    std::copy(std::begin(editing), std::end(editing), std::begin(teamRoles));
    std::string key = profile_key::current();
    engine::UserSettings::getInstance()->setStringForKey(
        kProfileSetting, Crypt::rc4AndBase64Encrpt(json.data(), json.size(), key.data(), key.size()));
}
