#pragma once

#include "Data/Price.h"

/// The player's sweets, coins and diamonds as the screens spend and grant them: every
/// purchase is charged here, so the balance is read, compared and debited in one place.
/// Balances stay within 0..kLimit: a grant beyond it stops at it (DBManager::setMoney
/// keeps the same range). Nothing here saves: the caller saves once its goods are added,
/// so that the price and the goods are stored together.
class Wallet {
public:
    /// The most of one currency the wallet holds: the seven digits the top bar's
    /// plates show whole beside their icons.
    static constexpr int kLimit = 9'999'999;

    /// The answer of a charge: paid, or the price and how much of it the balance lacks.
    struct Charge {
        Price price;
        bool paid = false;
        int shortBy = 0;  ///< 0 when paid
    };

    static int balance(Currency currency);
    /// Takes the price when the balance covers it (an equal balance pays); otherwise takes
    /// nothing. A price of 0 or less is paid and takes nothing. Sweets taken below the
    /// energy cap restart the regeneration's time base now: the first sweet spent from a
    /// full stock comes back a whole period later.
    static Charge charge(const Price& price);
    /// Adds `amount` (0 or more) to a balance, up to kLimit.
    static void grant(Currency currency, int amount);
};
