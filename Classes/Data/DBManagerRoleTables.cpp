// DBManager: the role, skill, unlock and level-up tables.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Data/ConfigTable.h"
#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/TextFormat.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kRoleParseError = "GetParseErrorRole %s";
constexpr const char* kSkillParseError = "GetParseErrorskill %s";

// Run parameters every role starts from (points per frame at 60 frames per second).
constexpr int kDefaultMaxJumps = 2;
constexpr float kDefaultAnimInterval = 0.0018f;
constexpr float kDefaultRunSpeed = 11;
constexpr float kDefaultJumpSpeed = 18;
constexpr float kDefaultGravity = 1.0f;
constexpr float kDefaultCatchUpStep = 1.2f;

/// The role whose presence in the team lets a role's fate skill act, by roleIndex.
constexpr int kFatePartner[DBManager::kRoleCount] = {110002, 110003, 110001, 110005, 110004,
                                                     110008, 110006, 110009, 110007};

/// Role skill kinds of the skill table.
enum RoleSkillKind {
    kMultiJump = 1,
    kGlide = 2,
    kAutoShield = 3,
    kDoubleScoreImage = 4,
    kDoubleFlyStar = 5,
    kScoreShown = 6,  // changes no run parameter; its texts show param1 / 100
    kEarlyBonus = 7,
    kStartDash = 8,
    kReviveFly = 9,
};

/// Skill ids of this table start at 0; an id is used when it is not negative.
bool hasSkill(int skillId) {
    return skillId >= 0;
}

// Maps a role's "type" to the table its level-ups come from. Null means there is no such table,
// and both callers test for it before loading.
const char* levelTableFile(int tableType) {
    switch (tableType) {
        case 1:
            return "commonUpdateTable.json";
        case 2:
            return "scoreUpdateTabel.json";
        case 3:
            return "coinUpdateTable.json";
        default:
            return nullptr;
    }
}

// Shared by getRoleInforById, which adds up several rows, and getRoleLevelUpData, which hands out
// a single one.
void readLevelRow(const rapidjson::Value* row, LevelData& data) {
    ConfigTable::read(row, "add_score", data.addScore);
    ConfigTable::read(row, "add_coin", data.addCoin);
    ConfigTable::read(row, "diamond", data.diamond);
    ConfigTable::read(row, "price", data.price);
    ConfigTable::read(row, "magnet_time", data.magnetTime);
    ConfigTable::read(row, "dash_time", data.dashTime);
    ConfigTable::read(row, "giant_time", data.giantTime);
}

// Switches on one skill in the run record. It is called once per skill, in order, and assigns
// rather than adds: of two kMultiJump skills the later one decides maxJumps. Fields of other kinds
// keep their values, and an unknown kind changes nothing.
void applyRoleSkill(const rapidjson::Value* skill, RoleInfor& info) {
    int param1 = ConfigTable::intOr0(skill, "param1");
    switch (ConfigTable::intOr0(skill, "skillenum")) {
        case kMultiJump:
            // Replaces the default number of jumps, so param1 is the whole number and not an
            // extra: 3 means three jumps, not five.
            info.maxJumps = param1;
            break;
        case kGlide:
            info.hasGlide = true;
            info.glideTimer = 0;
            info.glideTime = static_cast<float>(param1);
            break;
        case kAutoShield:
            info.hasAutoShield = true;
            info.autoShieldTimer = 0;
            info.autoShieldCooldown = static_cast<float>(ConfigTable::intOr0(skill, "cooldown"));
            break;
        case kDoubleScoreImage:
            info.doubleScoreImage = true;
            break;
        case kDoubleFlyStar:
            info.doubleFlyStar = true;
            break;
        case kEarlyBonus:
            info.earlyBonus = true;
            break;
        case kStartDash:
            info.hasStartDash = true;
            info.startDashDistance = static_cast<float>(param1);
            break;
        case kReviveFly:
            info.reviveFlyCount = param1;
            break;
        default:
            break;
    }
}

/// Rows 2..level of a level-up table, highest first (the order their values are added in).
std::vector<const rapidjson::Value*> levelRowsUpTo(const rapidjson::Value* all, int level) {
    // The level is kept beside its row because rows are found by their text names, whose order in
    // the file need not be the order of the numbers.
    std::vector<std::pair<long, const rapidjson::Value*>> rows;
    if (all && all->IsObject()) {
        for (auto it = all->MemberBegin(); it != all->MemberEnd(); ++it) {
            char* end = nullptr;
            long n = std::strtol(it->name.GetString(), &end, 10);
            // The name must be a number to its end, so "12a" is refused. An empty name reads as 0
            // and falls to the lower bound. Row 1 is left out because a role at level 1 has just
            // the values of its own row. For level 4, rows 4, 3 and 2 remain.
            if (*end == '\0' && n >= 2 && n <= level && it->value.IsObject()) rows.emplace_back(n, &it->value);
        }
    }
    // Sums of floats can differ in their last digits with the order of the terms, so another order
    // here could change the times slightly.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<const rapidjson::Value*> out;
    // The pointers lead into the table passed in and are valid only while that table lives.
    for (auto& r : rows) out.push_back(r.second);
    return out;
}

}  // namespace

// Builds a role's run record in layers: fixed defaults, the role's own row, the gains of its
// level-ups, then its skills. Skills come last because they may replace a value set earlier, as
// kMultiJump does with maxJumps. Skill switches are set but not cleared, so the caller should pass
// a fresh record.
void DBManager::getRoleInforById(int roleId, RoleInfor* info) {
    ConfigTable skills = ConfigTable::loadUnlogged("skillTable.json", kSkillParseError);
    ConfigTable roles = ConfigTable::loadUnlogged("RoleNatureTable.json", kRoleParseError);
    if (!skills.isPresent() || !roles.isPresent()) engine::log("skillTable.json  RoleNatureTable.json is not exist");
    if (!info) return;

    info->maxJumps = kDefaultMaxJumps;
    info->animInterval = kDefaultAnimInterval;
    info->runSpeed = kDefaultRunSpeed;
    info->jumpSpeed = kDefaultJumpSpeed;
    info->gravity = kDefaultGravity;
    info->catchUpStep = kDefaultCatchUpStep;

    const rapidjson::Value* row = roles.row(roleId);
    info->scoreBonusPct = ConfigTable::intOr0(row, "add_score");
    info->coinBonusPct = ConfigTable::intOr0(row, "add_coin");
    info->dashTime = ConfigTable::floatOr0(row, "initial_dash");
    info->magnetTime = ConfigTable::floatOr0(row, "initial_magnet");
    info->giantTime = ConfigTable::floatOr0(row, "initial_giant");

    int roleIndex = roleId - kFirstRoleId;
    // An id outside the roles gets -1, which skips the level-ups below instead of reading past
    // roleLevels.
    int level = roleIndexValid(roleIndex) ? roleLevels[roleIndex] : -1;
    // A type outside 1 to 3 gives no file, and a role at level 1 or lower has no gains yet; in
    // both cases no table is loaded.
    if (const char* file = levelTableFile(ConfigTable::intOr0(row, "type")); file && level > 1) {
        ConfigTable levels = ConfigTable::loadUnlogged(file, kRoleParseError);
        if (!levels.isPresent()) engine::log("update's json is not exist");
        // Each row holds the gain of one level, not a total, so all rows up to the current level
        // are added. A role with add_score 10 at level 3, where rows 3 and 2 give 3 and 2, ends at
        // 15.
        for (const rapidjson::Value* levelRow : levelRowsUpTo(levels.root(), level)) {
            // Declared inside the loop, so that nothing read from one row can carry over to the
            // next.
            LevelData step;
            readLevelRow(levelRow, step);
            info->scoreBonusPct += step.addScore;
            info->coinBonusPct += step.addCoin;
            info->dashTime += step.dashTime;
            info->magnetTime += step.magnetTime;
            info->giantTime += step.giantTime;
        }
    }

    bool fateActs = false;
    if (roleIndexValid(roleIndex)) {
        // The scan ends at the first empty slot, so a partner counts only if no gap stands before
        // it. mendTeam leaves a loaded team packed that way.
        for (int slot = 0; slot < kTeamSlots && teamRoles[slot] >= 1; ++slot)
            if (teamRoles[slot] == kFatePartner[roleIndex]) fateActs = true;
    }
    // The fate skill is appended behind the role's own two, so where they set the same field, the
    // fate skill decides.
    std::vector<int> skillIds = {ConfigTable::intOr0(row, "skill1"), ConfigTable::intOr0(row, "skill2")};
    if (fateActs) skillIds.push_back(ConfigTable::intOr0(row, "fate"));
    for (int id : skillIds)
        if (hasSkill(id)) applyRoleSkill(skills.row(id), *info);
}

// Fills what a screen shows about a role: texts, prices, level limits and the unlock condition.
// The skills are read only for the numbers in the texts; the run's values come from the other
// overload.
void DBManager::getRoleInforById(int roleId, RoleOtherInfo* info) {
    ConfigTable unlocks = ConfigTable::loadUnlogged("UnLock.json", kRoleParseError);
    ConfigTable skills = ConfigTable::loadUnlogged("skillTable.json", kSkillParseError);
    ConfigTable roles = ConfigTable::loadUnlogged("RoleNatureTable.json", kRoleParseError);
    if (!unlocks.isPresent() || !skills.isPresent() || !roles.isPresent())
        engine::log("skillTable.json  RoleNatureTable.json  UnLock.json is not exist");
    if (!info) return;

    const rapidjson::Value* row = roles.row(roleId);
    getLanguageByKey(ConfigTable::stringOrEmpty(row, "name_key"), info->name);
    info->maxLevel = ConfigTable::intOr0(row, "max_lv");
    info->open = ConfigTable::intOr0(row, "open");
    info->initialLevel = ConfigTable::intOr0(row, "initial_lv");
    info->diamondPrice = ConfigTable::intOr0(row, "diamond");
    info->coinPrice = ConfigTable::intOr0(row, "price");
    info->unlockId = ConfigTable::intOr0(row, "unlock");
    info->tableType = ConfigTable::intOr0(row, "type");
    getLanguageByKey(ConfigTable::stringOrEmpty(row, "fate_description_key"), info->fateText);
    getLanguageByKey(ConfigTable::stringOrEmpty(row, "description_key"), info->description);

    // Both skills write into the same description: the second formats the text that the first has
    // left, so their order matters.
    for (const char* key : {"skill1", "skill2"}) {
        int id = ConfigTable::intOr0(row, key);
        if (!hasSkill(id)) continue;
        const rapidjson::Value* skill = skills.row(id);
        int param1 = ConfigTable::intOr0(skill, "param1");
        switch (ConfigTable::intOr0(skill, "skillenum")) {
            case kScoreShown:
                // The division is between whole numbers and drops the rest: a param1 of 250 is
                // shown as 2.
                info->description = formatIntegers(info->description, {param1 / 100});
                break;
            case kStartDash:
                info->description = formatIntegers(info->description, {param1});
                break;
            default:
                break;
        }
    }
    const rapidjson::Value* fate = skills.row(ConfigTable::intOr0(row, "fate"));
    int fateParam = ConfigTable::intOr0(fate, "param1");
    switch (ConfigTable::intOr0(fate, "skillenum")) {
        case kDoubleScoreImage:
        case kDoubleFlyStar:
            info->fateText = formatIntegers(info->fateText, {fateParam});
            break;
        case kScoreShown:
        case kStartDash:
            info->fateText = formatIntegers(info->fateText, {fateParam / 100});
            break;
        default:
            break;
    }

    int roleIndex = roleId - kFirstRoleId;
    // Only a role still locked gets an unlock text. For others unlockText is left as the caller
    // passed it.
    if (roleIndexValid(roleIndex) && roleLevels[roleIndex] < 0 && info->unlockId >= 0) {
        const rapidjson::Value* rule = unlocks.row(info->unlockId);
        std::string key = ConfigTable::stringOrEmpty(rule, "description_key");
        if (!key.empty()) {
            getLanguageByKey(key, info->unlockText);
            // The number shown is the same param1 that isUnLockRoleByID compares with, so text and
            // condition agree.
            info->unlockText = formatIntegers(info->unlockText, {ConfigTable::intOr0(rule, "param1")});
        }
    }
}

// Gives the gains and price of the one level asked for, not the sum up to it. For an unknown
// tableType the record stays untouched.
void DBManager::getRoleLevelUpData(int tableType, int level, LevelData* data) {
    const char* file = levelTableFile(tableType);
    if (!file) return;
    ConfigTable table = ConfigTable::loadUnlogged(file, kRoleParseError);
    if (!table.isPresent()) engine::log("update's json is not exist");
    if (data) readLevelRow(table.row(level), *data);
}

// Tests one rule of the unlock table against the current state: unlockenum chooses the number to
// look at and param1 is the least it must reach. An id without a row, or an unknown unlockenum,
// counts as not met.
bool DBManager::isUnLockRoleByID(const int& unlockId) {
    ConfigTable table = ConfigTable::load("UnLock.json", kRoleParseError);
    const rapidjson::Value* rule = table.row(unlockId);
    if (!rule) return false;
    int n = ConfigTable::intOr0(rule, "param1");
    const GlobalData* state = GlobalData::getInstance();
    switch (ConfigTable::intOr0(rule, "unlockenum")) {
        case 1:
            return dailyBonusDay >= n;
        case 2:
            // This distance, like runSweets below, belongs to the current run and is zeroed by
            // GlobalData::resetGlobalNum, so the check has to come before that reset.
            return state->runDistance >= n;
        case 3:
            return bestScore >= n;
        case 4:
            // Counts the entries above 0: with param1 3, the rule is met once three pets have such
            // an entry.
            return std::count_if(std::begin(petOwned), std::end(petOwned), [](int v) { return v > 0; }) >= n;
        case 5:
            // Looks at the coins held now, so spending them before the check can leave the rule
            // unmet.
            return coins >= n;
        case 6:
            return state->runSweets >= n;
        case 7:
            // Roles at level 0 are unlocked but not yet owned, so they do not count here.
            return std::count_if(std::begin(roleLevels), std::end(roleLevels), [](int v) { return v > 0; }) >= n;
        default:
            return false;
    }
}

// Opens the locked roles whose rule is met. A role with a price goes to level 0, where it can
// still be bought; one with price 0 gets its initial_lv at once.
void DBManager::checkUnLockRole() {
    ConfigTable roles = ConfigTable::load("RoleNatureTable.json", kRoleParseError);
    for (int i = 0; i < kRoleCount; ++i) {
        const rapidjson::Value* row = roles.row(kFirstRoleId + i);
        // A role at 0 or higher is passed over, so calling this again cannot lower a level already
        // reached.
        if (roleLevels[i] >= 0 || !isUnLockRoleByID(ConfigTable::intOr0(row, "unlock"))) continue;
        // Written directly: this unlock sends no analytics event, unlike setRoleLevelByID.
        roleLevels[i] = ConfigTable::intOr0(row, "price") != 0 ? 0 : ConfigTable::intOr0(row, "initial_lv");
    }
}
