// DBManager: the pet table and the pet skills.
#include <string>

#include "Data/ConfigTable.h"
#include "Data/DBManager.h"
#include "Data/TextFormat.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSkillParseError = "GetParseErrorskill %s";
constexpr const char* kMissingTables = "PetNatureTable.json skillTable.json is not exist";

/// Pet skill kinds of the skill table.
enum PetSkillKind {
    kCollectFlyStars = 10,
    kBulletSaves = 11,
    kMagnet = 12,
    kClearScreen = 13,
    kRevive = 14,
    kPeriodicSpawn = 15,
};

// Item ids that choose what a pet's periodic spawn (or star collecting) is about.
constexpr int kFlyStarItem = 160007;
constexpr int kDashPropItem = 160019;
constexpr int kInvinciblePropItem = 160021;

// Keeps both tables alive together, because the skill and pet rows the methods read are pointers
// to values held by the tables.
struct PetTables {
    ConfigTable skills;
    ConfigTable pets;
};

// A missing file is only logged; the tables are returned either way, and the callers go on to read
// from them.
PetTables loadPetTables(const char* petParseError) {
    PetTables tables{ConfigTable::loadUnlogged("skillTable.json", kSkillParseError),
                     ConfigTable::loadUnlogged("PetNatureTable.json", petParseError)};
    if (!tables.skills.isPresent() || !tables.pets.isPresent()) engine::log("%s", kMissingTables);
    return tables;
}

float seconds(const rapidjson::Value* skill, const char* key) {
    return static_cast<float>(ConfigTable::intOr0(skill, key));
}

// Writes only the fields that belong to the skill's own kind and leaves the rest of the record
// alone. The meaning of param1 depends on the kind: a number of bullet saves, of revives or of
// items per spawn.
void applyPetSkill(const rapidjson::Value* skill, PetInfor& info) {
    int param1 = ConfigTable::intOr0(skill, "param1");
    int param2 = ConfigTable::intOr0(skill, "param2");
    switch (ConfigTable::intOr0(skill, "skillenum")) {
        case kCollectFlyStars:
            if (param2 == kFlyStarItem) info.collectsFlyStars = true;
            break;
        case kBulletSaves:
            info.bulletSaves = param1;
            break;
        case kMagnet:
            info.hasMagnet = true;
            // The timer starts from zero together with the new duration and interval, so no time
            // counted earlier carries over into this skill.
            info.magnetTimer = 0;
            info.magnetDuration = seconds(skill, "duration");
            info.magnetInterval = seconds(skill, "cooldown");
            break;
        case kClearScreen:
            info.hasClearScreen = true;
            info.clearTimer = 0;
            info.clearDuration = seconds(skill, "duration");
            info.clearInterval = seconds(skill, "cooldown");
            break;
        case kRevive:
            info.reviveCount = param1;
            break;
        case kPeriodicSpawn: {
            // param2 picks which of the three spawn records the skill fills. With param2 160019,
            // cooldown 20 and param1 2, dashPropSpawn is enabled with an interval of 20 and a
            // count of 2. An item id outside the three leaves the record unchanged.
            PetSpawnSkill* spawn = param2 == kDashPropItem         ? &info.dashPropSpawn
                                   : param2 == kInvinciblePropItem ? &info.invinciblePropSpawn
                                   : param2 == kFlyStarItem        ? &info.flyStarSpawn
                                                                   : nullptr;
            if (!spawn) break;
            spawn->enabled = true;
            spawn->interval = seconds(skill, "cooldown");
            spawn->count = param1;
            spawn->timer = 0;
            break;
        }
        default:
            break;
    }
}

}  // namespace

// Fills the numbers a run needs. Both bonuses are overwritten, but skill fields are only set and
// not cleared, so a record used before for another pet would keep that pet's skills. A null record
// returns after the tables were loaded and a missing file was logged.
void DBManager::getPetInforById(int petId, PetInfor* info) {
    PetTables tables = loadPetTables("GetParseErrorRole %s");
    if (!info) return;
    const rapidjson::Value* row = tables.pets.row(petId);
    info->scoreBonusPct = ConfigTable::intOr0(row, "add_score");
    info->coinBonusPct = ConfigTable::intOr0(row, "add_coin");
    int skillId = ConfigTable::intOr0(row, "skill1");
    if (skillId >= 0) applyPetSkill(tables.skills.row(skillId), *info);
}

// Fills what a screen shows about a pet: texts, quality and bonuses. The skill is read only to put
// its numbers into the description, not to switch anything on.
void DBManager::getPetInforById(int petId, PetOtherInfo* info) {
    PetTables tables = loadPetTables("PetNatureTable.jsonGetParseErrorRole %s");
    if (!info) return;
    const rapidjson::Value* row = tables.pets.row(petId);
    info->name = ConfigTable::stringOrEmpty(row, "name_key");
    // The field first holds the table's text key, then serves as both key and target of the
    // lookup.
    getLanguageByKey(info->name, info->name);
    info->quality = ConfigTable::intOr0(row, "quality");
    info->coinBonusPct = ConfigTable::intOr0(row, "add_coin");
    info->scoreBonusPct = ConfigTable::intOr0(row, "add_score");
    info->description = ConfigTable::stringOrEmpty(row, "description_key");
    getLanguageByKey(info->description, info->description);

    int skillId = ConfigTable::intOr0(row, "skill1");
    // Without a positive skill id the description stays as looked up, with no numbers put in.
    if (skillId <= 0) return;
    const rapidjson::Value* skill = tables.skills.row(skillId);
    int cooldown = ConfigTable::intOr0(skill, "cooldown");
    int duration = ConfigTable::intOr0(skill, "duration");
    switch (ConfigTable::intOr0(skill, "skillenum")) {
        case kBulletSaves:
            info->description = formatIntegers(info->description, {cooldown});
            break;
        case kMagnet:
        case kClearScreen:
            // The order of the numbers matters to the text: cooldown first, duration second. A
            // cooldown of 15 and a duration of 4 are passed as 15, 4.
            info->description = formatIntegers(info->description, {cooldown, duration});
            break;
        default:
            break;
    }
}
