#pragma once

/// The run's roll for a boss map, made whenever the normal course is extended: only
/// past 999 metres and 150 metres after the last roll, with a chance that rises by 2
/// at every roll from 20 and starts at 20 again after a win. A win while the chunk's
/// second map is still to come makes the next roll certain instead. The game layer
/// owns one per run and decides when a roll may happen at all.
class BossRoll {
public:
    enum class Outcome { NoRoll, Lost, Won, Deferred };

    static constexpr int kChanceStart = 20;  ///< percent
    static constexpr int kFromMetres = 999;  ///< metres the run must have passed
    static constexpr int kGapMetres = 149;   ///< metres since the last roll that must be passed

    /// A roll at `metres` if one is due; `secondHalfPending` defers a win to the next
    /// course extension, after the chunk's second map.
    Outcome roll(int metres, bool secondHalfPending);
    /// The next roll comes once the run is `pause` metres past `metres` (the end of a boss map).
    void pauseFor(int metres, int pause) { lastRoll = metres + pause; }
    /// The next course extension rolls and wins, wherever the run is (a deferred win;
    /// the run benchmark calls for its boss so).
    void winNext(int metres);

    int getLastRoll() const { return lastRoll; }
    int getChance() const { return chance; }

private:
    int lastRoll = 0;  ///< run distance in metres at the last roll
    int chance = kChanceStart;
};
