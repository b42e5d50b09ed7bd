// DBManager: the accessors of the profile record.
#include <algorithm>
#include <string>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/LoginStreak.h"
#include "Data/Wallet.h"
#include "engine/base/Log.h"

namespace {

// Both ends count: -1 and count itself are refused, so a result of true makes the index usable on
// an array of that size.
bool inRange(int index, int count) {
    return index >= 0 && index < count;
}

/// Counted wide, so that a sum beyond the wallet's range stops at its end.
void addToBalance(int& balance, int delta) {
    // The lower end is 0: a balance of 5 with a delta of -8 ends at 0, not -3. A price is
    // therefore not refused here, and a caller that must refuse it has to compare first.
    balance = static_cast<int>(std::clamp<long long>(static_cast<long long>(balance) + delta, 0, Wallet::kLimit));
}

}  // namespace

void DBManager::getMoney(int& outSweets, int& outCoins, int& outDiamonds) const {
    outSweets = sweets;
    outCoins = coins;
    outDiamonds = diamonds;
}

// Takes changes to add, not new balances; a charge is passed as a negative number and 0 leaves
// that currency alone.
void DBManager::setMoney(const int& sweetsDelta, const int& coinsDelta, const int& diamondsDelta) {
    addToBalance(sweets, sweetsDelta);
    addToBalance(coins, coinsDelta);
    addToBalance(diamonds, diamondsDelta);
}

void DBManager::getPropNumByIndex(const int& index, int& count) const {
    count = inRange(index, kPropCount) ? propCounts[index] : 0;
}

// Adds delta to the count, with the sum formed in long long so that it cannot overflow before it
// is clamped.
void DBManager::setPropNumByIndex(const int& index, const int& delta) {
    if (!inRange(index, kPropCount)) return;
    long long result = static_cast<long long>(propCounts[index]) + delta;
    propCounts[index] = static_cast<int>(std::clamp<long long>(result, 0, kPropCountMax));
}

// An invalid index leaves level untouched, so the caller should give it a value beforehand.
void DBManager::getRoleLevelByID(const int& roleIndex, int& level) const {
    if (roleIndexValid(roleIndex)) level = roleLevels[roleIndex];
}

void DBManager::setRoleLevelByID(const int& roleIndex, const int& level) {
    if (!roleIndexValid(roleIndex)) {
        engine::log("setRoleLevelByID: no role of index %d", roleIndex);
        return;
    }
    // The old level is compared before it is overwritten below. Only a step from locked to exactly
    // 0 sends the event, and not for the first role: index 2 sends "role3_unlock", while a jump
    // from -1 to 1 sends nothing.
    if (roleLevels[roleIndex] < 0 && level == 0 && roleIndex >= 1) {
        std::string event = "role" + std::to_string(roleIndex + 1) + "_unlock";
        GlobalData::getInstance()->callUM(event.c_str());
    }
    roleLevels[roleIndex] = level;
}

void DBManager::getSelectRoleByIndex(const int& slot, int& roleId) const {
    if (inRange(slot, kTeamSlots)) roleId = teamRoles[slot];
}

// Checks the slot only; ownership and repeats are examined by mendTeam, which works on a loaded
// profile.
void DBManager::setSelectRoleByIndex(const int& slot, const int& roleId) {
    if (inRange(slot, kTeamSlots)) teamRoles[slot] = roleId;
}

void DBManager::getSelectPet(int& petId) const {
    petId = selectedPet;
}

void DBManager::setSelectPet(const int& petId) {
    selectedPet = petId;
}

// True means the pet is owned, despite the name. The index counts down from kLastPetId, as in
// mendLoadedProfile.
bool DBManager::getPetLockByIndex(const int& petIndex) const {
    for (int i = 0; i < kPetCount; ++i) engine::log("pet_lock[%d] = %d", i, petOwned[i]);
    return inRange(petIndex, kPetCount) && petOwned[petIndex] >= 0;
}

void DBManager::setPetLockByIndex(const int& petIndex) {
    if (inRange(petIndex, kPetCount)) petOwned[petIndex] = 1;
}

void DBManager::getHistoryScore(int& score) const {
    score = bestScore;
}

// Stores the score as given, so a lower one replaces a higher one.
void DBManager::setHistoryScore(const int& score) {
    bestScore = score;
}

void DBManager::getSweetTime(long long& seconds) const {
    seconds = sweetTime;
}

void DBManager::setSweetTime(const long long& seconds) {
    sweetTime = seconds;
}

void DBManager::getDailyBonusTime(long long& seconds) const {
    seconds = dailyBonusTime;
}

// Also moves the streak on, so each call counts as one bonus taken. A restart of the streak has to
// call ResetDailyBonusDay before this, as a reset afterwards would wipe the day just counted.
void DBManager::setDailyBonusTime(const long long& seconds) {
    dailyBonusTime = seconds;
    dailyBonusDay = LoginStreak::following(dailyBonusDay);
}

void DBManager::getDailyBonusDay(int& days) const {
    days = dailyBonusDay;
}

void DBManager::ResetDailyBonusDay() {
    dailyBonusDay = 0;
}

void DBManager::getDailyTaskTime(long long& seconds) const {
    seconds = dailyTaskTime;
}

void DBManager::setDailyTaskTime(const long long& seconds) {
    dailyTaskTime = seconds;
}

void DBManager::getDailyTaskData(int& number, int& progress) const {
    number = dailyTaskNumber;
    progress = dailyTaskProgress;
}

void DBManager::setDailyTaskData(const int& number, const int& progress) {
    dailyTaskNumber = number;
    dailyTaskProgress = progress;
}

void DBManager::setDailyTaskBonusID(const int& id) {
    // Makes room by dropping the oldest ids until one place is free. With a limit of 3 and 4, 5, 6
    // waiting, adding 7 leaves 5, 6, 7.
    if (static_cast<int>(pendingBonusIds.size()) >= kMaxPendingBonus)
        pendingBonusIds.erase(pendingBonusIds.begin(), pendingBonusIds.end() - (kMaxPendingBonus - 1));
    engine::log("IDIDIDIIDID = %d", id);
    pendingBonusIds.push_back(id);
}
