/*
 * Checks how role rows, skills, levels, team and unlock rules combine in DBManager. SetUp installs
 * a small set of tables, and tests swap in other roles or skills with useWorld or replace the
 * tables with useConfigs. Run data is read through the RoleInfor overload of getRoleInforById,
 * display data through the RoleOtherInfo one. Levels, team and pets live in the profile and not in
 * the tables, so a test that needs fresh levels calls restart() after installing its tables.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ServicesFixture.h"

namespace {

/// Tables of a small role world: role 110001 (type 1, skills 1 and 2, fate 3),
/// role 110004 (locked, price 500), role 110005 (locked, price 0).
const char* kRoles = R"({
 "110001":{"name_key":"n1","description_key":"d1","fate_description_key":"f1","add_score":5,"add_coin":3,
   "initial_dash":2.5,"initial_magnet":4,"initial_giant":1,"type":1,"skill1":1,"skill2":2,"fate":3,
   "max_lv":10,"open":1,"initial_lv":1,"diamond":0,"price":0,"unlock":-1},
 "110004":{"name_key":"n4","type":2,"skill1":-1,"skill2":-1,"fate":-1,"initial_lv":2,"price":500,"unlock":1},
 "110005":{"name_key":"n5","type":3,"skill1":-1,"skill2":-1,"fate":-1,"initial_lv":1,"price":0,"unlock":2}})";
// The ids deliberately differ from the kinds in skillenum: skill 3 is kind 4, for example, and
// skill 9 is kind 3. Skills 6 and 7 share a kind with opposite signs to test the division in the
// texts.
const char* kSkills = R"({
 "1":{"skillenum":1,"param1":3},
 "2":{"skillenum":2,"param1":4},
 "3":{"skillenum":4,"param1":2},
 "6":{"skillenum":6,"param1":250},
 "7":{"skillenum":6,"param1":-250},
 "8":{"skillenum":8,"param1":300},
 "9":{"skillenum":3,"cooldown":12},
 "10":{"skillenum":9,"param1":2},
 "11":{"skillenum":7},
 "12":{"skillenum":5}})";
// Rule 1 asks for a best score of 1000, rule 2 for two unlocked pets.
const char* kUnlocks = R"({
 "1":{"unlockenum":3,"param1":1000,"description_key":"u1"},
 "2":{"unlockenum":4,"param1":2,"description_key":"u2"}})";
// Keyed by the level that is reached. There is no row for level 1, as that level adds nothing to
// the role's base values.
const char* kCommon = R"({"2":{"add_score":1,"add_coin":2,"dash_time":0.5,"magnet_time":1,"giant_time":0.25,
   "price":100,"diamond":2},
 "3":{"add_score":10,"add_coin":20,"dash_time":1,"magnet_time":2,"giant_time":0.5,"price":300,"diamond":4}})";
const char* kLanguage = R"({"n1":{"cn":"熊"},"d1":{"cn":"技能%d"},"f1":{"cn":"羁绊%d"},
 "u1":{"cn":"最高分%d解锁"},"u2":{"cn":"%d只宠物"},"n4":{"cn":"兔"}})";

class RoleTables : public ServicesFixture {
protected:
    void SetUp() override {
        // The override replaces the base set-up, so it has to be called explicitly, and before the
        // tables are installed.
        ServicesFixture::SetUp();
        useWorld(kRoles, kSkills);
    }
    // Varies the roles and skills; the unlock, level and language tables stay the same for each
    // world.
    void useWorld(const std::string& roles, const std::string& skills) {
        useConfigs({{"RoleNatureTable.json", roles},
                    {"skillTable.json", skills},
                    {"UnLock.json", kUnlocks},
                    {"commonUpdateTable.json", kCommon},
                    {"languageTable.json", kLanguage}});
    }
    RoleInfor runInfo(int roleId = 110001) {
        RoleInfor info;
        db()->getRoleInforById(roleId, &info);
        return info;
    }
    // The slot order matters: -1 is an empty slot, and the search for a fate partner stops at the
    // first one.
    void team(int a, int b, int c) {
        db()->setSelectRoleByIndex(0, a);
        db()->setSelectRoleByIndex(1, b);
        db()->setSelectRoleByIndex(2, c);
    }
};

TEST_F(RoleTables, LevelsAddTheirRowsAboveLevelOne) {
    struct Case {
        int level;
        int score, coin;
        float dash, magnet;
    };
    // The rows add up. Level 2 gives a score of 5 + 1 = 6 and a dash of 2.5 + 0.5 = 3.0; level 3
    // adds 10 and 1 to reach 16 and 4.0. Levels -1 to 1 keep the base values, and the largest int
    // must give the same result as level 3.
    const Case cases[] = {
        {-1, 5, 3, 2.5f, 4},           {0, 5, 3, 2.5f, 4},    {1, 5, 3, 2.5f, 4}, {2, 6, 5, 3.0f, 5},
        {3, 16, 25, 4.0f, 7},          {50, 16, 25, 4.0f, 7},  // no rows above 3
        {2147483647, 16, 25, 4.0f, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Index 0 is role 110001, the one runInfo reads by default.
        db()->setRoleLevelByID(0, c.level);
        RoleInfor info = runInfo();
        EXPECT_EQ(info.scoreBonusPct, c.score);
        EXPECT_EQ(info.coinBonusPct, c.coin);
        EXPECT_FLOAT_EQ(info.dashTime, c.dash);
        EXPECT_FLOAT_EQ(info.magnetTime, c.magnet);
    }
}

TEST_F(RoleTables, BuiltInRunParameters) {
    // Role 110001 would show 3 jumps because of skill 1, so the built-in values are read from a
    // role without skills.
    RoleInfor info = runInfo(110004);  // no skills
    EXPECT_EQ(info.maxJumps, 2);
    EXPECT_FLOAT_EQ(info.animInterval, 0.0018f);
    EXPECT_FLOAT_EQ(info.runSpeed, 11);
    EXPECT_FLOAT_EQ(info.jumpSpeed, 18);
    EXPECT_FLOAT_EQ(info.gravity, 1.0f);
    EXPECT_FLOAT_EQ(info.catchUpStep, 1.2f);
    // Built-in values are filled in even when the role is not in the table, while the table-based
    // bonuses stay 0.
    RoleInfor missing = runInfo(110002);  // no row at all
    EXPECT_EQ(missing.maxJumps, 2);
    EXPECT_EQ(missing.scoreBonusPct, 0);
    // The cast selects the overload; the call just has to return.
    db()->getRoleInforById(110001, static_cast<RoleInfor*>(nullptr));
}

TEST_F(RoleTables, FateActsWhileThePartnerIsInTheWalkedSlots) {
    struct Case {
        int a, b, c;
        bool fate;
    };
    // The partner of 110001 is 110002, and its fate is skill 3, which sets doubleScoreImage. The
    // last case has the role itself in the team without its partner, so nothing happens.
    const Case cases[] = {
        {110002, -1, -1, true},         {110003, -1, 110002, false},  // the walk stops at the empty second slot
        {110002, 110003, -1, true},                                   // the role itself need not be in the team
        {110001, 110003, 110002, true}, {110001, -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "," << c.b << "," << c.c);
        team(c.a, c.b, c.c);
        RoleInfor info = runInfo();
        EXPECT_EQ(info.doubleScoreImage, c.fate);
        EXPECT_EQ(info.maxJumps, 3);  // own skills act anyway
        EXPECT_TRUE(info.hasGlide);
        EXPECT_FLOAT_EQ(info.glideTime, 4);
    }
}

TEST_F(RoleTables, EachSkillKindSetsItsParameter) {
    struct Case {
        int skill;
        bool (*check)(const RoleInfor&);
    };
    // Each check looks at the field that its kind fills. Kinds with a value also compare it with
    // param1, or with the cooldown in the case of skill 9.
    const Case cases[] = {
        {1, [](const RoleInfor& i) { return i.maxJumps == 3; }},
        {2, [](const RoleInfor& i) { return i.hasGlide && i.glideTime == 4 && i.glideTimer == 0; }},
        {9, [](const RoleInfor& i) { return i.hasAutoShield && i.autoShieldCooldown == 12; }},
        {3, [](const RoleInfor& i) { return i.doubleScoreImage; }},
        {12, [](const RoleInfor& i) { return i.doubleFlyStar; }},
        {11, [](const RoleInfor& i) { return i.earlyBonus; }},
        {8, [](const RoleInfor& i) { return i.hasStartDash && i.startDashDistance == 300; }},
        {10, [](const RoleInfor& i) { return i.reviveFlyCount == 2; }},
        {6,
         [](const RoleInfor& i) {  // shown only in texts
             return i.maxJumps == 2 && !i.hasGlide && !i.hasAutoShield && !i.doubleScoreImage && !i.earlyBonus;
         }},
        {99, [](const RoleInfor& i) { return i.maxJumps == 2 && !i.hasGlide; }},  // no such row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // The row holds nothing but the three skill columns, so reading it also relies on absent
        // columns being accepted.
        std::string roles = R"({"110001":{"skill1":)" + std::to_string(c.skill) + R"(,"skill2":-1,"fate":-1}})";
        useWorld(roles, kSkills);
        EXPECT_TRUE(c.check(runInfo()));
    }
}

TEST_F(RoleTables, DisplayDataFormatsSkillTexts) {
    struct Case {
        int skill1, fate;
        const char* description;
        const char* fateText;
    };
    // Kind 8 is shown differently in the two texts: as skill1 its param1 of 300 appears whole, as
    // a fate it is divided by 100 to 3. Kind 6 is divided in both, so 250 becomes 2.
    const Case cases[] = {
        {6, 3, "技能2", "羁绊2"},                                 // 250 / 100; fate kind 4 shows param1
        {7, 12, "技能-2", "羁绊0"},                               // -250 / 100 drops toward zero; kind 5 with param1 0
        {8, 6, "技能300", "羁绊2"}, {1, 99, "技能%d", "羁绊%d"},  // kind 1 and a missing fate row format nothing
        {-1, 8, "技能%d", "羁绊3"},                               // fate kind 8 shows param1 / 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill1);
        std::string roles = R"({"110001":{"name_key":"n1","description_key":"d1","fate_description_key":"f1",
            "skill1":)" + std::to_string(c.skill1) +
                            R"(,"skill2":-1,"fate":)" + std::to_string(c.fate) +
                            R"(,"max_lv":10,"open":1,"initial_lv":1,"diamond":7,"price":9,"unlock":-1,"type":1}})";
        useWorld(roles, kSkills);
        RoleOtherInfo info;
        db()->getRoleInforById(110001, &info);
        EXPECT_EQ(info.name, "熊");
        EXPECT_EQ(info.description, c.description);
        EXPECT_EQ(info.fateText, c.fateText);
        EXPECT_EQ(info.maxLevel, 10);
        EXPECT_EQ(info.diamondPrice, 7);
        EXPECT_EQ(info.coinPrice, 9);
        EXPECT_EQ(info.tableType, 1);
    }
}

TEST_F(RoleTables, UnlockTextOnlyForLockedRoles) {
    // Index 3 is role 110004, whose unlock column points to rule 1. The 1000 in its text is that
    // rule's param1.
    db()->setRoleLevelByID(3, -1);
    RoleOtherInfo locked;
    db()->getRoleInforById(110004, &locked);
    EXPECT_EQ(locked.unlockText, "最高分1000解锁");
    EXPECT_EQ(locked.unlockId, 1);
    db()->setRoleLevelByID(3, 0);
    RoleOtherInfo open;
    // The preset text shows that the field is not written at all for an unlocked role; an empty
    // start value could not tell that from being cleared.
    open.unlockText = "kept";
    db()->getRoleInforById(110004, &open);
    EXPECT_EQ(open.unlockText, "kept");
}

TEST_F(RoleTables, UnlockKinds) {
    struct Case {
        int kind, n;
        // A plain function pointer, so the lambdas cannot capture n and have to repeat their
        // numbers.
        void (*arrange)(DBManager*, GlobalData*);
        bool holds;
    };
    // Rules hold once the value reaches param1: a distance of 500 satisfies 500 but not 501, and
    // 1000 coins satisfy 1000 but not 1001. Kind 7 counts roles of level 1 or higher, so a role at
    // level 0 does not help. Kind 8 is unknown and must fail even with n = 0, which any count
    // would reach.
    const Case cases[] = {
        {1, 3,
         [](DBManager* d, GlobalData*) {
             for (int i = 0; i < 3; ++i) d->setDailyBonusTime(i);
         },
         true},
        {1, 4,
         [](DBManager* d, GlobalData*) {
             for (int i = 0; i < 3; ++i) d->setDailyBonusTime(i);
         },
         false},
        {2, 500, [](DBManager*, GlobalData* g) { g->runDistance = 500; }, true},
        {2, 501, [](DBManager*, GlobalData* g) { g->runDistance = 500; }, false},
        {3, 100, [](DBManager* d, GlobalData*) { d->setHistoryScore(100); }, true},
        {4, 2, [](DBManager* d, GlobalData*) { d->setPetLockByIndex(0); }, false},
        {4, 2,
         [](DBManager* d, GlobalData*) {
             d->setPetLockByIndex(0);
             d->setPetLockByIndex(5);
         },
         true},
        {5, 1000, [](DBManager*, GlobalData*) {}, true},  // the fresh 1000 coins
        {5, 1001, [](DBManager*, GlobalData*) {}, false},
        {6, 30, [](DBManager*, GlobalData* g) { g->runSweets = 30; }, true},
        {7, 2, [](DBManager* d, GlobalData*) { d->setRoleLevelByID(4, 1); }, true},  // with role 110001
        {7, 2, [](DBManager* d, GlobalData*) { d->setRoleLevelByID(4, 0); }, false},
        {8, 0, [](DBManager*, GlobalData*) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " n " << c.n);
        // The rule has id 5 whatever its kind, so a mix-up of id and kind would show.
        useConfigs({{"UnLock.json",
                     R"({"5":{"unlockenum":)" + std::to_string(c.kind) + R"(,"param1":)" + std::to_string(c.n) + "}}"},
                    {"RoleNatureTable.json", kRoles}});
        // Each case needs a fresh profile, because login days, pets, scores and levels of the case
        // before would count too. The tables are installed first since the starting role levels
        // are read from them.
        ASSERT_FALSE(restart());
        // Run values such as the distance are held in GlobalData and not in the profile, so they
        // are reset separately, before arrange sets its own.
        state()->resetAll();
        c.arrange(db(), state());
        EXPECT_EQ(db()->isUnLockRoleByID(5), c.holds);
        EXPECT_FALSE(db()->isUnLockRoleByID(6));  // no such rule
    }
}

TEST_F(RoleTables, CheckUnlockMovesLockedRolesToTheirLevel) {
    ASSERT_FALSE(restart());      // fresh levels from this world: 110001 open, the others locked
    db()->setHistoryScore(1000);  // rule 1 holds
    db()->setPetLockByIndex(0);
    db()->setPetLockByIndex(1);  // rule 2 holds
    // The calls above may have sent events; the check below is about checkUnLockRole alone.
    bridge().events.clear();
    int levels[9];
    db()->checkUnLockRole();
    for (int i = 0; i < 9; ++i) db()->getRoleLevelByID(i, levels[i]);
    EXPECT_EQ(levels[3], 0);  // price 500: must still be bought
    EXPECT_EQ(levels[4], 1);  // price 0: its initial level
    EXPECT_EQ(levels[0], 1);
    EXPECT_EQ(levels[1], -1);  // no row
    // Index 3 went from -1 to 0, a step that setRoleLevelByID reports as role4_unlock;
    // checkUnLockRole must make it silently.
    EXPECT_TRUE(bridge().events.empty());

    db()->setRoleLevelByID(3, 0);
    // The rule still holds, so a second check could wrongly move the role again.
    db()->setHistoryScore(5000);
    db()->checkUnLockRole();
    int level = -9;
    db()->getRoleLevelByID(3, level);
    EXPECT_EQ(level, 0);  // already unlocked: untouched
}

TEST_F(RoleTables, LevelUpRows) {
    LevelData data;
    // Type 1 reads commonUpdateTable.json, and the row is the one for the level being reached,
    // here 3.
    db()->getRoleLevelUpData(1, 3, &data);
    EXPECT_EQ(data.addScore, 10);
    EXPECT_EQ(data.price, 300);
    EXPECT_EQ(data.diamond, 4);
    EXPECT_FLOAT_EQ(data.giantTime, 0.5f);
    // Types outside 1 to 3 must leave the structure as it was. The preset 77 and 1.5 differ from
    // row 2 and from zero, so both filling and clearing would be noticed.
    for (int type : {0, 4, -1}) {
        SCOPED_TRACE(type);
        LevelData untouched;
        untouched.addScore = 77;
        untouched.magnetTime = 1.5f;
        db()->getRoleLevelUpData(type, 2, &untouched);
        EXPECT_EQ(untouched.addScore, 77);
        EXPECT_FLOAT_EQ(untouched.magnetTime, 1.5f);
    }
    testing::internal::CaptureStderr();
    db()->getRoleLevelUpData(2, 2, &data);  // this world has no score table
    EXPECT_NE(testing::internal::GetCapturedStderr().find("update's json is not exist"), std::string::npos);
}

TEST_F(RoleTables, MissingTablesAreLoggedWithTheirReadersLines) {
    // Replaces the tables with an empty set, so the readers below find none of them.
    useConfigs({});
    testing::internal::CaptureStderr();
    RoleInfor run;
    db()->getRoleInforById(110001, &run);
    RoleOtherInfo other;
    db()->getRoleInforById(110001, &other);
    db()->checkUnLockRole();
    std::string logged = testing::internal::GetCapturedStderr();
    // The double blanks between the names belong to the logged text and have to match exactly.
    EXPECT_NE(logged.find("skillTable.json  RoleNatureTable.json is not exist"), std::string::npos);
    EXPECT_NE(logged.find("skillTable.json  RoleNatureTable.json  UnLock.json is not exist"), std::string::npos);
    EXPECT_NE(logged.find("RoleNatureTable.json is not exist"), std::string::npos);
    // Without any table the built-in run values are still set.
    EXPECT_EQ(run.maxJumps, 2);
}

TEST_F(RoleTables, EveryRoleHasItsFatePartner) {
    // Builds nine roles whose sole effect is fate skill 3, so doubleScoreImage can only come from
    // the fate. The comma goes before each entry except the first.
    std::string roles = "{";
    for (int id = 110001; id <= 110009; ++id)
        roles += (id > 110001 ? ",\"" : "\"") + std::to_string(id) + R"(":{"skill1":-1,"skill2":-1,"fate":3})";
    useWorld(roles + "}", kSkills);
    struct Case {
        int role, partner;
    };
    // Partnership is directed and mostly not mutual: 110001, 110002 and 110003 form a ring, as do
    // 110006, 110008, 110009 and 110007, while 110004 and 110005 point at each other.
    const Case cases[] = {{110001, 110002}, {110002, 110003}, {110003, 110001}, {110004, 110005}, {110005, 110004},
                          {110006, 110008}, {110007, 110006}, {110008, 110009}, {110009, 110007}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        team(c.partner, -1, -1);
        EXPECT_TRUE(runInfo(c.role).doubleScoreImage);
        // Tries the eight remaining ids, the role itself included, so a role must not count as its
        // own partner.
        for (int other = 110001; other <= 110009; ++other) {
            if (other == c.partner) continue;
            team(other, -1, -1);
            EXPECT_FALSE(runInfo(c.role).doubleScoreImage) << other;
        }
    }
}

}  // namespace
