/*
 * Turns the time since a stored base into sweets due, a new base and a countdown, without changing
 * anything itself. Both entry points mend the base first, then move it on by whole periods only,
 * so that a started period is kept.
 */
#include "Data/EnergyRule.h"

#include <algorithm>

#include "Services/GameClock.h"

namespace {

/// The base as the rule counts from it (see the class comment).
long long usableBase(long long base, long long now) {
    if (base < 0) return 0;
    return base > now + EnergyRule::kPeriod ? now : base;
}

}  // namespace

EnergyRule::Outcome EnergyRule::catchUp(int sweets, long long storedBase, long long now) {
    const long long base = usableBase(storedBase, now);
    Outcome outcome;
    outcome.base = base;
    if (base > now) return outcome;
    if (sweets >= kCap) {
        outcome.base = now;
        return outcome;
    }
    const int missing = kCap - std::max(sweets, 0);
    const long long elapsed = now - base;
    if (!GameClock::sameMonthAndDay(now, base) || elapsed >= missing * kPeriod) {
        outcome.sweetsDue = missing;
        outcome.base = now;
        return outcome;
    }
    // With 1 sweet and 1500 seconds passed, 2 are due, the base moves on by 1200 and the countdown
    // is 1800 - 1500 = 300.
    const long long due = elapsed / kPeriod;
    outcome.sweetsDue = static_cast<int>(due);
    outcome.base = base + due * kPeriod;
    outcome.counting = true;
    outcome.countdown = static_cast<int>((due + 1) * kPeriod - elapsed);
    return outcome;
}

EnergyRule::Outcome EnergyRule::step(int sweets, long long storedBase, long long now) {
    Outcome outcome;
    long long base = usableBase(storedBase, now);
    outcome.base = base;
    if (sweets >= kCap || now < base) return outcome;
    // Seconds left before this step counts one down.
    long long left = kPeriod + 1 - (now - base);
    // At 600 seconds left is 1 and the countdown 0; at 601 one sweet is due and the countdown
    // restarts at 599.
    if (left <= 0) {
        const long long due = (now - base - 1) / kPeriod;
        outcome.sweetsDue = static_cast<int>(std::min<long long>(due, kCap - std::max(sweets, 0)));
        base += due * kPeriod;
        left = kPeriod + 1 - (now - base);
    }
    outcome.base = base;
    outcome.counting = true;
    outcome.countdown = static_cast<int>(left - 1);
    return outcome;
}
