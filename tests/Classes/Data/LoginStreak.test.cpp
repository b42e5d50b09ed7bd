// The login streak: taken today, going on by calendar days, today's card, the claim,
// and a streak that never wraps.
#include "Data/LoginStreak.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/support/CalendarDays.h"
#include "tests/support/ServicesFixture.h"
#include "tests/support/StoredProfile.h"

namespace {

class Streak : public ServicesFixture {};

TEST_F(Streak, GoesOnOnlyOnTheCalendarDayAfterTheLastClaim) {
    for (const CalendarDays& c : calendarDays()) {
        SCOPED_TRACE(c.what);
        // A last claim of 0 stands for no claim at all, and then the streak starts from 0 instead
        // of 4.
        lastClaim(c.last, c.last ? 4 : 0);
        EXPECT_FALSE(LoginStreak::takenToday(c.today));
        EXPECT_EQ(LoginStreak::continuesToday(c.today), c.goesOn);
        // Settling comes before the claim: it drops a broken streak to 0 and leaves a running one
        // alone. The claim then adds one, giving 5 from 4 or 1 from 0.
        LoginStreak::settle(c.today);
        EXPECT_EQ(streakDays(), c.goesOn ? 4 : 0);
        EXPECT_EQ(LoginStreak::todayCard(), c.goesOn ? 4 : 0);
        LoginStreak::claim(c.today);
        EXPECT_EQ(streakDays(), c.goesOn ? 5 : 1);
        EXPECT_TRUE(LoginStreak::takenToday(c.today));
        long long time = 0;
        db()->getDailyBonusTime(time);
        EXPECT_EQ(time, c.today);
    }
}

TEST_F(Streak, AClaimTakenTodayKeepsTheStreakThoughTheYearDiffers) {
    const long long today = localNoon(2026, 6, 15);
    struct Case {
        const char* what;
        long long last;
        bool taken;
    };
    // A claim later than the given time still counts as taken if it falls on the same day. The
    // last case shares day and month but not the year, so it is not taken and settling drops the 4
    // to 0.
    const Case cases[] = {
        {"this morning", today - 3 * 3600, true},
        {"late tonight", today + 11 * 3600, true},
        {"a year ago to the day", localNoon(2025, 6, 15), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lastClaim(c.last, 4);
        EXPECT_EQ(LoginStreak::takenToday(today), c.taken);
        LoginStreak::settle(today);
        EXPECT_EQ(streakDays(), c.taken ? 4 : 0);
    }
}

TEST_F(Streak, TodaysCardGoesRoundTheWeekAndTheCountNeverWraps) {
    struct Case {
        int stored;
        int card;  // today's, before the claim
        int afterClaim;
    };
    // The card is the count modulo seven: 7 gives card 0 and 9 gives card 2. At the limit a claim
    // adds one and takes off a week, which leaves kLimit - 6; since the limit itself shows card 0,
    // the next card is 1, as it should be.
    const Case cases[] = {
        {0, 0, 1},
        {6, 6, 7},
        {7, 0, 8},
        {9, 2, 10},
        {LoginStreak::kLimit - 1, 6, LoginStreak::kLimit},
        {LoginStreak::kLimit, 0, LoginStreak::kLimit - 6},              // back a week: the cards still go round
        {std::numeric_limits<int>::max(), 0, LoginStreak::kLimit - 6},  // read as the limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Writes the saved profile directly, so that a count above the limit can be tried, and
        // restarts to have it read.
        storeJson("{\"DAILYBONUSDAY\":" + std::to_string(c.stored) + "}");
        ASSERT_TRUE(restart());
        EXPECT_EQ(LoginStreak::todayCard(), c.card);
        LoginStreak::claim(localNoon(2026, 6, 15));
        EXPECT_EQ(streakDays(), c.afterClaim);
        EXPECT_EQ(LoginStreak::todayCard(), (c.card + 1) % LoginStreak::kDays);
    }
}

}  // namespace
