// GlobalData::payReturn: the grants of offers 1..11 and the run's offer flow.
#include <cstring>
#include <string>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/ItemGrant.h"
#include "Data/Wallet.h"
#include "engine/base/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/storage/UserSettings.h"

namespace {

constexpr int kPackageRoles[] = {110005, 110009};
constexpr int kRevivePackCoins = 1500;
constexpr int kRevivePackDiamonds = 20;
constexpr int kShortRunMetres = 1000;  // a run this short goes on to the next package offer
constexpr int kFirstDiamondOffer = 6;
constexpr int kLastDiamondOffer = 11;

// Gives one package slot. For a role id the number is not used: the role is either unlocked at its
// initial level or left as it is.
void grantPackageItem(DBManager* db, int itemId, int number) {
    for (int roleId : kPackageRoles) {
        if (itemId != roleId) continue;
        int roleIndex = roleId - DBManager::kFirstRoleId;
        int level = 0;
        db->getRoleLevelByID(roleIndex, level);
        // A negative level marks a role still locked. An owned role keeps its level, so a repeated
        // package does not throw away its upgrades.
        if (level < 0) {
            RoleOtherInfo role;
            db->getRoleInforById(roleId, &role);
            db->setRoleLevelByID(roleIndex, role.initialLevel);
        }
        return;
    }
    // A slot left at its default id 0 matches no goods, so grant adds nothing for it.
    ItemGrant::grant(*db, itemId, number);
}

/// Grants a gift package and saves; the row's one-time mark.
bool grantPackage(int packageId) {
    DBManager* db = DBManager::getInstance();
    GiftPackagePrice package;
    db->getGiftPackageByID(packageId, package);
    for (int i = 0; i < 3; ++i) grantPackageItem(db, package.items[i], package.numbers[i]);
    db->saveGameConfig();
    return package.once == 1;
}

/// Asks the live run, if any, to go on after an offer.
void continueRun(int kind) {
    if (LiveRun* run = GlobalData::getInstance()->liveRun) run->endRelife(kind);
}

// Accepts exactly two digits: "07" gives 7, while "7", "YES" and an empty code give -1, which lies
// outside the diamond range tested in payReturn.
int offerNumber(const char* code) {
    if (std::strlen(code) != 2 || code[0] < '0' || code[0] > '9' || code[1] < '0' || code[1] > '9') return -1;
    return (code[0] - '0') * 10 + (code[1] - '0');
}

void setBoughtFlag(int packageId) {
    engine::UserSettings::getInstance()->setBoolForKey(GlobalData::packageBoughtKey(packageId), true);
}

}  // namespace

std::string GlobalData::packageBoughtKey(int packageId) {
    return "GIFT_BUY" + std::to_string(packageId);
}

// Purchases are granted and saved before a screen is refreshed or the run goes on, so both work
// from the new balances. GIFT1, GIFT2 and YES grant nothing and only steer the run.
void GlobalData::payReturn(const char* code) {
    // strlen and std::string need a valid pointer, so null becomes an empty code, which matches no
    // branch and ends at the notification below.
    if (!code) code = "";
    engine::log("payreturn = %s", code);
    DBManager* db = DBManager::getInstance();
    std::string c = code;
    int offer = offerNumber(code);
    bool menuLive = liveShopScene || liveSelectScene;

    if (c == "GIFT1" || c == "GIFT2") {
        if (menuLive) return;
        // Only GIFT1 after 1000 m or less leads on to offer 250003; GIFT1 after a longer run, or
        // GIFT2 at any distance, leads to the lobby. The choice is stored before the run is told
        // to go on.
        pendingGiftOffer = c == "GIFT1" && runDistance <= kShortRunMetres ? kGiftFlowOffer250003 : kGiftFlowLobby;
        continueRun(LiveRun::kShowGiftOffer);
        return;
    }
    if (offer >= kFirstDiamondOffer && offer <= kLastDiamondOffer) {
        int rows = 0;
        ShopPrice row;
        // Offer 6 reads row 0 and offer 11 reads row 5. If no row is found, nothing is granted and
        // control falls through to the notification at the end.
        if (db->getDiamondInShop(offer - kFirstDiamondOffer, rows, row)) {
            Wallet::grant(Currency::Diamonds, row.get + row.give);
            db->saveGameConfig();
            if (liveReadyScene)
                liveReadyScene->updateNum();
            else if (liveShopScene)
                liveShopScene->updateNum();
            else if (liveSelectScene)
                liveSelectScene->updateNum();
            return;
        }
    } else if (c == "05") {
        Wallet::grant(Currency::Coins, kRevivePackCoins);
        Wallet::grant(Currency::Diamonds, kRevivePackDiamonds);
        db->saveGameConfig();
        continueRun(LiveRun::kReviveNow);
        return;
    } else if (c == "YES") {
        continueRun(LiveRun::kShowResult);
        return;
    } else if (c == "02") {
        bool once = grantPackage(250001);
        if (liveSelectScene) {
            liveSelectScene->updatePackage1(nullptr);
            if (once) setBoughtFlag(250001);
        } else if (liveShopScene) {
            if (once)
                liveShopScene->updateBuyGift1(nullptr);
            else
                liveShopScene->updateNum();
        } else {
            // With neither screen live, the offer flow goes on by the same distance rule as GIFT1.
            if (once) setBoughtFlag(250001);
            pendingGiftOffer = runDistance <= kShortRunMetres ? kGiftFlowOffer250003 : kGiftFlowLobby;
            continueRun(LiveRun::kShowGiftOffer);
        }
        callUM("buy_pkg1");
        return;
    } else if (c == "03") {
        bool once = grantPackage(250002);
        if (liveSelectScene) {
            liveSelectScene->updatePackage2(nullptr);
            if (once) setBoughtFlag(250002);
        } else if (liveShopScene) {
            if (once)
                liveShopScene->updateBuyGift2(nullptr);
            else
                liveShopScene->updateNum();
        }
        return;
    } else if (c == "04") {
        grantPackage(250003);
        if (liveShopScene) {
            liveShopScene->updateBonus(nullptr);
        } else {
            // No further package follows 250003, so the next stop is the lobby whatever the
            // distance.
            pendingGiftOffer = kGiftFlowLobby;
            continueRun(LiveRun::kShowGiftOffer);
        }
        return;
    } else if (c == "01") {
        LandPackage land;
        db->getLandPackageByID(1, land);
        // All seven slots go straight to ItemGrant, so a role id in this package would add
        // nothing.
        for (int i = 0; i < 7; ++i) ItemGrant::grant(*db, land.items[i], land.numbers[i]);
        db->saveGameConfig();
        if (liveReadyScene) liveReadyScene->getUpdateNum(nullptr);
        return;
    }
    // Reached only by codes no branch above handles, such as "12" or an empty one, and by a
    // diamond offer without a row.
    engine::NotificationCenter::getInstance()->postNotification("notification_update_bonus");
}
