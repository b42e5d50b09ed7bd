// The sweet regeneration: one sweet every 600 s up to 5, counted from the stored time.
#include "Scenes/Shared/EnergyCounter.h"

#include <gtest/gtest.h>

#include <string>

#include "Scenes/Shared/TopBar.h"
#include "engine/render/Label.h"
#include "tests/support/LocalNoon.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/StoredProfile.h"

namespace {

// The counter runs here against a clock held in now and the wallet's real store, so a test sets a
// balance and a base time, moves now by hand and reads both back. load() catches up with the time
// already passed, and step() does the same for one tick of the countdown. The label comes from the
// bar, so the bar is built before the counter is attached to it.
class Energy : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        now = localNoon(2026, 6, 15);
        // The lambda reads the field at call time, so changing now moves the game's clock at once,
        // without setting a source again.
        GameClock::setSource([this] { return now; });
        screen = engine::Layer::create();
        stage->addChild(screen);
        ASSERT_TRUE(bar.build(screen, {}, {}));
        energy.attach(
            screen, bar.getEnergyTimerLabel(), [this] { ++refreshes; }, [this](float) { energy.step(); });
    }
    // setMoney adds to the balances, so the difference is passed: from 5 sweets, a wanted 3
    // becomes -2.
    void setSweets(int wanted) { db()->setMoney(wanted - sweets(), 0, 0); }
    static int sweets() {
        int s = 0, c = 0, d = 0;
        db()->getMoney(s, c, d);
        return s;
    }
    static long long sweetTime() {
        long long t = 0;
        db()->getSweetTime(t);
        return t;
    }
    engine::Label* timer() { return bar.getEnergyTimerLabel(); }
    /// One step a second later, as the screen's timer makes it.
    void tick() {
        // The clock moves before the step, because step() reads the time itself and would
        // otherwise see the same second again.
        ++now;
        energy.step();
    }

    long long now = 0;
    engine::Layer* screen = nullptr;
    TopBar bar;
    EnergyCounter energy;
    int refreshes = 0;
};

// Catching up hands out whole periods and moves the base by them, keeping the remainder. With 3
// sweets and a base 700 s back, one period is due: 4 sweets, a base 100 s back, and 500 s to go,
// shown as 08:20. Once five are reached the base becomes now and the timer hides.
TEST_F(Energy, CatchUpWhenAScreenOpens) {
    const long long noon = localNoon(2026, 6, 15);
    struct Case {
        const char* name;
        int sweets;
        long long base;  // sweetTime
        int sweetsAfter;
        long long baseAfter;
        const char* label;  // "": the timer stays hidden
    };
    // The pair at 600 and 601 s ahead fixes the limit for a base in the future: up to one period
    // it is kept and the timer stays hidden, and one second more makes it restart from now with a
    // full 10:00.
    const Case cases[] = {
        {"first launch", 5, 0, 5, noon, ""},
        {"one sweet due, the next in 500 s", 3, noon - 700, 4, noon - 100, "08:20"},
        {"nothing due yet", 0, noon, 0, noon, "10:00"},
        {"one second before the fifth", 3, noon - 1199, 4, noon - 599, "00:01"},
        {"all due", 3, noon - 1200, 5, noon, ""},
        {"another day", 2, localNoon(2026, 6, 14) + 600, 5, noon, ""},
        {"more than five are kept", 7, noon - 5000, 7, noon, ""},
        {"the clock was set back", 3, noon + 100, 3, noon + 100, ""},
        {"the base a whole period ahead still waits", 3, noon + 600, 3, noon + 600, ""},
        {"the base more than a period ahead starts again now", 3, noon + 601, 3, noon, "10:00"},
        {"a base years ahead starts again now", 4, noon + 5 * 365 * 86400LL, 4, noon, "10:00"},
        {"a base before the epoch", 3, -9223372036854775807LL - 1, 5, noon, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now = noon;
        setSweets(c.sweets);
        db()->setSweetTime(c.base);
        // Stopping the counter and resetting the label keeps a countdown of the previous case from
        // passing for a result of this one.
        energy.stop();
        timer()->setVisible(false);
        timer()->setString("00:00");
        energy.load();
        EXPECT_EQ(sweets(), c.sweetsAfter);
        EXPECT_EQ(sweetTime(), c.baseAfter);
        EXPECT_EQ(timer()->isVisible(), *c.label != '\0');
        EXPECT_EQ(energy.isCounting(), *c.label != '\0');
        if (*c.label) {
            EXPECT_EQ(timer()->getString(), c.label);
        }
    }
}

// A sweet is granted when more than 600 s have passed, not at exactly 600. The base lies 100 s
// back after load(), so 500 ticks reach 600 s and show 00:00 with 4 sweets. Tick 501 grants the
// fifth and already counts one second of the next period, hence 09:59. The tick after that finds
// five sweets, hides the timer and ends the count.
TEST_F(Energy, TheCountdownReachesZeroOneStepBeforeTheSweet) {
    setSweets(3);
    db()->setSweetTime(now - 700);
    energy.load();
    ASSERT_EQ(timer()->getString(), "08:20");
    for (int step = 0; step < 500; ++step) tick();
    EXPECT_EQ(timer()->getString(), "00:00");
    EXPECT_EQ(sweets(), 4);
    const int refreshesBefore = refreshes;
    tick();
    EXPECT_EQ(sweets(), 5);
    EXPECT_EQ(timer()->getString(), "09:59");
    EXPECT_TRUE(timer()->isVisible());
    EXPECT_GT(refreshes, refreshesBefore) << "the wallet shows the new sweet";
    tick();
    EXPECT_FALSE(timer()->isVisible());
    EXPECT_EQ(timer()->getString(), "00:00");
    EXPECT_FALSE(energy.isCounting());
}

TEST_F(Energy, TheScreenStepsOnceASecond) {
    setSweets(3);
    db()->setSweetTime(now - 700);
    energy.load();
    // Frames do not move this clock, so one second is added by hand; the 60 frames have to bring
    // the step that notices it.
    ++now;
    stepFrames(60);
    EXPECT_EQ(timer()->getString(), "08:19");
    energy.stop();
    ++now;
    stepFrames(120);
    EXPECT_EQ(timer()->getString(), "08:19") << "a stopped counter takes no more steps";
}

// After load() the base is 100 s back. The 1500 s away and the tick's own second make 1601 s: two
// periods, so 2 sweets become 4, and 401 s remain, which leaves 199 s or 03:19.
TEST_F(Energy, TimeInTheBackgroundCountsAtTheNextStep) {
    setSweets(1);
    db()->setSweetTime(now - 700);
    energy.load();
    ASSERT_EQ(sweets(), 2);
    now += 1500;  // the frame loop stood still meanwhile
    tick();
    EXPECT_EQ(sweets(), 4);
    EXPECT_EQ(timer()->getString(), "03:19");
    for (int step = 0; step < 1000; ++step) tick();
    EXPECT_EQ(sweets(), 5);
    EXPECT_FALSE(energy.isCounting());
}

TEST_F(Energy, TheStepThatCoversSeveralPeriodsFillsToFiveAndNoFurther) {
    struct Case {
        int sweets;
        long long away;  // seconds without steps
        int sweetsAfter;
    };
    const Case cases[] = {{1, 10 * 600, 5}, {3, 2 * 600 + 1, 5}, {4, 3 * 600, 5}, {2, 365 * 86400LL, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        energy.stop();
        setSweets(c.sweets);
        db()->setSweetTime(now);
        energy.load();
        ASSERT_TRUE(energy.isCounting());
        now += c.away;  // the frame loop stood still meanwhile
        // The first tick fills up to five however many periods passed; the second sees the full
        // balance and ends the count.
        tick();
        EXPECT_EQ(sweets(), c.sweetsAfter);
        tick();
        EXPECT_EQ(sweets(), c.sweetsAfter);
        EXPECT_FALSE(energy.isCounting());
    }
}

TEST_F(Energy, ABaseSetFarAheadWhileCountingStartsAgainFromNow) {
    setSweets(3);
    db()->setSweetTime(now - 700);
    energy.load();
    ASSERT_EQ(timer()->getString(), "08:20");
    db()->setSweetTime(now + 10 * 86400);  // a damaged time, or a clock set back by days
    tick();
    EXPECT_EQ(sweetTime(), now);
    EXPECT_EQ(timer()->getString(), "10:00");
    EXPECT_TRUE(energy.isCounting());
}

// Both values sit at the lower end of their types, where a plain now - base or 5 - sweets would
// overflow a signed integer.
TEST_F(Energy, AProfileDamagedToTheEndsOfTheIntRangesRefillsWithoutOverflow) {
    storeJson(R"({"SWEET":-2147483648,"SWEETTIME":-9223372036854775808})");
    ASSERT_TRUE(restart());
    energy.load();
    EXPECT_EQ(sweets(), 5);
    EXPECT_EQ(sweetTime(), now);
    EXPECT_FALSE(energy.isCounting());
}

TEST_F(Energy, NothingIsSaved) {
    setSweets(3);
    db()->setSweetTime(now - 1200);
    // This save puts 3 sweets on disk. load() then raises the balance in memory alone, so the
    // restart reads 3 again.
    db()->saveGameConfig();
    energy.load();
    ASSERT_EQ(sweets(), 5);
    ASSERT_TRUE(restart());
    EXPECT_EQ(sweets(), 3) << "the next save made for another reason takes them";
}

// The year plays no part: the same date in 2025 and 2026 counts as one day, while a different day
// or month does not.
TEST_F(Energy, SameDayComparesMonthAndDayOnly) {
    EXPECT_TRUE(GameClock::sameMonthAndDay(localNoon(2025, 6, 15), localNoon(2026, 6, 15)));
    EXPECT_FALSE(GameClock::sameMonthAndDay(localNoon(2026, 6, 14), localNoon(2026, 6, 15)));
    EXPECT_FALSE(GameClock::sameMonthAndDay(localNoon(2026, 5, 15), localNoon(2026, 6, 15)));
}

}  // namespace
