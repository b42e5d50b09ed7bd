#pragma once

#include <ctime>
#include <functional>

/// The wall clock the game's calendar rules read (seconds since the epoch). Tests
/// replace the source to stand on a chosen day; null restores the system clock.
class GameClock {
public:
    static long long now();
    static void setSource(std::function<long long()> source);
    /// Local calendar date of a time (year, month, day of the month).
    static std::tm localDate(long long seconds);
    static bool sameLocalDay(long long a, long long b);
    /// Same month and day of the month in local time, whatever the years.
    static bool sameMonthAndDay(long long a, long long b);
    /// Whether `later` falls on the local calendar day right after the day of `earlier`.
    static bool isNextLocalDay(long long earlier, long long later);
};
