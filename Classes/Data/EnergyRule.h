#pragma once

/// The sweet regeneration: one sweet every kPeriod seconds up to kCap, counted from a time
/// base (the profile's `sweetTime`). Only the arithmetic: the energy counter applies an
/// outcome to the profile and to its screen's timer, the wallet restarts the base when a
/// charge takes the sweets below the cap.
///
/// Damaged or unusual inputs stay harmless: a base before the epoch counts from the
/// epoch, and a base more than one period ahead of now (a clock set back by far, or a
/// damaged value) starts again from now instead of blocking the refills until then.
struct EnergyRule {
    static constexpr int kCap = 5;             ///< sweets the regeneration fills up to
    static constexpr long long kPeriod = 600;  ///< seconds per sweet

    struct Outcome {
        int sweetsDue = 0;      ///< sweets to add now
        long long base = 0;     ///< the time base from now on
        bool counting = false;  ///< a countdown to the next sweet runs
        int countdown = 0;      ///< seconds to the next sweet while counting
    };

    /// A screen opens: the sweets due since the base, then the countdown to the next one
    /// while fewer than kCap remain. A base on another local day fills up at once; a base
    /// a little ahead of now gives nothing and no countdown until the clock passes it.
    static Outcome catchUp(int sweets, long long base, long long now);
    /// The per-second step while counting: the countdown reads 0 at the step at which a
    /// period has passed and the sweet comes at the next; time spent without steps (the
    /// game in the background) comes due at once, never beyond kCap. Not counting any
    /// more at kCap, or while the clock stands before the base.
    static Outcome step(int sweets, long long base, long long now);
};
