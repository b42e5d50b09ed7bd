/*
 * Turns an item id into a balance or prop change, trying coins, diamonds and then the prop
 * indexes; saving is left to the caller.
 */
#include "Data/ItemGrant.h"

#include "Data/DBManager.h"
#include "Data/Wallet.h"

int ItemGrant::propIndexOf(int itemId) {
    switch (itemId) {
        case kRevive:
            return 0;
        case 160026:
            return 1;  // start dash 400 m
        case 160027:
            return 2;  // start dash 1500 m
        case 160018:
            return 3;  // shield
        case 160028:
            return 4;  // death dash 200 m
        case 160029:
            return 5;  // death dash 700 m
        default:
            return -1;
    }
}

bool ItemGrant::grant(DBManager& db, int itemId, int number) {
    if (itemId == kCoins) {
        Wallet::grant(Currency::Coins, number);
    } else if (itemId == kDiamonds) {
        Wallet::grant(Currency::Diamonds, number);
    } else if (int prop = propIndexOf(itemId); prop >= 0) {
        // Index 0 is the revive, so the test above must accept 0 and reject only negative values.
        db.setPropNumByIndex(prop, number);
    } else {
        return false;
    }
    return true;
}
