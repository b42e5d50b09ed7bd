#pragma once

// A day of the local calendar as the game's clock reads it.

#include <ctime>

/// Noon of that local date, in seconds since the epoch: far from midnight, whatever
/// the zone's daylight-saving shifts.
inline long long localNoon(int year, int month, int day) {
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = 12;
    date.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&date));
}
