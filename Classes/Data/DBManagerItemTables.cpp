// DBManager: the tables of items, props, shop rows and offers.
#include <string>

#include "Data/ConfigTable.h"
#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/TextFormat.h"

namespace {

constexpr const char* kRoleParseError = "GetParseErrorRole %s";
constexpr const char* kSkillParseError = "GetParseErrorskill %s";

constexpr int kFirstDashPropId = 160026;  // the four dash props 160026..160029 show their distance
constexpr int kLastDashPropId = 160029;
// The package whose description takes all three numbers; the others take the second and third.
constexpr int kGiftPackageWithThreeNumbers = 250003;
constexpr int kFirstDiamondOffer = 6;  // offers 6..11 are diamond rows 0..5

/// Boss prizes name items; the boss drops objects of a Monster::M_Type.
int bossPrizeType(int itemId) {
    switch (itemId) {
        case 160005:
            return 11;  // gold coin
        case 160007:
            return 22;  // fly star
        case 160009:
            return 27;  // sweets
        case 160011:
            return 29;
        case 160012:
            return 30;
        case 160013:
            return 31;
        case 160023:
            return 36;  // team pick-up
        default:
            // An id without a case passes through unchanged: 160009 becomes 27, but 160010 stays
            // 160010, and a missing item, read as 0, stays 0.
            return itemId;
    }
}

// Common body of the three shop readers. `count` is set before the row is looked up, so the caller
// learns the table size even when the index is refused: four rows and index 4 give count 4 and
// false. Price members that the row lacks keep the caller's values.
bool readShopRow(const ConfigTable& table, const int& index, int& count, ShopPrice& price, const char* getKey,
                 const char* giveKey, bool withDiamond) {
    count = table.entityCount();
    const rapidjson::Value* row = table.entity(index);
    if (!row) return false;
    ConfigTable::read(row, getKey, price.get);
    ConfigTable::read(row, giveKey, price.give);
    // Skipped for the diamond table, which leaves price.diamond as the caller set it.
    if (withDiamond) ConfigTable::read(row, "diamond", price.diamond);
    return true;
}

std::string numberedKey(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

}  // namespace

void DBManager::getPropsItemConfigByID(const int& itemId, PropsItemConfig* config) {
    // The text is kept from init, but it is parsed again on every call, so a loop over many items
    // pays for a full parse each time. An unknown id gives a null row, and the reads below then
    // change nothing.
    if (!config || propsItemsText.empty()) return;
    ConfigTable table = ConfigTable::parse(propsItemsText, kRoleParseError);
    const rapidjson::Value* row = table.row(itemId);
    ConfigTable::read(row, "integral", config->integral);
    ConfigTable::read(row, "fly_distance", config->flyDistance);
    ConfigTable::read(row, "time", config->time);
    ConfigTable::read(row, "name_key", config->nameKey);
    ConfigTable::read(row, "description_key", config->descriptionKey);
}

// Joins three tables: the prop row names the item, the item record gives the text key and the
// distance, and the language table gives the text.
void DBManager::getPropsConfigByIndex(const int& rowId, PropsConfig* config) {
    ConfigTable table = ConfigTable::load("propsConfig.json", "propsConfig.json Error: %s");
    if (!config) return;
    const rapidjson::Value* row = table.row(rowId);
    // Without this return, an unknown row would go on to look up whatever item id the caller's
    // record already held.
    if (!row) return;
    ConfigTable::read(row, "item", config->item);
    ConfigTable::read(row, "price", config->price);
    ConfigTable::read(row, "diamond", config->diamond);
    PropsItemConfig item;
    getPropsItemConfigByID(config->item, &item);
    getLanguageByKey(item.descriptionKey, config->description);
    // Must follow the language lookup, since it rewrites the text just read. Item 160027 gets its
    // distance put in; item 160025 keeps the text as it is.
    if (config->item >= kFirstDashPropId && config->item <= kLastDashPropId)
        config->description = formatIntegers(config->description, {item.flyDistance, item.flyDistance});
}

bool DBManager::getLifeInShop(const int& index, int& count, ShopPrice& price) {
    return readShopRow(ConfigTable::load("life.json", kSkillParseError), index, count, price, "get_heart", "give_heart",
                       true);
}

bool DBManager::getCoinInShop(const int& index, int& count, ShopPrice& price) {
    return readShopRow(ConfigTable::load("coin.json", kSkillParseError), index, count, price, "get_price", "give_price",
                       true);
}

bool DBManager::getDiamondInShop(const int& index, int& count, ShopPrice& price) {
    return readShopRow(ConfigTable::load("diamond.json", kSkillParseError), index, count, price, "get_diamond",
                       "give_diamond", false);
}

int DBManager::getDiamondPayID(const int& need, int& amount) {
    int unusedPrice = 0;
    return getDiamondPayID(need, amount, unusedPrice);
}

// Takes the first row, in table order, whose get_diamond plus give_diamond reaches `need`, so
// totals must rise down the table for this to be the smallest fit. With totals 60, 130 and 320, a
// need of 100 gives position 1 and amount 130; a need of 500 gives position 2 and leaves amount
// alone.
int DBManager::getDiamondPayID(const int& need, int& amount, int& price) {
    ConfigTable table = ConfigTable::load("diamond.json", kSkillParseError);
    int count = table.entityCount();
    for (int i = 0; i < count; ++i) {
        const rapidjson::Value* row = table.entity(i);
        int total = ConfigTable::intOr0(row, "get_diamond") + ConfigTable::intOr0(row, "give_diamond");
        if (total >= need) {
            amount = total;
            ConfigTable::read(row, "price", price);
            return i;
        }
    }
    // No row is large enough: the last one is still named, with its price. An empty table skips
    // the read and returns -1.
    if (count > 0) ConfigTable::read(table.entity(count - 1), "price", price);
    return count - 1;
}

int DBManager::getDiamondOfferID(const int& need, int& amount) {
    int position = getDiamondPayID(need, amount);
    return position < 0 ? -1 : position + kFirstDiamondOffer;
}

void DBManager::getGiftPackageByID(const int& packageId, GiftPackagePrice& package) {
    ConfigTable table = ConfigTable::load("giftPackageTable.json", kRoleParseError);
    const rapidjson::Value* row = table.row(packageId);
    // An unknown package must stop here, or the formatting at the end would run on the caller's
    // own description.
    if (!row) return;
    for (int i = 0; i < 3; ++i) {
        ConfigTable::read(row, numberedKey("item", i + 1).c_str(), package.items[i]);
        ConfigTable::read(row, numberedKey("number", i + 1).c_str(), package.numbers[i]);
    }
    ConfigTable::read(row, "once", package.once);
    // An absent key reads as "" and getLanguageByKey ignores an empty key, so a missing text
    // leaves the caller's string. Each of these lookups that has a key loads the language table
    // anew.
    getLanguageByKey(ConfigTable::stringOrEmpty(row, "package_key"), package.name);
    getLanguageByKey(ConfigTable::stringOrEmpty(row, "description_key"), package.description);
    getLanguageByKey(ConfigTable::stringOrEmpty(row, "slogan1_key"), package.slogan1);
    getLanguageByKey(ConfigTable::stringOrEmpty(row, "slogan2_key"), package.slogan2);
    const int* n = package.numbers;
    // Runs last because it rewrites the description read above. With numbers 10, 20 and 30,
    // package 250003 formats all three, any other package only 20 and 30.
    if (packageId == kGiftPackageWithThreeNumbers)
        package.description = formatIntegers(package.description, {n[0], n[1], n[2]});
    else
        package.description = formatIntegers(package.description, {n[1], n[2]});
}

void DBManager::getLandPackageByID(const int& id, LandPackage& package) {
    ConfigTable table = ConfigTable::load("payforland.json", kRoleParseError);
    for (int e = 0; e < table.entityCount(); ++e) {
        const rapidjson::Value* row = table.entity(e);
        for (int i = 0; i < 7; ++i) {
            ConfigTable::read(row, numberedKey("item", i + 1).c_str(), package.items[i]);
            ConfigTable::read(row, numberedKey("number", i + 1).c_str(), package.numbers[i]);
        }
    }
}

// Appends without clearing, so a caller that wants the list to mirror the table empties it first,
// as init does.
void DBManager::getBossDeadGiftList() {
    ConfigTable table = ConfigTable::load("bossDeadGift.json", kSkillParseError);
    auto& gifts = GlobalData::getInstance()->bossDeadGifts;
    for (int e = 0; e < table.entityCount(); ++e) {
        const rapidjson::Value* row = table.entity(e);
        Gift gift;
        // Absent members count as 0 and the row is still added, so one gift is appended for each
        // table element.
        gift.type = bossPrizeType(ConfigTable::intOr0(row, "item"));
        gift.odds = ConfigTable::intOr0(row, "odds");
        gift.number = ConfigTable::intOr0(row, "number");
        gifts.push_back(gift);
    }
}

void DBManager::getDrawGiftByIndex(const int& drawIndex, GiftData& gift) {
    ConfigTable table = ConfigTable::load("DrawGiftTabel.json", "DrawGiftTabel Error: %s");
    // The row may be null here; the reads accept that and leave the gift as it was.
    const rapidjson::Value* row = table.row(drawIndex);
    ConfigTable::read(row, "item", gift.item);
    ConfigTable::read(row, "number", gift.number);
    ConfigTable::read(row, "upper", gift.upper);
    ConfigTable::read(row, "lower", gift.lower);
}

void DBManager::getDailyBonusByID(const int& day, int& item, int& number) {
    ConfigTable table = ConfigTable::load("DailyBonus.json", "DailyBonus.jsonGetParseErrorRole %s");
    // The day itself is the row name, so day 3 reads member "3"; a day the table lacks leaves both
    // outputs unchanged.
    const rapidjson::Value* row = table.row(day);
    ConfigTable::read(row, "item1", item);
    ConfigTable::read(row, "number1", number);
}
