// What granting an item id adds to the profile.
#include "Data/ItemGrant.h"

#include <gtest/gtest.h>

#include "tests/support/ServicesFixture.h"

namespace {

class ItemGrantTest : public ServicesFixture {};

TEST_F(ItemGrantTest, EachItemAddsToItsBalanceOrProp) {
    // coins, diamonds and prop give the expected effect of granting 7 of the item. An item with
    // zeros and -1 must change nothing and be refused.
    struct Case {
        int item;
        int coins, diamonds;
        int prop;  // prop index that grows, -1 none
    };
    const Case cases[] = {
        {160002, 7, 0, -1}, {160003, 0, 7, -1}, {160023, 0, 0, 0}, {160026, 0, 0, 1},  {160027, 0, 0, 2},
        {160018, 0, 0, 3},  {160028, 0, 0, 4},  {160029, 0, 0, 5}, {140001, 0, 0, -1}, {0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        int sweets0, coins0, diamonds0, props0[DBManager::kPropCount];
        // Grants add up over the cases, so each case compares against balances read just before
        // it.
        db()->getMoney(sweets0, coins0, diamonds0);
        for (int i = 0; i < DBManager::kPropCount; ++i) db()->getPropNumByIndex(i, props0[i]);

        const bool granted = ItemGrant::grant(*db(), c.item, 7);
        // The prop test is >= 0 because 0 is a real prop index: item 160023 has no coins or
        // diamonds, yet its grant must succeed.
        EXPECT_EQ(granted, c.coins + c.diamonds > 0 || c.prop >= 0);
        EXPECT_EQ(ItemGrant::propIndexOf(c.item), c.prop);
        int sweets, coins, diamonds;
        db()->getMoney(sweets, coins, diamonds);
        EXPECT_EQ(sweets, sweets0);
        EXPECT_EQ(coins, coins0 + c.coins);
        EXPECT_EQ(diamonds, diamonds0 + c.diamonds);
        for (int i = 0; i < DBManager::kPropCount; ++i) {
            int count = 0;
            db()->getPropNumByIndex(i, count);
            // Looks at all the props, so an amount that landed on the wrong one is caught as well.
            EXPECT_EQ(count, props0[i] + (i == c.prop ? 7 : 0)) << "prop " << i;
        }
    }
}

}  // namespace
