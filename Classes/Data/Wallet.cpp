/*
 * Reads and changes the three balances through DBManager, which takes signed amounts for all of
 * them in one call. charge compares before it debits, so a refused price leaves the balances as
 * they were.
 */
#include "Data/Wallet.h"

#include "Data/DBManager.h"
#include "Data/EnergyRule.h"
#include "Services/GameClock.h"

namespace {

/// Adds a signed amount to the one balance of `currency`.
void add(Currency currency, int amount) {
    DBManager::getInstance()->setMoney(currency == Currency::Sweets ? amount : 0,
                                       currency == Currency::Coins ? amount : 0,
                                       currency == Currency::Diamonds ? amount : 0);
}

}  // namespace

int Wallet::balance(Currency currency) {
    int sweets = 0, coins = 0, diamonds = 0;
    DBManager::getInstance()->getMoney(sweets, coins, diamonds);
    switch (currency) {
        case Currency::Sweets:
            return sweets;
        case Currency::Coins:
            return coins;
        case Currency::Diamonds:
            return diamonds;
    }
    return 0;
}

Wallet::Charge Wallet::charge(const Price& price) {
    Charge answer;
    answer.price = price;
    if (price.amount <= 0) {
        answer.paid = true;
        return answer;
    }
    const int had = balance(price.currency);
    if (had < price.amount) {
        // A price of 50 against a balance of 30 gives a shortBy of 20.
        answer.shortBy = price.amount - had;
        return answer;
    }
    add(price.currency, -price.amount);
    answer.paid = true;
    // The time base moves only when this charge crosses from the cap or above to below it. A sweet
    // spent when already below leaves the running period alone.
    if (price.currency == Currency::Sweets && had >= EnergyRule::kCap && had - price.amount < EnergyRule::kCap)
        DBManager::getInstance()->setSweetTime(GameClock::now());
    return answer;
}

void Wallet::grant(Currency currency, int amount) {
    if (amount > 0) add(currency, amount);
}
