// Stored numbers: every value read from the profile is brought into the range the game
// counts in, a member of the wrong type falls back to its default with one log line,
// and a stored team or pet that could not run is mended on load.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "Data/LoginStreak.h"
#include "Data/Wallet.h"
#include "tests/support/ServicesFixture.h"
#include "tests/support/StoredProfile.h"

namespace {

// Each test here edits the saved profile as JSON, restarts, and reads the result through the
// profile's getters, so the checks see what loading made of a stored value and not what a setter
// would have let in.
class StoredNumbers : public ServicesFixture {
protected:
    /// A saved fresh profile with these members (name -> JSON text of the value) in place.
    static void storeWith(const std::map<std::string, std::string>& members) {
        // Saving first gives a complete profile to edit, so members that a test doesn't name keep
        // their present values.
        DBManager::getInstance()->saveGameConfig();
        rapidjson::Document document;
        document.Parse(storedJson().c_str());
        for (const auto& [name, value] : members) {
            // The value is parsed with the allocator of the outer document, because AddMember
            // moves it in without copying. With an allocator of its own, its memory would be gone
            // at the end of this pass while the document still pointed at it.
            rapidjson::Document parsed(&document.GetAllocator());
            parsed.Parse(value.c_str());
            // AddMember doesn't look for a member of the same name. Without this removal the
            // document would hold the name twice, and a lookup would find the old value first.
            document.RemoveMember(name.c_str());
            document.AddMember(rapidjson::Value(name.c_str(), document.GetAllocator()), parsed,
                               document.GetAllocator());
        }
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        storeJson(buffer.GetString());
    }
    static int money(Currency currency) { return Wallet::balance(currency); }
    static int roleLevel(int index) {
        // -99 is outside what the tests expect, so a getter that leaves its argument untouched
        // shows up as a failure.
        int level = -99;
        db()->getRoleLevelByID(index, level);
        return level;
    }
    static std::vector<int> team() {
        std::vector<int> slots(3, -99);
        for (int s = 0; s < 3; ++s) db()->getSelectRoleByIndex(s, slots[s]);
        return slots;
    }
};

TEST_F(StoredNumbers, EveryNumberReadIsBroughtIntoRange) {
    auto prop = [](int index) {
        int count = -99;
        db()->getPropNumByIndex(index, count);
        return static_cast<long long>(count);
    };
    // Taking a pointer to the getter lets one lambda serve the three stored times, which share a
    // signature.
    auto time = [](void (DBManager::*get)(long long&) const) {
        long long seconds = -99;
        (db()->*get)(seconds);
        return seconds;
    };
    struct Case {
        const char* member;
        const char* stored;
        std::function<long long()> read;
        long long expected;
    };
    // Numbers below a range rise to its lower end, numbers above it drop to its upper end, and
    // those inside stay, such as 9999999 coins. The lower end is 0 except for a role, where -7
    // becomes -1. ROLE names run one ahead of the index, so ROLE2 is read with index 1, while
    // PROP6 is read with index 0.
    const Case cases[] = {
        {"SWEET", "-2147483648", [] { return money(Currency::Sweets); }, 0},
        {"COIN", "2147483647", [] { return money(Currency::Coins); }, Wallet::kLimit},
        {"COIN", "9999999", [] { return money(Currency::Coins); }, 9999999},
        {"DIAMOND", "-1", [] { return money(Currency::Diamonds); }, 0},
        {"PROP1", "5000", [&] { return prop(1); }, 999},
        {"PROP6", "-3", [&] { return prop(0); }, 0},
        {"ROLE2", "2147483647", [] { return roleLevel(1); }, 10},  // the squirrel's highest level
        {"ROLE7", "15", [] { return roleLevel(6); }, 15},
        {"ROLE3", "-7", [] { return roleLevel(2); }, -1},
        {"DAILYBONUSDAY", "2147483647",
         [] {
             int days = 0;
             db()->getDailyBonusDay(days);
             return days;
         },
         LoginStreak::kLimit},
        {"SWEETTIME", "-9223372036854775808", [&] { return time(&DBManager::getSweetTime); }, 0},
        {"DAILYBONUSTIME", "-5", [&] { return time(&DBManager::getDailyBonusTime); }, 0},
        {"DAILYTASKTIME", "-1", [&] { return time(&DBManager::getDailyTaskTime); }, 0},
        {"SWEETTIME", "5000000000", [&] { return time(&DBManager::getSweetTime); }, 5000000000LL},
        {"HISTORYSCORE", "-1",
         [] {
             int score = 0;
             db()->getHistoryScore(score);
             return score;
         },
         0},
        {"TASKNUM", "-4",
         [] {
             int number = 0, progress = 0;
             // TASKNUM comes back as the progress, the second output. The task number is fetched
             // only because the getter returns both.
             db()->getDailyTaskData(number, progress);
             return progress;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + c.stored);
        // storeWith saves the running profile before editing it, so a case builds on what the
        // earlier ones left. A case therefore reads back just the member it stored.
        storeWith({{c.member, c.stored}});
        ASSERT_TRUE(restart());
        EXPECT_EQ(c.read(), c.expected);
    }
}

TEST_F(StoredNumbers, AMemberOfTheWrongTypeTakesItsDefaultAndIsLoggedOnceByName) {
    struct Case {
        const char* member;
        const char* stored;
    };
    // Besides text, null and an array, the cases hold numbers that don't count as integers of the
    // member's type: 3000000000 is above the int range, 18446744073709551615 is above the long
    // long range, and 1.0e3 is parsed as a floating-point number although it equals 1000.
    const Case cases[] = {
        {"COIN", R"("lots")"},  {"DIAMOND", "1.5"},
        {"SWEET", "null"},      {"ROLE2", "3000000000"},
        {"SWEETTIME", "1.0e3"}, {"TASKBONUS3", R"("230001")"},
        {"SELECTROLE1", "[1]"}, {"DAILYTASKTIME", "18446744073709551615"},
    };
    std::map<std::string, std::string> members;
    for (const Case& c : cases) members[c.member] = c.stored;
    // All the bad members go into one profile, so the load has to get past each of them and still
    // reach the rest.
    storeWith(members);
    // Capturing starts after storeWith, so only lines written during the restart are counted.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(restart());
    const std::string logged = testing::internal::GetCapturedStderr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // The prefix right before the name keeps ROLE2 from being found inside a longer name that
        // ends the same way.
        const std::string line = std::string("stored profile: ") + c.member + " is not an integer";
        size_t count = 0;
        for (size_t at = logged.find(line); at != std::string::npos; at = logged.find(line, at + 1)) ++count;
        EXPECT_EQ(count, 1u);
    }
    // The defaults differ by member, so a fallback to plain 0 would fail here for coins, sweets
    // and the role level.
    EXPECT_EQ(money(Currency::Coins), 1000);
    EXPECT_EQ(money(Currency::Diamonds), 0);
    EXPECT_EQ(money(Currency::Sweets), 5);
    EXPECT_EQ(roleLevel(1), -1) << "the role table's start level";
    EXPECT_EQ(team()[0], 110001);
    long long seconds = -1;
    db()->getSweetTime(seconds);
    EXPECT_EQ(seconds, 0);
    // The stored bonus was the text "230001". Its digits are not converted, so no reward is
    // waiting.
    EXPECT_TRUE(db()->pendingBonusIds.empty());
}

TEST_F(StoredNumbers, AStoredTeamThatCouldNotRunIsMendedOnLoad) {
    // The bear is owned from the start; here the monkey and the rabbit are owned too.
    struct Case {
        const char* what;
        std::vector<int> stored;
        std::vector<int> mended;
    };
    // Roles that are locked, repeated or unknown drop out, the others keep their order and move
    // up, and -1 fills the rest. With 110002 locked, {110001, 110002, 110003} becomes {110001,
    // 110003, -1}. If nobody is left, 110001 takes the first slot.
    const Case cases[] = {
        {"a good team stays", {110003, 110001, 110004}, {110003, 110001, 110004}},
        {"a locked role leaves", {110001, 110002, 110003}, {110001, 110003, -1}},
        {"a repeated role leaves", {110001, 110001, 110003}, {110001, 110003, -1}},
        {"an empty first slot", {-1, 110003, -1}, {110003, -1, -1}},
        {"a locked leader", {110002, 110004, -1}, {110004, -1, -1}},
        {"a gap", {110003, -1, 110004}, {110003, 110004, -1}},
        {"no role that could run: the first owned role leads", {110002, -1, -1}, {110001, -1, -1}},
        {"ids that are no roles", {999, 2147483647, -2147483647 - 1}, {110001, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Level -1 makes the role locked, while 1 and 2 make theirs owned. All three are stored
        // again for each case, so the result depends only on the team.
        storeWith({{"ROLE2", "-1"},
                   {"ROLE3", "1"},
                   {"ROLE4", "2"},
                   {"SELECTROLE1", std::to_string(c.stored[0])},
                   {"SELECTROLE2", std::to_string(c.stored[1])},
                   {"SELECTROLE3", std::to_string(c.stored[2])}});
        ASSERT_TRUE(restart());
        EXPECT_EQ(team(), c.mended);
        // The mended team now goes through saving and loading itself, and a second pass must leave
        // it as it is.
        db()->saveGameConfig();
        ASSERT_TRUE(restart());
        EXPECT_EQ(team(), c.mended) << "the mended team is the one stored next";
    }
}

TEST_F(StoredNumbers, AStoredPetThatIsNotOwnedIsNotTaken) {
    // PET3 is pet index 2, pet id 140007.
    struct Case {
        const char* pet;
        const char* owned;  // PET3
        int taken;
    };
    // Level 0 already counts as owned and -1 does not. 140006 is refused although PET3 is owned,
    // because that member speaks only for 140007. A refused pet reads back as -1.
    const Case cases[] = {
        {"140007", "1", 140007}, {"140007", "0", 140007},  {"140007", "-1", -1}, {"140006", "1", -1},
        {"12345", "1", -1},      {"-2147483648", "1", -1}, {"-1", "1", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pet) + ", owned " + c.owned);
        storeWith({{"SELECTPET", c.pet}, {"PET3", c.owned}});
        ASSERT_TRUE(restart());
        // 0 is neither a pet id nor the -1 of no pet, so an output that was never written fails
        // the check.
        int pet = 0;
        db()->getSelectPet(pet);
        EXPECT_EQ(pet, c.taken);
    }
}

}  // namespace
