#pragma once

// The login streak's days: pairs of days for its calendar rule (the last claim, today,
// and whether today is the calendar day after it, so that the streak goes on), and the
// profile's streak set and read.

#include <vector>

#include "Data/DBManager.h"
#include "tests/support/LocalNoon.h"

struct CalendarDays {
    const char* what;
    long long last;  // 0: never claimed
    long long today;
    bool goesOn;
};

inline std::vector<CalendarDays> calendarDays() {
    return {
        {"the next day", localNoon(2026, 6, 14), localNoon(2026, 6, 15), true},
        {"late at night, then early the next morning", localNoon(2026, 6, 14) + 11 * 3600,
         localNoon(2026, 6, 15) - 11 * 3600, true},
        {"the 31st, then the 1st", localNoon(2026, 1, 31), localNoon(2026, 2, 1), true},
        {"the 30th of a short month, then the 1st", localNoon(2026, 4, 30), localNoon(2026, 5, 1), true},
        {"the last day of the year, then the first", localNoon(2025, 12, 31), localNoon(2026, 1, 1), true},
        {"a skipped day", localNoon(2026, 6, 10), localNoon(2026, 6, 12), false},
        {"the 10th, then the 1st of the next month", localNoon(2026, 3, 10), localNoon(2026, 4, 1), false},
        {"the 31st, then the 1st a month later", localNoon(2026, 1, 31), localNoon(2026, 3, 1), false},
        {"the next day a year later", localNoon(2025, 5, 5), localNoon(2026, 5, 6), false},
        {"the same date a year later", localNoon(2025, 5, 5), localNoon(2026, 5, 5), false},
        {"a clock set back before the last claim", localNoon(2026, 6, 20), localNoon(2026, 6, 15), false},
        {"never claimed", 0, localNoon(2026, 6, 15), false},
    };
}

/// The last claim at `time`, after `days` days in a row.
inline void lastClaim(long long time, int days) {
    DBManager* db = DBManager::getInstance();
    db->setDailyBonusTime(time);
    db->ResetDailyBonusDay();
    for (int i = 0; i < days; ++i) db->setDailyBonusTime(time);
}

inline int streakDays() {
    int days = 0;
    DBManager::getInstance()->getDailyBonusDay(days);
    return days;
}
