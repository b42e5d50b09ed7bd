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

void GameClock::setSource(std::function<long long()> newSource) { source() = std::move(newSource); }

std::tm GameClock::localDate(long long seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm date{};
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
