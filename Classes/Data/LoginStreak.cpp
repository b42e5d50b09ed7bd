/*
 * Decides from the last claim time and the local calendar whether the login streak goes on, and
 * turns its length into a card; settle must run before todayCard for a missed day to count.
 */
#include "Data/LoginStreak.h"

#include "Data/DBManager.h"
#include "Services/GameClock.h"

namespace {

long long lastClaim() {
    long long seconds = 0;
    DBManager::getInstance()->getDailyBonusTime(seconds);
    return seconds;
}

}  // namespace

bool LoginStreak::takenToday(long long now) {
    return GameClock::sameLocalDay(now, lastClaim());
}

bool LoginStreak::continuesToday(long long now) {
    return GameClock::isNextLocalDay(lastClaim(), now);
}

void LoginStreak::settle(long long now) {
    if (!takenToday(now) && !continuesToday(now)) DBManager::getInstance()->ResetDailyBonusDay();
}

int LoginStreak::todayCard() {
    int streak = 0;
    DBManager::getInstance()->getDailyBonusDay(streak);
    return streak % kDays;
}

void LoginStreak::claim(long long now) {
    DBManager::getInstance()->setDailyBonusTime(now);
}

int LoginStreak::following(int streak) {
    // At 700000 the next value is 699994: the card index moves from 0 to 1, as it would without
    // the limit.
    return streak < kLimit ? streak + 1 : kLimit - kDays + 1;
}
