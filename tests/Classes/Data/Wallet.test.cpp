// The wallet: charges in each currency, what they answer when the balance falls short,
// grants that stop at the limit, and the energy base a charge of sweets restarts.
#include "Data/Wallet.h"

#include <gtest/gtest.h>

#include <string>

#include "Data/EnergyRule.h"
#include "tests/support/ServicesFixture.h"

namespace {

// Tests set exact balances on a stopped clock, so a restarted energy base can be compared with one
// known second.
class WalletTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        GameClock::setSource([] { return kNow; });
    }
    static void setBalances(int sweets, int coins, int diamonds) {
        int s = 0, c = 0, d = 0;
        db()->getMoney(s, c, d);
        // setMoney adds its arguments to the balances, so the difference is passed: going from 10
        // sweets to 0 takes -10.
        db()->setMoney(sweets - s, coins - c, diamonds - d);
    }
    static long long sweetTime() {
        long long t = 0;
        db()->getSweetTime(t);
        return t;
    }
    static constexpr long long kNow = 1'750'000'000;
};

TEST_F(WalletTest, AChargeTakesThePriceWhenTheBalanceCoversItAndSaysWhatIsShortOtherwise) {
    struct Case {
        const char* what;
        Price price;
        bool paid;
        int shortBy;
        int sweets, coins, diamonds;  // afterwards, from 10, 200, 30
    };
    // shortBy is the price minus the balance, so 1000 diamonds against 30 are 970 short. A refused
    // charge leaves all three balances as they were. A price of 0 or below counts as paid and
    // moves nothing.
    const Case cases[] = {
        {"sweets, exact", Price::sweets(10), true, 0, 0, 200, 30},
        {"sweets, one short", Price::sweets(11), false, 1, 10, 200, 30},
        {"coins, plenty", Price::coins(150), true, 0, 10, 50, 30},
        {"coins, exact", Price::coins(200), true, 0, 10, 0, 30},
        {"coins, one short", Price::coins(201), false, 1, 10, 200, 30},
        {"diamonds, exact", Price::diamonds(30), true, 0, 10, 200, 0},
        {"diamonds, one short", Price::diamonds(31), false, 1, 10, 200, 30},
        {"diamonds, far short", Price::diamonds(1000), false, 970, 10, 200, 30},
        {"free", Price::coins(0), true, 0, 10, 200, 30},
        {"a price below 0 takes nothing", Price::diamonds(-5), true, 0, 10, 200, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Balances are set again for each case, since a paid charge has changed them.
        setBalances(10, 200, 30);
        const Wallet::Charge answer = Wallet::charge(c.price);
        EXPECT_EQ(answer.paid, c.paid);
        EXPECT_EQ(answer.shortBy, c.shortBy);
        // The answer carries the price that was asked, also when the charge was refused.
        EXPECT_EQ(answer.price.currency, c.price.currency);
        EXPECT_EQ(answer.price.amount, c.price.amount);
        EXPECT_EQ(Wallet::balance(Currency::Sweets), c.sweets);
        EXPECT_EQ(Wallet::balance(Currency::Coins), c.coins);
        EXPECT_EQ(Wallet::balance(Currency::Diamonds), c.diamonds);
    }
}

TEST_F(WalletTest, BalancesStopAtTheLimitAndAtZeroAndNeverWrap) {
    struct Case {
        const char* what;
        int start;
        int grant;
        int after;
    };
    // A grant that would pass the limit is cut to what still fits: from kLimit - 10, only 10 of
    // the 500 arrive. The case at the limit adds the largest int, so a plain int sum would
    // overflow.
    const Case cases[] = {
        {"an ordinary grant", 1000, 500, 1500},
        {"up to the limit exactly", Wallet::kLimit - 500, 500, Wallet::kLimit},
        {"beyond the limit", Wallet::kLimit - 10, 500, Wallet::kLimit},
        {"at the limit", Wallet::kLimit, 2147483647, Wallet::kLimit},
        {"nothing granted", 10, 0, 10},
        {"a grant below 0 takes nothing", 10, -5, 10},
    };
    for (Currency currency : {Currency::Sweets, Currency::Coins, Currency::Diamonds}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what + std::string(", currency ") + std::to_string(static_cast<int>(currency)));
            setBalances(c.start, c.start, c.start);
            Wallet::grant(currency, c.grant);
            EXPECT_EQ(Wallet::balance(currency), c.after);
        }
    }
    // The profile's own addition keeps the same range, whoever calls it.
    setBalances(0, Wallet::kLimit, 5);
    // The extremes are added to 0 sweets, a full coin balance and 5 diamonds. The first two stop
    // at the limit, and the diamonds stop at 0 and don't go negative.
    db()->setMoney(2147483647, 2147483647, -2147483647 - 1);
    EXPECT_EQ(Wallet::balance(Currency::Sweets), Wallet::kLimit);
    EXPECT_EQ(Wallet::balance(Currency::Coins), Wallet::kLimit);
    EXPECT_EQ(Wallet::balance(Currency::Diamonds), 0);
}

TEST_F(WalletTest, SweetsTakenBelowTheCapRestartTheEnergyBase) {
    struct Case {
        const char* what;
        int sweets;
        int spent;
        bool restarts;
    };
    // The base restarts only when a charge takes the stock from the cap or above to below it. kCap
    // + 1 less 3 is kCap - 2, so it restarts, while kCap + 2 less 1 is still above the cap. Below
    // the cap the base is already running, and a restart would throw away the time gathered so
    // far.
    const Case cases[] = {
        {"the first sweet from a full stock", EnergyRule::kCap, 1, true},
        {"a sweet from more than full", EnergyRule::kCap + 2, 1, false},
        {"from more than full to below the cap", EnergyRule::kCap + 1, 3, true},
        {"a sweet while already below the cap", EnergyRule::kCap - 1, 1, false},
        {"too few: nothing taken", 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setBalances(c.sweets, 0, 0);
        // Half an hour back makes a kept base differ from a restarted one. It is set after the
        // balances, so setting those can't disturb it.
        db()->setSweetTime(kNow - 1800);
        Wallet::charge(Price::sweets(c.spent));
        EXPECT_EQ(sweetTime(), c.restarts ? kNow : kNow - 1800);
    }
    // The last case above was refused and left the base at kNow - 1800, and the check below relies
    // on that. The stock is full, so a charge of one sweet would have restarted it.
    setBalances(EnergyRule::kCap, 100, 0);
    Wallet::charge(Price::coins(10));
    EXPECT_EQ(sweetTime(), kNow - 1800) << "only sweets are the energy";
}

}  // namespace
