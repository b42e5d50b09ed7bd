// The packaged tables are complete: every row the game asks for exists and every
// text key they or the screens name has its Chinese text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/ConfigTable.h"
#include "tests/support/ServicesFixture.h"

namespace {

class PackagedTables : public ServicesFixture {
protected:
    // The text starts as a marker that no real text equals. A lookup that leaves its output
    // untouched is thus told apart from one that found something, and an empty text is refused
    // too.
    bool hasText(const std::string& key) {
        std::string text = "\x01";
        db()->getLanguageByKey(key, text);
        return text != "\x01" && !text.empty();
    }
    /// Every string value under `keys` of every row of a keyed table resolves.
    void expectTextsOf(const char* file, std::initializer_list<const char*> keys) {
        ConfigTable table = ConfigTable::load(file, "%s");
        // Stops before the root is used when the table did not load. An ASSERT leaves only this
        // helper; the calling test goes on with its next table.
        ASSERT_TRUE(table.isPresent()) << file;
        const rapidjson::Value* root = table.root();
        // The table is one object whose member names are the row ids, which is why the failure
        // message prints the name.
        for (auto it = root->MemberBegin(); it != root->MemberEnd(); ++it)
            for (const char* key : keys) {
                std::string textKey = ConfigTable::stringOrEmpty(&it->value, key);
                EXPECT_TRUE(hasText(textKey)) << file << " " << it->name.GetString() << " " << key << " = " << textKey;
            }
    }
};

TEST_F(PackagedTables, TextKeysOfTheTablesResolve) {
    expectTextsOf("propsItems.json", {"name_key", "description_key"});
    expectTextsOf("RoleNatureTable.json", {"name_key", "description_key", "fate_description_key"});
    expectTextsOf("PetNatureTable.json", {"name_key", "description_key"});
    expectTextsOf("UnLock.json", {"description_key"});
    expectTextsOf("giftPackageTable.json", {"package_key", "description_key", "slogan1_key", "slogan2_key"});
    expectTextsOf("dailyTaskTable.json", {"key"});
}

TEST_F(PackagedTables, TextKeysOfTheScreensResolve) {
    // Keys that are named directly here and not read from a table. A key newly used by a screen
    // has to be added to this list to be covered.
    std::vector<std::string> keys = {
        "all_charge_1",
        "button_reversal_1",
        "buy_1",
        "click_1",
        "companion_1",
        "confirm_1",
        "continue_1",
        "daily_1",
        "deathsprint_2",
        "detailed_1",
        "diamond_1",
        "draw_1",
        "expend_1",
        "game_distance_1",
        "game_distanceunit_1",
        "game_goal_1",
        "game_goalunit_1",
        "giant_time_1",
        "gold_1",
        "have_bought_1",
        "have_received_1",
        "hidden_button_1",
        "high_score_1",
        "high_score_2",
        "info_2",
        "integral_add_1",
        "levelup_1",
        "lollipop_1",
        "lottery_1",
        "magnet_time_1",
        "mailmessage_1",
        "mailmessage_2",
        "maxlevel_1",
        "maxmember_1",
        "message_1",
        "message_2",
        "message_3",
        "money_1",
        "money_add_1",
        "more_packages_1",
        "more_pets_1",
        "more_roles_1",
        "music_1",
        "nomember_1",
        "package_4",
        "pet_1",
        "pet_extract_1",
        "pet_info_1",
        "props_1",
        "quest_description_1",
        "quest_reward_1",
        "rank_1",
        "receive_1",
        "return_1",
        "role_1",
        "role_monkey_1",
        "role_squirrel_1",
        "schedule_1",
        "sec_1",
        "secede_1",
        "settings_1",
        "shield_1",
        "shop_1",
        "sound_1",
        "sprint_time_1",
        "startsprint_2",
        "team_add_1",
        "trigger_1",
        "selectRole",
        "startGame",
    };
    // The numbered texts must have no gaps: newbie_text_1 to newbie_text_35, then unlock_txt_1 to
    // unlock_txt_8.
    for (int i = 1; i <= 35; ++i) keys.push_back("newbie_text_" + std::to_string(i));
    for (int i = 1; i <= 8; ++i) keys.push_back("unlock_txt_" + std::to_string(i));
    for (const std::string& key : keys) EXPECT_TRUE(hasText(key)) << key;
    // The same string is both key and output. If the lookup left it untouched it would still read
    // daily_1, which has no %d, and the check below would fail.
    std::string day = "daily_1";
    db()->getLanguageByKey(day, day);
    EXPECT_NE(day.find("%d"), std::string::npos);  // used as a format with the day number
}

TEST_F(PackagedTables, EveryRowTheGameAsksForExists) {
    for (int id = 110001; id <= 110009; ++id) {
        SCOPED_TRACE(id);
        // Made anew for each id, so that a missing row cannot pass with the values of the role
        // before it.
        RoleOtherInfo role;
        db()->getRoleInforById(id, &role);
        EXPECT_FALSE(role.name.empty());
        EXPECT_GE(role.maxLevel, 2);
        EXPECT_GE(role.tableType, 1);
        EXPECT_LE(role.tableType, 3);
        // The texts must arrive with their numbers already filled in; a remaining %d would be
        // shown to the player as it is.
        EXPECT_EQ(role.description.find("%d"), std::string::npos);
        EXPECT_EQ(role.fateText.find("%d"), std::string::npos);
        // Starts at 2 because the rows are looked up by the level that is reached, and every role
        // must have at least that one.
        for (int level = 2; level <= role.maxLevel; ++level) {
            LevelData data;
            // Preset to a price that fails the check, so a lookup that finds no row and writes
            // nothing is noticed.
            data.price = -1;
            db()->getRoleLevelUpData(role.tableType, level, &data);
            EXPECT_GT(data.price, 0) << level;
        }
        // Role 110001 is the only one allowed to have no diamond price.
        if (id != 110001) {
            EXPECT_GT(role.diamondPrice, 0);
        }
    }
    for (int row = 1; row <= 6; ++row) {
        PropsConfig config;
        db()->getPropsConfigByIndex(row, &config);
        EXPECT_NE(config.item, 0) << row;
        EXPECT_FALSE(config.description.empty()) << row;
        // Looks for any percent sign, not just %d, so a literal percentage in these descriptions
        // would fail as well.
        EXPECT_EQ(config.description.find('%'), std::string::npos) << row;
    }
    for (int package = 250001; package <= 250003; ++package) {
        GiftPackagePrice price;
        db()->getGiftPackageByID(package, price);
        EXPECT_EQ(price.description.find('%'), std::string::npos) << package;
    }
    for (int n = 1; n <= 32; ++n) {
        TaskData task;
        // Ids run without a gap from 230001 to 230032.
        db()->getTaskDataByID(230000 + n, &task);
        EXPECT_GE(task.type, 1) << n;
        EXPECT_LE(task.type, 8) << n;
        EXPECT_GT(task.target, 0) << n;
        EXPECT_TRUE(task.mode == 1 || task.mode == 2) << n;
        // The sum is tested because a task may pay in coins or in diamonds, but it must pay
        // something.
        EXPECT_GT(task.coin + task.diamond, 0) << n;
    }
    int count = 0;
    ShopPrice price;
    // Asks for the first row, but the check is on the number of rows that comes back with it. That
    // number ties the table to the purchase codes, so adding or removing a row shifts the valid
    // range.
    db()->getDiamondInShop(0, count, price);
    EXPECT_EQ(count, 6);  // offers 6..11
    LandPackage land;
    db()->getLandPackageByID(1, land);
    EXPECT_NE(land.items[0], 0);
}

}  // namespace
