#pragma once

/// The seven-day login gift's streak: the days claimed in a row (the profile's
/// `dailyBonusDay`) and the time of the last claim (`dailyBonusTime`). Days are local
/// calendar days: the gift was taken today when the last claim's date (year, month, day)
/// is today's, and the streak goes on only when today is the calendar day after it.
/// Main thread only; nothing here saves except the claim's caller.
class LoginStreak {
public:
    static constexpr int kDays = 7;  ///< the cards of one week
    /// The longest streak counted: a claim past it goes back a week, so that today's
    /// card keeps going round and the count never wraps.
    static constexpr int kLimit = 7 * 100'000;

    /// The last claim fell on today's local date.
    static bool takenToday(long long now);
    /// Today is the calendar day after the last claim's.
    static bool continuesToday(long long now);
    /// The streak that applies today: a missed day (or a clock set back before the last
    /// claim) starts it again at day 1. In memory only; the claim saves it.
    static void settle(long long now);
    /// Index 0..6 of today's card.
    static int todayCard();
    /// Records a claim now: the time, and one day more (see kLimit). Not saved.
    static void claim(long long now);
    /// The streak after one more claim.
    static int following(int streak);
};
