#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "Data/ItemRecords.h"
#include "Data/PetRecords.h"
#include "Data/RankConfig.h"
#include "Data/RoleRecords.h"
#include "Data/TaskData.h"

/// Keeper of the player's profile and reader of the configuration tables.
///
/// Created on first use and never destroyed; main thread only. Accessors never
/// save: whoever changes something lasting calls `saveGameConfig`. Indexes:
/// roleIndex = role id - 110001 (0..8), team slot 0..2, petIndex = 140009 - pet id
/// (0..8), prop index 0..5 (0 revive, 1 start dash 400 m, 2 start dash 1500 m,
/// 3 shield, 4 death dash 200 m, 5 death dash 700 m). An index out of range
/// changes nothing and leaves outputs as they were. Table readers re-read their
/// file on every call, except the item table, whose text is kept from start-up.
class DBManager {
public:
    static constexpr int kRoleCount = 9;
    static constexpr int kPetCount = 9;
    static constexpr int kPropCount = 6;
    static constexpr int kTeamSlots = 3;
    static constexpr int kMaxPendingBonus = 20;
    static constexpr int kPropCountMax = 999;
    static constexpr int kFirstRoleId = 110001;
    static constexpr int kLastPetId = 140009;
    /// Stored-settings key of the profile; unreadable profiles are kept under the
    /// stem's numbered keys "config_json_unreadable-1", "-2", ... (`unreadableProfileSetting`).
    static constexpr const char* kProfileSetting = "config_json";
    static constexpr const char* kUnreadableProfileSetting = "config_json_unreadable";
    static std::string unreadableProfileSetting(int number);

    static DBManager* getInstance();

    /// Loads the profile; true when a stored profile was read, false when the
    /// fresh defaults were set (nothing stored, or the stored text unreadable, in
    /// which case that text is first kept under the first free numbered key of
    /// kUnreadableProfileSetting, unless it is kept already). Never saves. A member of
    /// the wrong type (a string, a double, null, beyond its integer range) takes its
    /// fresh default and is logged once by name; every number read is brought into the
    /// range the game counts in (`mendLoadedProfile`).
    bool init();
    /// Writes the whole profile, enciphered, under kProfileSetting. A team whose first
    /// slot holds no role is not written: the team last read or saved stays stored.
    void saveGameConfig();

    // --- profile ----------------------------------------------------------------
    void getMoney(int& sweets, int& coins, int& diamonds) const;
    /// Adds the signed deltas; each balance stays within 0..Wallet::kLimit (a sum beyond
    /// stops there). Purchases go through Wallet::charge, which never takes more than
    /// the balance.
    void setMoney(const int& sweets, const int& coins, const int& diamonds);
    /// An index outside 0..5 yields 0.
    void getPropNumByIndex(const int& index, int& count) const;
    /// Adds `delta` and clamps to 0..999.
    void setPropNumByIndex(const int& index, const int& delta);
    /// -1 locked, 0 available but not bought, 1+ owned at that level.
    void getRoleLevelByID(const int& roleIndex, int& level) const;
    /// Sends "role<N>_unlock" when a locked role of index 1..8 becomes exactly 0.
    void setRoleLevelByID(const int& roleIndex, const int& level);
    void getSelectRoleByIndex(const int& slot, int& roleId) const;
    void setSelectRoleByIndex(const int& slot, const int& roleId);
    void getSelectPet(int& petId) const;
    void setSelectPet(const int& petId);
    /// True when the pet of that index is owned.
    bool getPetLockByIndex(const int& petIndex) const;
    void setPetLockByIndex(const int& petIndex);
    void getHistoryScore(int& score) const;
    void setHistoryScore(const int& score);
    /// Times are seconds since the epoch.
    void getSweetTime(long long& seconds) const;
    void setSweetTime(const long long& seconds);
    void getDailyBonusTime(long long& seconds) const;
    /// A login-gift claim at `seconds`: also counts the streak one day on
    /// (LoginStreak::following); the streak's rules are LoginStreak's.
    void setDailyBonusTime(const long long& seconds);
    void getDailyBonusDay(int& days) const;
    void ResetDailyBonusDay();
    void getDailyTaskTime(long long& seconds) const;
    void setDailyTaskTime(const long long& seconds);
    void getDailyTaskData(int& number, int& progress) const;
    void setDailyTaskData(const int& number, const int& progress);
    /// Queues a mailbox id, dropping the oldest beyond 20.
    void setDailyTaskBonusID(const int& id);

    // --- items, props, shop and offers ------------------------------------------------
    void getPropsItemConfigByID(const int& itemId, PropsItemConfig* config);
    /// Row 1..6 (prop index + 1).
    void getPropsConfigByIndex(const int& row, PropsConfig* config);
    /// `count` is set to the table's row count; false for an index outside it.
    bool getLifeInShop(const int& index, int& count, ShopPrice& price);
    bool getCoinInShop(const int& index, int& count, ShopPrice& price);
    bool getDiamondInShop(const int& index, int& count, ShopPrice& price);
    /// Position of the first diamond row covering `need` (amount = its diamonds),
    /// else the last position (-1 for an empty table) with amount untouched.
    int getDiamondPayID(const int& need, int& amount);
    /// The same, also giving the row's money price.
    int getDiamondPayID(const int& need, int& amount, int& price);
    /// The diamond offer (6..11) for `need`: screens present this rather than adding 6
    /// to getDiamondPayID themselves, which for an empty table would name offer 5,
    /// the revive pack. -1 when the table has no rows.
    int getDiamondOfferID(const int& need, int& amount);
    void getGiftPackageByID(const int& packageId, GiftPackagePrice& package);
    /// The last row of the land package table.
    void getLandPackageByID(const int& id, LandPackage& package);
    /// Appends the boss prizes to GlobalData's list.
    void getBossDeadGiftList();
    void getDrawGiftByIndex(const int& drawIndex, GiftData& gift);
    void getDailyBonusByID(const int& day, int& item, int& number);

    // --- ranks, grades, rewards, texts and courses -------------------------------
    /// The player's place for the best score: rank 1..98 and its tier, or 99 and 5.
    void getRankOrder(int& rank, int& level);
    void getRankConfigByIndex(const int& rank, RankConfig* config);
    /// The next marker to chase from `rank` (more than 50 m further).
    void getNextRankConfigByRank(const int& rank, RankConfig* config);
    /// The grade of a final score, -1 when no row matches.
    int getScoreLevel(const int& score);
    void getTaskBonusByIndex(const int& mailboxId, int& coins, int& diamonds);
    void getTaskDataByID(const int& rowId, TaskData* task);
    /// `out` may be `key` itself; an empty or unknown key leaves it as it was.
    void getLanguageByKey(const std::string& key, std::string& out);
    /// The course string of a theme.
    void getMapStringLevel(const int& theme, std::string& out);

    // --- roles and pets ------------------------------------------------------------
    void getRoleInforById(int roleId, RoleInfor* info);
    void getRoleInforById(int roleId, RoleOtherInfo* info);
    /// Table type 1, 2 or 3; any other leaves the record as it was.
    void getRoleLevelUpData(int tableType, int level, LevelData* data);
    bool isUnLockRoleByID(const int& unlockId);
    /// Moves every locked role whose unlock rule now holds to its unlocked level.
    void checkUnLockRole();
    void getPetInforById(int petId, PetInfor* info);
    void getPetInforById(int petId, PetOtherInfo* info);

    /// Unclaimed mailbox ids in arrival order; the mailbox marks claimed ones -1.
    std::vector<int> pendingBonusIds;

private:
    DBManager() = default;
    /// Every field but the role levels to its fresh default; role levels to locked.
    void setFreshFields();
    void readProfile(const rapidjson::Document& document);
    /// Brings a loaded profile into range: balances 0..Wallet::kLimit, prop counts
    /// 0..999, the streak 0..LoginStreak::kLimit, role levels -1..the role's highest,
    /// times and scores 0 or more; a team member that is no role, not owned or repeated
    /// leaves the team, which is packed again (with no member left, the first owned role
    /// leads); a chosen pet that is not owned is not taken. Each mended field is logged.
    void mendLoadedProfile();
    void mendTeam();
    std::string profileJson();
    /// Calls `visit(key, field)` for every saved member but the mailbox list, in stored order.
    template <class Visitor>
    void visitStoredFields(Visitor&& visit);
    int freshRoleLevel(int roleIndex);
    bool roleIndexValid(int roleIndex) const { return roleIndex >= 0 && roleIndex < kRoleCount; }
    static bool isRoleId(int id) { return id >= kFirstRoleId && id < kFirstRoleId + kRoleCount; }

    int roleLevels[kRoleCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int dailyBonusDay = 0;
    long long dailyBonusTime = 0;
    int sweets = 5;
    int coins = 1000;
    int diamonds = 0;
    int propCounts[kPropCount] = {};
    int teamRoles[kTeamSlots] = {kFirstRoleId, -1, -1};
    int storedTeam[kTeamSlots] = {kFirstRoleId, -1, -1};  ///< the team last read or saved with a first runner
    int selectedPet = -1;
    int bestScore = 0;
    long long sweetTime = 0;
    int petOwned[kPetCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    long long dailyTaskTime = 0;
    int dailyTaskNumber = 0;
    int dailyTaskProgress = 0;
    std::string propsItemsText;
};
