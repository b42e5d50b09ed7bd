// DBManager: a loaded profile brought into the ranges the game counts in.
#include <algorithm>
#include <limits>
#include <string>

#include "Data/ConfigTable.h"
#include "Data/DBManager.h"
#include "Data/LoginStreak.h"
#include "Data/Wallet.h"
#include "engine/base/Log.h"

namespace {

// Lower end of the pet ids a stored selection may hold; kLastPetId is the upper end.
constexpr int kFirstPetId = 140001;

/// Puts a stored number into lo..hi; a number moved is logged with its member's name.
template <class Number>
void clampField(const std::string& key, Number& field, Number lo, Number hi) {
    const Number mended = std::clamp(field, lo, hi);
    if (mended == field) return;
    engine::log("stored profile: %s %lld is out of range, read as %lld", key.c_str(), static_cast<long long>(field),
                static_cast<long long>(mended));
    field = mended;
}

void clampTime(const char* key, long long& field) {
    clampField(key, field, 0LL, std::numeric_limits<long long>::max());
}

}  // namespace

// Role levels are clamped before mendTeam runs, because mendTeam decides from them which roles are
// owned. A field inside its range is left as it is, so mending the same profile a second time
// changes nothing.
void DBManager::mendLoadedProfile() {
    clampField("SWEET", sweets, 0, Wallet::kLimit);
    clampField("COIN", coins, 0, Wallet::kLimit);
    clampField("DIAMOND", diamonds, 0, Wallet::kLimit);
    clampField("DAILYBONUSDAY", dailyBonusDay, 0, LoginStreak::kLimit);
    clampTime("DAILYBONUSTIME", dailyBonusTime);
    clampTime("SWEETTIME", sweetTime);
    clampTime("DAILYTASKTIME", dailyTaskTime);
    clampField("HISTORYSCORE", bestScore, 0, std::numeric_limits<int>::max());
    clampField("TASKNUM", dailyTaskProgress, 0, std::numeric_limits<int>::max());
    for (int i = 0; i < kPropCount; ++i)
        clampField(i == 0 ? std::string("PROP6") : "PROP" + std::to_string(i), propCounts[i], 0, kPropCountMax);

    ConfigTable roles = ConfigTable::load("RoleNatureTable.json", "GetParseErrorRole %s");
    for (int i = 0; i < kRoleCount; ++i) {
        // Without the role's row there is no highest level to hold a level to.
        const int highest = ConfigTable::intOr0(roles.row(kFirstRoleId + i), "max_lv");
        // A negative level marks a role still locked, so -1 is the lower end. With max_lv 30 a
        // stored 45 becomes 30; without a usable max_lv the upper end stays open, since a limit of
        // 0 would take away every level the player has.
        clampField("ROLE" + std::to_string(i + 1), roleLevels[i], -1,
                   highest >= 1 ? highest : std::numeric_limits<int>::max());
    }
    mendTeam();

    // petOwned runs backwards here: kLastPetId sits at index 0. The range test comes first, so an
    // id outside the pet range is not turned into an index.
    const bool isPet = selectedPet >= kFirstPetId && selectedPet <= kLastPetId;
    if (selectedPet != -1 && !(isPet && petOwned[kLastPetId - selectedPet] >= 0)) {
        engine::log("stored profile: SELECTPET %d is no pet owned; no pet is taken", selectedPet);
        selectedPet = -1;
    }
}

void DBManager::mendTeam() {
    int team[kTeamSlots] = {-1, -1, -1};
    int members = 0;
    // Packs the owned roles to the front and drops repeats: with role A owned, a stored A, -1, A
    // becomes A, -1, -1.
    for (int id : teamRoles) {
        const bool owned = isRoleId(id) && roleLevels[id - kFirstRoleId] >= 1;
        if (owned && std::find(team, team + members, id) == team + members) team[members++] = id;
    }
    // A team left empty gets the first owned role; the test of members ends the loop after one.
    // With no role owned, the slots stay -1.
    for (int i = 0; i < kRoleCount && members == 0; ++i)
        if (roleLevels[i] >= 1) team[members++] = kFirstRoleId + i;
    if (std::equal(team, team + kTeamSlots, teamRoles)) return;
    engine::log("stored profile: the team %d, %d, %d is mended to %d, %d, %d", teamRoles[0], teamRoles[1], teamRoles[2],
                team[0], team[1], team[2]);
    std::copy(team, team + kTeamSlots, teamRoles);
}
