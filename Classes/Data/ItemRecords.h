#pragma once

#include <string>

// Rows of the item, prop, shop and offer tables, filled by DBManager and owned by the caller.

/// One row of "Configs/propsItems.json".
struct PropsItemConfig {
    int integral = 0;            ///< score a collected or stomped object of this item pays
    int flyDistance = 0;         ///< metres of a dash prop
    int time = 0;                ///< seconds a timed prop lasts
    std::string nameKey;         ///< language key
    std::string descriptionKey;  ///< language key
};

/// One row of the lobby's prop list ("Configs/propsConfig.json").
struct PropsConfig {
    int item = 0;             ///< item id
    int price = 0;            ///< coins
    int diamond = 0;          ///< diamonds
    std::string description;  ///< on-screen text
};

/// One row of the shop's sweet, coin or diamond table.
struct ShopPrice {
    int get = 0;      ///< amount bought
    int give = 0;     ///< amount added free
    int diamond = 0;  ///< the row's diamond cost (sweet and coin rows)
};

/// One item package of "Configs/giftPackageTable.json".
struct GiftPackagePrice {
    int items[3] = {};
    int numbers[3] = {};
    int once = 0;                                     ///< 1: the package can be taken once
    std::string name, description, slogan1, slogan2;  ///< on-screen texts
};

/// The land package ("Configs/payforland.json").
struct LandPackage {
    int items[7] = {};
    int numbers[7] = {};
};

/// One boss prize ("Configs/bossDeadGift.json").
struct Gift {
    int type = 0;    ///< Monster::M_Type of the dropped object, or the raw item id
    int odds = 0;    ///< percent
    int number = 0;  ///< count
};

/// One row of the pet draw ("Configs/DrawGiftTabel.json"); a roll r wins it when lower <= r <= upper.
struct GiftData {
    int item = 0;
    int number = 0;
    int upper = 0;
    int lower = 0;
};
