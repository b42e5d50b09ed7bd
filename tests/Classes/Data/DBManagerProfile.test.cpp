/*
 * Checks that the player's state survives saving, restarting and damaged data. Setters change the
 * state in memory, saveGameConfig writes it as one encrypted text under kProfileSetting, and
 * restart() reads that text again and returns whether a profile was loaded. Tests that care about
 * the stored form use storedJson and storeJson to read or replace the plain JSON behind it. When
 * loading fails, the defaults apply and the unreadable text is kept under a numbered setting.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>
#include <vector>

#include "Data/Crypt.h"
#include "Data/ProfileKey.h"
#include "tests/support/ServicesFixture.h"
#include "tests/support/StoredProfile.h"

namespace {

class Profile : public ServicesFixture {
protected:
    // Starts from -99, which no test stores, so a getter that leaves its output alone cannot pass
    // for a locked role (-1) or an unlocked one (0).
    int roleLevel(int index) {
        int level = -99;
        db()->getRoleLevelByID(index, level);
        return level;
    }
    int prop(int index) {
        int count = -99;
        db()->getPropNumByIndex(index, count);
        return count;
    }
};

TEST_F(Profile, FreshStartHasTheDefaultsAndStoresNothing) {
    EXPECT_FALSE(settings()->hasKey(DBManager::kProfileSetting));
    // False means that no stored profile was loaded, so the values below are the defaults.
    EXPECT_FALSE(restart());
    int sweets, coins, diamonds;
    db()->getMoney(sweets, coins, diamonds);
    EXPECT_EQ(sweets, 5);
    EXPECT_EQ(coins, 1000);
    EXPECT_EQ(diamonds, 0);
    // A slot holding -1 is empty.
    const int team[] = {110001, -1, -1};
    for (int slot = 0; slot < 3; ++slot) {
        int id = 0;
        db()->getSelectRoleByIndex(slot, id);
        EXPECT_EQ(id, team[slot]) << slot;
    }
    int pet = 0;
    db()->getSelectPet(pet);
    EXPECT_EQ(pet, -1);
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(db()->getPetLockByIndex(i)) << i;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(prop(i), 0) << i;
    // Role levels from the role table: "initial_lv" for open roles, else locked.
    for (int i = 0; i < 9; ++i) {
        // Index i belongs to role id 110001 + i; the tests use this pairing throughout.
        RoleOtherInfo role;
        db()->getRoleInforById(110001 + i, &role);
        EXPECT_EQ(roleLevel(i), role.open == 1 ? role.initialLevel : -1) << i;
    }
    // A literal value beside the loop: the loop compares two results of the same table and would
    // also pass if both were wrong in the same way.
    EXPECT_EQ(roleLevel(0), 1);
    EXPECT_TRUE(db()->pendingBonusIds.empty());
    // Checked a second time because neither the restart nor the reads above may write a profile.
    EXPECT_FALSE(settings()->hasKey(DBManager::kProfileSetting));
}

TEST_F(Profile, SaveAndReloadKeepEveryField) {
    // Cut to 32 bits, 5000000000 would come back as 705032704. The offsets 1, 2 and 3 below make
    // the three times distinct, so fields that are swapped on saving or loading show up.
    const long long bigTime = 5000000000LL;  // beyond 32 bits
    // setMoney adds to the balance instead of replacing it, hence the sums 5 + 12 and 1000 + 345
    // after the reload.
    db()->setMoney(12, 345, 67);
    for (int i = 0; i < 6; ++i) db()->setPropNumByIndex(i, 10 + i);
    for (int i = 0; i < 9; ++i) db()->setRoleLevelByID(i, i % 3 + 1);
    db()->setSelectRoleByIndex(0, 110004);
    db()->setSelectRoleByIndex(1, 110002);
    db()->setSelectRoleByIndex(2, 110009);
    db()->setSelectPet(140007);
    db()->setPetLockByIndex(2);
    db()->setPetLockByIndex(8);
    db()->setHistoryScore(123456);
    db()->setSweetTime(bigTime + 1);
    // This also counts one login day, which is why the day reads 1 further down.
    db()->setDailyBonusTime(bigTime + 2);
    db()->setDailyTaskTime(bigTime + 3);
    db()->setDailyTaskData(17, 250);
    for (int id : {230001, 230017, 229999}) db()->setDailyTaskBonusID(id);
    db()->saveGameConfig();

    // Stops the test on failure, because the checks below would otherwise compare the defaults.
    ASSERT_TRUE(restart());
    int sweets, coins, diamonds;
    db()->getMoney(sweets, coins, diamonds);
    EXPECT_EQ(sweets, 5 + 12);
    EXPECT_EQ(coins, 1000 + 345);
    EXPECT_EQ(diamonds, 67);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(prop(i), 10 + i) << i;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(roleLevel(i), i % 3 + 1) << i;
    const int team[] = {110004, 110002, 110009};
    for (int slot = 0; slot < 3; ++slot) {
        int id = 0;
        db()->getSelectRoleByIndex(slot, id);
        EXPECT_EQ(id, team[slot]);
    }
    int value = 0;
    db()->getSelectPet(value);
    EXPECT_EQ(value, 140007);
    // Checks the seven other pets too, so an unlock that lands on the wrong index is noticed.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(db()->getPetLockByIndex(i), i == 2 || i == 8) << i;
    db()->getHistoryScore(value);
    EXPECT_EQ(value, 123456);
    long long time = 0;
    db()->getSweetTime(time);
    EXPECT_EQ(time, bigTime + 1);
    db()->getDailyBonusTime(time);
    EXPECT_EQ(time, bigTime + 2);
    db()->getDailyBonusDay(value);
    EXPECT_EQ(value, 1);
    db()->getDailyTaskTime(time);
    EXPECT_EQ(time, bigTime + 3);
    int number = 0, progress = 0;
    db()->getDailyTaskData(number, progress);
    EXPECT_EQ(number, 17);
    EXPECT_EQ(progress, 250);
    // Compares the order as well as the ids; 229999 comes last because it was added last, not
    // because of its value.
    EXPECT_EQ(db()->pendingBonusIds, (std::vector<int>{230001, 230017, 229999}));
}

TEST_F(Profile, StoredFormIsCompactJsonInTheStoredOrder) {
    db()->saveGameConfig();
    std::string json = storedJson();
    EXPECT_EQ(json.find(' '), std::string::npos);
    EXPECT_EQ(json.find('\n'), std::string::npos);
    rapidjson::Document document;
    document.Parse(json.c_str());
    ASSERT_TRUE(document.IsObject());
    // The member names in the order they must be written: 5 + 9 + 6 + 3 + 3 + 9 + 3 + 20 = 58. A
    // new profile field has to be added here at its place, and the count below raised.
    std::vector<std::string> expected = {"SWEET", "COIN", "DIAMOND", "DAILYBONUSDAY", "DAILYBONUSTIME"};
    for (int i = 1; i <= 9; ++i) expected.push_back("ROLE" + std::to_string(i));
    for (int i = 1; i <= 6; ++i) expected.push_back("PROP" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) expected.push_back("SELECTROLE" + std::to_string(i));
    for (const char* k : {"SELECTPET", "HISTORYSCORE", "SWEETTIME"}) expected.push_back(k);
    for (int i = 1; i <= 9; ++i) expected.push_back("PET" + std::to_string(i));
    for (const char* k : {"DAILYTASKTIME", "TASKID", "TASKNUM"}) expected.push_back(k);
    for (int i = 0; i < 20; ++i) expected.push_back("TASKBONUS" + std::to_string(i));
    std::vector<std::string> actual;
    const rapidjson::Value& stored = document;  // const iterators compare without C++20 ambiguity
    for (auto it = stored.MemberBegin(); it != stored.MemberEnd(); ++it) {
        const auto& member = *it;
        actual.push_back(member.name.GetString());
        // IsInt64 also accepts small integers, so one check covers counts, ids and times.
        EXPECT_TRUE(member.value.IsInt64()) << actual.back();
    }
    EXPECT_EQ(actual.size(), 58u);
    EXPECT_EQ(actual, expected);
    // The mailbox is empty here, and an unused slot is written as -1 instead of being left out.
    EXPECT_EQ(document["TASKBONUS0"].GetInt(), -1);
}

TEST_F(Profile, ReviveCountIsStoredUnderProp6) {
    // Index 0 is stored as PROP6, while index 1 goes to PROP1. The different amounts 1 and 4 would
    // expose a plain index + 1 mapping.
    db()->setPropNumByIndex(0, 1);
    db()->setPropNumByIndex(1, 4);
    db()->saveGameConfig();
    rapidjson::Document document;
    document.Parse(storedJson().c_str());
    EXPECT_EQ(document["PROP6"].GetInt(), 1);
    EXPECT_EQ(document["PROP1"].GetInt(), 4);
}

TEST_F(Profile, PropCountsClampAndBadIndexesChangeNothing) {
    struct Case {
        int index, start, delta, expected;
    };
    // The setter adds its argument and keeps the result within 0 to 999: 997 + 5 = 1002 becomes
    // 999, and 3 - 10 = -7 becomes 0.
    const Case cases[] = {
        {0, 0, 1, 1}, {3, 997, 5, 999}, {2, 3, -10, 0}, {5, 999, 1, 999}, {1, 0, 2147483647, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Brings the count to 0 whatever it was, since it cannot exceed 999; the next call then
        // sets the start value by adding it.
        db()->setPropNumByIndex(c.index, -1000);
        db()->setPropNumByIndex(c.index, c.start);
        db()->setPropNumByIndex(c.index, c.delta);
        EXPECT_EQ(prop(c.index), c.expected);
    }
    for (int bad : {-1, 6, 1000}) {
        SCOPED_TRACE(bad);
        db()->setPropNumByIndex(bad, 5);
        // For a bad index the getter writes 0, so the -99 from prop() must be gone. The role
        // getter behaves differently and leaves its output alone.
        EXPECT_EQ(prop(bad), 0);
    }
}

TEST_F(Profile, UnlockingALockedRoleSendsItsEvent) {
    struct Case {
        int index, before, after;
        std::vector<std::string> events;
    };
    // An event is expected just for the step from -1 to 0, and is named after index + 1. Going
    // from -1 straight to 2 sends nothing, and neither does index 0, even from -1 to 0.
    const Case cases[] = {
        {3, -1, 0, {"role4_unlock"}}, {3, 0, 0, {}},  {8, -1, 2, {}},
        {8, -1, 0, {"role9_unlock"}}, {0, -1, 0, {}}, {1, 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        db()->setRoleLevelByID(c.index, c.before);
        // Setting the start level may send an event of its own, which must not count for the step
        // under test.
        bridge().events.clear();
        db()->setRoleLevelByID(c.index, c.after);
        EXPECT_EQ(bridge().events, c.events);
        EXPECT_EQ(roleLevel(c.index), c.after);
    }
    int untouched = 42;
    // Role indexes run from 0 to 8. Outside that range the setter does nothing and the getter
    // leaves 42 in place.
    db()->setRoleLevelByID(9, 0);
    db()->getRoleLevelByID(9, untouched);
    db()->getRoleLevelByID(-1, untouched);
    EXPECT_EQ(untouched, 42);
}

TEST_F(Profile, LoginDaysCountOnOrStartAgain) {
    // Each call counts one day however close the times are: 100, 101 and 102 make three days, and
    // the later 200 makes the fourth.
    for (int i = 0; i < 3; ++i) db()->setDailyBonusTime(100 + i);
    int days = 0;
    db()->getDailyBonusDay(days);
    EXPECT_EQ(days, 3);
    long long time = 0;
    db()->getDailyBonusTime(time);
    EXPECT_EQ(time, 102);
    db()->setDailyBonusTime(200);
    db()->getDailyBonusDay(days);
    EXPECT_EQ(days, 4);
    db()->ResetDailyBonusDay();
    db()->getDailyBonusDay(days);
    EXPECT_EQ(days, 0);
}

TEST_F(Profile, ANegativeStoredLoginStreakReadsAsNone) {
    // The two members alone make a loadable profile; the others take their defaults.
    storeJson("{\"DAILYBONUSDAY\":-3,\"DAILYBONUSTIME\":1000}");
    ASSERT_TRUE(restart());
    int days = -99;
    db()->getDailyBonusDay(days);
    EXPECT_EQ(days, 0);
    db()->setDailyBonusTime(2000);
    db()->getDailyBonusDay(days);
    // Counting goes on from the corrected 0; from the stored -3 it would give -2.
    EXPECT_EQ(days, 1);
}

TEST_F(Profile, MailboxKeepsTheNewestTwentyAndReloadDropsEmptyEntries) {
    // The 21st id pushes out the oldest, 230001, so the list runs from 230002 to 230021.
    for (int i = 1; i <= 21; ++i) db()->setDailyTaskBonusID(230000 + i);
    ASSERT_EQ(db()->pendingBonusIds.size(), 20u);
    EXPECT_EQ(db()->pendingBonusIds.front(), 230002);
    EXPECT_EQ(db()->pendingBonusIds.back(), 230021);
    // Index 3 holds 230005 and index 5 holds 230007. Both are overwritten in place, so the list
    // keeps its 20 entries until the reload.
    db()->pendingBonusIds[3] = -1;  // claimed while the mailbox is open
    db()->pendingBonusIds[5] = 0;
    db()->saveGameConfig();
    rapidjson::Document document;
    document.Parse(storedJson().c_str());
    EXPECT_EQ(document["TASKBONUS0"].GetInt(), 230002);
    // Saving keeps every entry at its position; had the gaps been closed already, slot 19 would
    // not hold 230021.
    EXPECT_EQ(document["TASKBONUS19"].GetInt(), 230021);

    ASSERT_TRUE(restart());
    ASSERT_EQ(db()->pendingBonusIds.size(), 18u);
    // With 230005 and 230007 dropped, the list begins 230002, 230003, 230004, 230006, 230008.
    EXPECT_EQ(db()->pendingBonusIds[3], 230006);
    EXPECT_EQ(db()->pendingBonusIds[4], 230008);
}

TEST_F(Profile, MissingOrMistypedMembersTakeTheirDefaults) {
    db()->saveGameConfig();
    rapidjson::Document document;
    document.Parse(storedJson().c_str());
    // Starts from a complete profile and damages single members, so that each default can be seen
    // next to members that still load.
    document.RemoveMember("PET4");
    document.RemoveMember("ROLE1");
    document["COIN"].SetString("lots");
    document["SWEET"].SetInt(77);
    document["PET3"].SetInt(1);
    document["SWEETTIME"].SetInt64(1LL << 40);
    std::string json;
    {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        // Copied here because the buffer ends with this block.
        json = buffer.GetString();
    }
    storeJson(json);
    ASSERT_TRUE(restart());
    // Index 3 is PET4, which was removed, and index 2 is PET3, which was set to 1.
    EXPECT_FALSE(db()->getPetLockByIndex(3));
    EXPECT_TRUE(db()->getPetLockByIndex(2));
    EXPECT_EQ(roleLevel(0), 1);  // the role table's start level
    int sweets, coins, diamonds;
    db()->getMoney(sweets, coins, diamonds);
    // A stored amount is taken as it is and not added to the starting 5.
    EXPECT_EQ(sweets, 77);
    EXPECT_EQ(coins, 1000);
    long long time = 0;
    db()->getSweetTime(time);
    EXPECT_EQ(time, 1LL << 40);
}

TEST_F(Profile, EveryUnreadableProfileIsKeptUnderItsOwnNumber) {
    // Three ways to fail at different steps: text that is not base64, cut-off JSON encrypted under
    // another key, and "[1,2]", which decrypts and parses under the current key but is not an
    // object.
    const std::string inputs[] = {"@@not base64@@", Crypt::rc4AndBase64Encrpt("{\"SWEET\":", 9, "wrongwrongwrongw", 16),
                                  [] {
                                      // The named string keeps the key's bytes alive while the
                                      // call below uses its pointer.
                                      std::string key = profile_key::current();
                                      return Crypt::rc4AndBase64Encrpt("[1,2]", 5, key.data(), key.size());
                                  }()};
    int number = 0;
    for (const std::string& stored : inputs) {
        SCOPED_TRACE(stored);
        settings()->setStringForKey(DBManager::kProfileSetting, stored);
        EXPECT_FALSE(restart());
        ++number;
        EXPECT_EQ(settings()->getStringForKey(DBManager::unreadableProfileSetting(number), ""), stored);
        int sweets, coins, diamonds;
        db()->getMoney(sweets, coins, diamonds);
        EXPECT_EQ(coins, 1000);
        // Saving replaces the unreadable text under kProfileSetting with a fresh profile, so from
        // here on the numbered copy is the one that remains. It must also outlast a reload of the
        // settings.
        db()->saveGameConfig();
        engine::UserSettings::reload();
        EXPECT_EQ(settings()->getStringForKey(DBManager::unreadableProfileSetting(number), ""), stored);
    }
    // Earlier copies are never overwritten.
    for (int n = 1; n <= number; ++n)
        EXPECT_EQ(settings()->getStringForKey(DBManager::unreadableProfileSetting(n), ""), inputs[n - 1]) << n;
    // The same unreadable text met again (no save since) is not kept twice.
    settings()->setStringForKey(DBManager::kProfileSetting, inputs[0]);
    // inputs[0] is already kept as number 1, although the newest copy is number 3. Neither restart
    // may therefore create number 4, and the fallback "none" tells an absent setting from an empty
    // one.
    EXPECT_FALSE(restart());
    EXPECT_FALSE(restart());
    EXPECT_EQ(settings()->getStringForKey(DBManager::unreadableProfileSetting(number + 1), "none"), "none");
}

TEST_F(Profile, KeyComesFromItsSettingAndMalformedValuesFallBack) {
    struct Case {
        const char* stored;  // null: no setting
        const char* expected;
    };
    // The accepted value has 16 lower-case letters. Five letters, 17 letters or 16 capitals give
    // the default key.
    const Case cases[] = {
        {nullptr, profile_key::kDefault},
        {"abcdefghijklmnop", "abcdefghijklmnop"},
        {"short", profile_key::kDefault},
        {"ABCDEFGHIJKLMNOP", profile_key::kDefault},
        {"abcdefghijklmnopq", profile_key::kDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        if (c.stored)
            settings()->setStringForKey(profile_key::kSetting, c.stored);
        else
            settings()->removeKey(profile_key::kSetting);
        EXPECT_EQ(profile_key::current(), c.expected);
    }
    // A profile saved under a configured key loads under it again.
    settings()->setStringForKey(profile_key::kSetting, "zyxwvutsrqponmlk");
    db()->setHistoryScore(999);
    db()->saveGameConfig();
    // This 0 stays in memory because nothing is saved after it, so the 999 below can only come
    // from the stored profile.
    db()->setHistoryScore(0);
    ASSERT_TRUE(restart());
    int score = 0;
    db()->getHistoryScore(score);
    EXPECT_EQ(score, 999);
}

TEST_F(Profile, NeitherTheKeyNorThePlainProfileIsLogged) {
    // A number distinctive enough to search for in the log.
    db()->setHistoryScore(424242);
    testing::internal::CaptureStderr();
    db()->saveGameConfig();
    restart();
    // Adds the failing path to the captured output, after a save and a successful load.
    settings()->setStringForKey(DBManager::kProfileSetting, "@@@");
    restart();
    std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(logged.find(profile_key::kDefault), std::string::npos);
    EXPECT_EQ(logged.find("424242"), std::string::npos);
    // The member name is searched as well as the value, so a log line with part of the JSON is
    // also caught.
    EXPECT_EQ(logged.find("HISTORYSCORE"), std::string::npos);
}

}  // namespace
