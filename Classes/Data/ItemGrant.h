#pragma once

class DBManager;

/// The goods an item id stands for when it is granted, shared by every grant of
/// money and props (offers, packages, the login gift, the pet draw's prize).
struct ItemGrant {
    static constexpr int kCoins = 160002;
    static constexpr int kDiamonds = 160003;
    static constexpr int kRevive = 160023;

    /// The prop index an item adds to (0 the revive, 1 and 2 the start dashes, 3 the
    /// shield, 4 and 5 the death dashes), or -1 for an item that is no prop.
    static int propIndexOf(int itemId);
    /// Adds `number` coins, diamonds or props of the item to the profile (not saved);
    /// false, and nothing added, for any other item.
    static bool grant(DBManager& db, int itemId, int number);
};
