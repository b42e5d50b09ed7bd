/*
 * Answers the game's calendar questions from one replaceable clock. The time in use comes from a
 * function held in this file's static storage, or from std::time when none is set. The day
 * comparisons work on the times they are given and go through localDate, so they follow the
 * device's time zone rather than counting spans of 86,400 seconds.
 */
#include "Services/GameClock.h"

#include <utility>

namespace {

std::function<long long()>& source() {
    static std::function<long long()> instance;
    return instance;
}

}  // namespace

long long GameClock::now() {
    if (source()) return source()();
    return static_cast<long long>(std::time(nullptr));
}

void GameClock::setSource(std::function<long long()> newSource) {
    source() = std::move(newSource);
}

std::tm GameClock::localDate(long long seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm date{};
    // localtime_r fills the caller's struct, so two dates can be held at once; localtime would
    // share one buffer.
    localtime_r(&t, &date);
    return date;
}

bool GameClock::sameLocalDay(long long a, long long b) {
    std::tm da = localDate(a);
    std::tm db = localDate(b);
    return da.tm_year == db.tm_year && da.tm_mon == db.tm_mon && da.tm_mday == db.tm_mday;
}

bool GameClock::sameMonthAndDay(long long a, long long b) {
    std::tm da = localDate(a);
    std::tm db = localDate(b);
    return da.tm_mon == db.tm_mon && da.tm_mday == db.tm_mday;
}

bool GameClock::isNextLocalDay(long long earlier, long long later) {
    std::tm next = localDate(earlier);
    ++next.tm_mday;     // mktime carries it into the next month or year
    next.tm_hour = 12;  // noon exists on every day, whatever the daylight-saving shifts
    next.tm_min = next.tm_sec = 0;
    // -1 lets mktime work out daylight saving for the new date instead of keeping the flag of the
    // earlier day.
    next.tm_isdst = -1;
    std::mktime(&next);
    std::tm day = localDate(later);
    return next.tm_year == day.tm_year && next.tm_mon == day.tm_mon && next.tm_mday == day.tm_mday;
}
