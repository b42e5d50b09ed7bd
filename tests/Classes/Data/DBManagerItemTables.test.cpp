/*
 * Checks how DBManager looks up items, props, shop rows, gift packages, boss prizes, draws and
 * login bonuses, on the packaged tables and on small ones that useConfigs puts in their place.
 * Records and numbers are often preset to odd values such as 7 or -3, so that a lookup that finds
 * nothing can be seen to leave them alone. The item table and the boss prizes are loaded by init,
 * so a test that swaps them calls init again; the other swapped tables are picked up by the next
 * lookup.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ServicesFixture.h"

namespace {

using ItemTables = ServicesFixture;

// A free function has no fixture to ask, so it goes through the singleton. An unknown key gives an
// empty string, because the lookup leaves out as it was.
std::string text(const char* key) {
    std::string out;
    DBManager::getInstance()->getLanguageByKey(key, out);
    return out;
}

TEST_F(ItemTables, ItemLookupsReadTheCachedTable) {
    struct Case {
        int id;
        int integral, flyDistance;
        const char* nameKey;
    };
    const Case cases[] = {
        {160005, 10, 0, "goldcoin_1"},      {160006, 5, 0, "silvercoin_1"},    {160007, 50, 0, "flystar_1"},
        {160027, 0, 1500, "startsprint_2"}, {160029, 0, 700, "deathsprint_2"}, {160031, 80, 0, "groundmonster_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PropsItemConfig item;
        db()->getPropsItemConfigByID(c.id, &item);
        EXPECT_EQ(item.integral, c.integral);
        EXPECT_EQ(item.flyDistance, c.flyDistance);
        EXPECT_EQ(item.nameKey, c.nameKey);
        // The description key has to lead to a real entry in the language table, as text gives an
        // empty string for a key it cannot find.
        EXPECT_FALSE(text(item.descriptionKey.c_str()).empty());
    }
    PropsItemConfig untouched;
    untouched.integral = 7;
    db()->getPropsItemConfigByID(999999, &untouched);
    EXPECT_EQ(untouched.integral, 7);
    // A null record must be accepted. There is nothing to compare; returning is the whole check.
    db()->getPropsItemConfigByID(160005, nullptr);

    // The text is kept from start-up: a table that goes away later is still answered.
    useConfigs({});
    PropsItemConfig cached;
    db()->getPropsItemConfigByID(160005, &cached);
    EXPECT_EQ(cached.integral, 10);
}

TEST_F(ItemTables, MissingItemTableIsLoggedOnceAndFindsNothing) {
    useConfigs({});
    testing::internal::CaptureStderr();
    // Without this second init the item text kept from start-up would still answer, and the
    // missing file would go unnoticed.
    db()->init();
    PropsItemConfig item;
    item.integral = 3;
    db()->getPropsItemConfigByID(160005, &item);
    std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("propsItems.json is not exist"), std::string::npos);
    EXPECT_EQ(item.integral, 3);
}

TEST_F(ItemTables, PropRowsFormatOnlyTheDashProps) {
    struct Case {
        int row, item;
        std::string description;
    };
    const Case cases[] = {
        {1, 160023, text("relive_des_1")}, {2, 160026, "开局直接冲刺到400米"}, {3, 160027, "开局直接冲刺到1500米"},
        {4, 160018, text("shield_des_1")}, {6, 160029, "倒下后继续冲刺700米"},
    };
    // Row 3 names item 160027, whose flyDistance of 1500 turns up in its description, and row 6
    // does the same with the 700 of item 160029. The revive and shield rows must show their
    // language text unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        PropsConfig config;
        db()->getPropsConfigByIndex(c.row, &config);
        EXPECT_EQ(config.item, c.item);
        EXPECT_EQ(config.description, c.description);
        // A row may be priced in coins or in diamonds, so only the sum has to be above 0.
        EXPECT_GT(config.price + config.diamond, 0);
    }
    useConfigs({{"propsConfig.json", R"({"1":{"item":160018,"price":5}})"},
                {"languageTable.json", R"({"shield_des_1":{"cn":"护盾%d"}})"}});
    // Drops the item table kept from before. With it, item 160018 would still lead to shield_des_1
    // and the description would not be empty.
    db()->init();
    PropsConfig shield;
    db()->getPropsConfigByIndex(1, &shield);
    EXPECT_EQ(shield.description, "");  // no item table in this folder: no description key
}

TEST_F(ItemTables, ShopRowsAnswerOnlyInsideTheTable) {
    int count = -1;
    ShopPrice price;
    ASSERT_TRUE(db()->getLifeInShop(0, count, price));
    EXPECT_GT(count, 0);
    EXPECT_GT(price.get, 0);
    EXPECT_GT(price.diamond, 0);
    // Rows count from 0, so count itself is the first index past the end.
    for (int index : {count, -1, 1000}) {
        SCOPED_TRACE(index);
        ShopPrice untouched{1, 2, 3};
        // A refused index must leave the price alone but still report the number of rows, which is
        // why reported starts at -1.
        int reported = -1;
        EXPECT_FALSE(db()->getLifeInShop(index, reported, untouched));
        EXPECT_EQ(reported, count);
        EXPECT_EQ(untouched.get, 1);
    }
    ASSERT_TRUE(db()->getCoinInShop(1, count, price));
    EXPECT_EQ(price.get, 5000);
    EXPECT_EQ(price.give, 500);
    ShopPrice diamonds{0, 0, -5};
    ASSERT_TRUE(db()->getDiamondInShop(5, count, diamonds));
    EXPECT_EQ(count, 6);
    EXPECT_EQ(diamonds.get + diamonds.give, 620);
    EXPECT_EQ(diamonds.diamond, -5);  // diamond rows have no diamond cost

    useConfigs({{"life.json", R"({"entities":[]})"}});
    // An empty table and a missing one both answer false with a count of 0; for the missing one
    // the log is checked as well.
    EXPECT_FALSE(db()->getLifeInShop(0, count, price));
    EXPECT_EQ(count, 0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(db()->getCoinInShop(0, count, price));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("coin.json is not exist"), std::string::npos);
    EXPECT_EQ(count, 0);
}

TEST_F(ItemTables, DiamondPayIdPicksTheFirstRowThatCovers) {
    struct Case {
        int need, position, amount;
    };
    // Rows cover 10, 33, 68, 140, 300, 620 diamonds.
    const Case cases[] = {{0, 0, 10}, {10, 0, 10}, {11, 1, 33}, {300, 4, 300}, {620, 5, 620}, {621, 5, -7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.need);
        // The -7 shows whether a row filled the amount. A need of 11 passes the 10 of row 0 and
        // takes row 1, while 300 is met exactly by row 4. For 621 no row is enough: the last
        // position comes back, but the amount stays -7.
        int amount = -7;
        EXPECT_EQ(db()->getDiamondPayID(c.need, amount), c.position);
        EXPECT_EQ(amount, c.amount);
    }
    int amount = -7, price = -1;
    // This overload also gives the price: 50 is more than 33, so the row of 68 at position 2
    // answers.
    EXPECT_EQ(db()->getDiamondPayID(50, amount, price), 2);
    EXPECT_EQ(price, 30);
    useConfigs({{"diamond.json", R"({"entities":[]})"}});
    // With no rows there is no last position to fall back on, so the answer is -1.
    EXPECT_EQ(db()->getDiamondPayID(1, amount), -1);
}

TEST_F(ItemTables, GiftPackagesFillTheirDescriptions) {
    GiftPackagePrice first;
    db()->getGiftPackageByID(250001, first);
    EXPECT_EQ(first.items[0], 110005);
    EXPECT_EQ(first.once, 1);
    EXPECT_EQ(first.description, "立即获得角色乌龟，另送5000金币和3个超级开局冲刺");
    EXPECT_EQ(first.name, "乌龟礼包");

    useConfigs({{"giftPackageTable.json",
                 R"({"250003":{"item1":1,"item2":2,"item3":3,"number1":11,"number2":22,"number3":33,
                     "description_key":"d","once":0},
                     "250002":{"number1":11,"number2":22,"number3":33,"description_key":"d"}})"},
                {"languageTable.json", R"({"d":{"cn":"%d/%d/%d"}})"}});
    GiftPackagePrice third, second;
    db()->getGiftPackageByID(250003, third);
    EXPECT_EQ(third.description, "11/22/33");
    // Package 250002 fills its text from number2 onwards: 22 and 33 go in and the third %d stays
    // as it is. Package 250003 above uses the three numbers from number1 on.
    db()->getGiftPackageByID(250002, second);
    EXPECT_EQ(second.description, "22/33/%d");
    GiftPackagePrice missing;
    missing.name = "kept";
    // An id without a row leaves the record as it was, name included.
    db()->getGiftPackageByID(250009, missing);
    EXPECT_EQ(missing.name, "kept");
}

TEST_F(ItemTables, LandPackageIsTheLastEntity) {
    useConfigs({{"payforland.json", R"({"entities":[
        {"entity":{"item1":1,"number1":1}},
        {"entity":{"item1":2,"number1":2,"item7":7,"number7":70}},
        {"entity":{"item1":3,"number1":3}}]})"}});
    LandPackage land;
    // The id 1 does not pick the first entity. The entities are written over one another in order,
    // so item1 goes from 1 to 2 to 3.
    db()->getLandPackageByID(1, land);
    EXPECT_EQ(land.items[0], 3);
    EXPECT_EQ(land.numbers[0], 3);
    EXPECT_EQ(land.items[6], 7);  // a later entity without the pair leaves it
    EXPECT_EQ(land.numbers[6], 70);
}

TEST_F(ItemTables, BossPrizesMapItemsToObjectKinds) {
    useConfigs({{"bossDeadGift.json", R"({"entities":[
        {"entity":{"item":160005,"odds":40,"number":10}},
        {"entity":{"item":160006,"odds":5,"number":1}},
        {"entity":{"item":160007,"odds":1,"number":2}},
        {"entity":{"item":160009}}, {"entity":{"item":160011}}, {"entity":{"item":160012}},
        {"entity":{"item":160013}}, {"entity":{"item":160023}}]})"}});
    // The prizes are read into the shared state during init, not at a lookup.
    db()->init();
    const auto& gifts = state()->bossDeadGifts;
    // Seven items are turned into object kinds, such as 160005 into 11. Item 160006 has no mapping
    // here and keeps its own id as the type.
    const int expected[] = {11, 160006, 22, 27, 29, 30, 31, 36};
    // Must stop the test on a different size, since the loop indexes expected by the length of
    // gifts.
    ASSERT_EQ(gifts.size(), 8u);
    for (size_t i = 0; i < gifts.size(); ++i) EXPECT_EQ(gifts[i].type, expected[i]) << i;
    EXPECT_EQ(gifts[0].odds, 40);
    EXPECT_EQ(gifts[0].number, 10);

    // Entities that form an object instead of an array count as no prizes, and the eight from the
    // load before must be gone.
    useConfigs({{"bossDeadGift.json", R"({"entities":{}})"}});
    db()->init();
    EXPECT_TRUE(state()->bossDeadGifts.empty());
}

TEST_F(ItemTables, DrawAndLoginTables) {
    int covered = 0;
    int tutorialPrize = 0;  // the item of the row holding the tutorial's roll
    for (int i = 1; i <= 23; ++i) {
        GiftData gift;
        db()->getDrawGiftByIndex(i, gift);
        SCOPED_TRACE(i);
        // The first row has to start at 1 and each later one right after the upper end before it,
        // so a gap or an overlap fails at the row where it occurs.
        EXPECT_EQ(gift.lower, covered + 1);  // rolls 1..250 (the reel's) are covered once each
        EXPECT_GE(gift.upper, gift.lower);
        EXPECT_GT(gift.number, 0);
        // The ranges do not overlap, so one row at most can hold 218. If none did, tutorialPrize
        // would stay 0 and fail the check below.
        if (gift.lower <= 218 && 218 <= gift.upper) tutorialPrize = gift.item;
        covered = gift.upper;
    }
    EXPECT_EQ(covered, 250);
    EXPECT_TRUE(tutorialPrize >= 140001 && tutorialPrize <= 140009) << "the tutorial promises a new partner";
    for (int day = 1; day <= 7; ++day) {
        int item = 0, number = 0;
        db()->getDailyBonusByID(day, item, number);
        EXPECT_NE(item, 0) << day;
        EXPECT_GT(number, 0) << day;
    }
    int item = -3, number = -3;
    // The table ends at day 7; day 8 must leave both numbers alone.
    db()->getDailyBonusByID(8, item, number);
    EXPECT_EQ(item, -3);
    useConfigs({});
    testing::internal::CaptureStderr();
    db()->getDailyBonusByID(1, item, number);
    GiftData gift;
    db()->getDrawGiftByIndex(1, gift);
    std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("DailyBonus.json is not exist"), std::string::npos);
    EXPECT_NE(logged.find("DrawGiftTabel.json is not exist"), std::string::npos);
    EXPECT_EQ(item, -3);
}

TEST_F(ItemTables, MalformedTableIsLoggedWithItsReaderLine) {
    useConfigs({{"propsConfig.json", "{\"1\": {"}, {"life.json", "[1,"}});
    testing::internal::CaptureStderr();
    PropsConfig config;
    config.item = 5;
    db()->getPropsConfigByIndex(1, &config);
    // Starts at 9 to show that the shop lookup sets the count to 0 even when its table cannot be
    // parsed, whereas the prop lookup leaves its record untouched.
    int count = 9;
    ShopPrice price;
    EXPECT_FALSE(db()->getLifeInShop(0, count, price));
    std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("propsConfig.json Error: "), std::string::npos);
    // The shop reader words its parse message differently from the prop reader, so the two are
    // looked for separately.
    EXPECT_NE(logged.find("GetParseErrorskill "), std::string::npos);
    EXPECT_EQ(config.item, 5);
    EXPECT_EQ(count, 0);
}

}  // namespace
