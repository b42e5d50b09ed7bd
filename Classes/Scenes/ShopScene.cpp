/*
 * Builds the shop's widgets once and keeps them current through notifications. init lays out the
 * wallet, the badge and two package cards, subscribes four observers, then runs updateBonus for
 * the first fill. Pressing a package button just hands a code to GlobalData::payReturn; the card
 * itself changes when a package notification arrives, and markBought then swaps the button for a
 * label and stores a flag. A later init reads that stored flag to show the card as bought from the
 * start.
 */
#include "Scenes/ShopScene.h"

#include <algorithm>
#include <string>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Scenes/ReadyScene.h"
#include "Scenes/TextButton.h"
#include "Scenes/WalletBar.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserSettings.h"

namespace {

constexpr engine::Color4B kBackground{236, 214, 240, 255};
constexpr engine::Color4B kBuyColour{242, 160, 16, 255};
constexpr engine::Color4B kTextColour{92, 35, 32, 255};
// This array and the two below are read with the same card index and must stay in step: card 0 is
// "GIFT_BUY250001", "02" and 250001.
constexpr const char* kBoughtFlags[2] = {"GIFT_BUY250001", "GIFT_BUY250002"};
constexpr const char* kOfferCodes[2] = {"02", "03"};
constexpr int kPackageIds[2] = {250001, 250002};
constexpr float kBadgeScaleTwoDigits = 0.4f;
constexpr float kBadgeScaleOneDigit = 0.5f;

std::string text(const char* key) {
    std::string out;
    DBManager::getInstance()->getLanguageByKey(key, out);
    return out;
}

}  // namespace

engine::Scene* ShopScene::scene(const int& panel, const int& returnTo) {
    engine::Scene* scene = engine::Scene::create();
    ShopScene* layer = create(panel, returnTo);
    // Without a layer the bare scene is returned and liveShopScene keeps its former value; without
    // a scene the result is null.
    if (!scene || !layer) return scene;
    scene->addChild(layer);
    GlobalData::getInstance()->liveShopScene = layer;
    return scene;
}

ShopScene* ShopScene::create(const int& panel, const int& returnTo) {
    return engine::createObject<ShopScene>(panel, returnTo);
}

ShopScene::~ShopScene() {
    // The observers capture this, so they have to go with the object; a later notification would
    // otherwise run on a destroyed layer.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // Cleared only while it still points here, because a newer shop may have been recorded before
    // this one is destroyed.
    if (GlobalData::getInstance()->liveShopScene == this) GlobalData::getInstance()->liveShopScene = nullptr;
}

bool ShopScene::init(const int& panel, const int& returnTo) {
    if (!Layer::init()) return false;
    currentPanel = panel;
    shopReturnTo = returnTo;
    engine::Size size = engine::Director::getInstance()->getWinSize();
    setContentSize(size);
    addChild(engine::LayerColor::create(kBackground, size.width, size.height), -1);
    wallet = WalletBar::create();
    badge = engine::Label::createWithSystemFont("", "", 48);
    // updateNum and updateBonus use these two directly, so a layer that lacks either must not come
    // up.
    if (!wallet || !badge) return false;
    wallet->setPosition(60, size.height - 40);
    addChild(wallet);
    badge->setPosition(size.width - 60, size.height - 40);
    badge->setTextColor({255, 80, 80, 255});
    addChild(badge);

    for (int card = 0; card < 2; ++card) {
        GiftPackagePrice package;
        DBManager::getInstance()->getGiftPackageByID(kPackageIds[card], package);
        // On a window 1000 wide the two cards stand at x 300 and 700.
        float x = size.width * (card == 0 ? 0.3f : 0.7f);
        if (auto* name = engine::Label::createWithSystemFont(package.name, "", 30)) {
            name->setPosition(x, size.height * 0.62f);
            name->setTextColor(kTextColour);
            addChild(name);
        }
        if (auto* about = engine::Label::createWithSystemFont(package.description, "", 20, 360)) {
            about->setPosition(x, size.height * 0.5f);
            about->setTextColor(kTextColour);
            addChild(about);
        }
        // The lambda below captures this pointer by value, so each button keeps its own code after
        // the loop variable is gone.
        const char* code = kOfferCodes[card];
        packageButtons[card] = TextButton::create(text("buy_1"), {160, 60}, kBuyColour,
                                                  [code] { GlobalData::getInstance()->payReturn(code); });
        if (!packageButtons[card]) return false;
        packageButtons[card]->setPosition(x, size.height * 0.35f);
        addChild(packageButtons[card]);
        // Has to follow setPosition, because markBought puts its label where the button stands. A
        // flag that was never stored reads as not bought.
        if (engine::UserSettings::getInstance()->getBoolForKey(kBoughtFlags[card], false)) markBought(card);
    }
    auto* back = ReadyScene::createReturnButton(size);
    if (!back) return false;
    addChild(back);

    auto* center = engine::NotificationCenter::getInstance();
    // Subscribed once both buttons exist, since the package handlers lead to markBought, which
    // needs them.
    center->addObserver(this, "notification_update_package1", [this] { updateBuyGift1(nullptr); });
    center->addObserver(this, "notification_update_package2", [this] { updateBuyGift2(nullptr); });
    center->addObserver(this, "notification_update_money", [this] { updateNum(); });
    center->addObserver(this, "notification_update_bonus", [this] { updateBonus(nullptr); });
    updateBonus(nullptr);
    return true;
}

void ShopScene::updateNum() { wallet->refresh(); }

void ShopScene::updateBuyGift1(engine::Ref*) {
    updateNum();
    // A repeated notification finds the flag already stored and does no more than refresh the
    // wallet.
    if (!engine::UserSettings::getInstance()->getBoolForKey(kBoughtFlags[0], false)) markBought(0);
}

void ShopScene::updateBuyGift2(engine::Ref*) {
    updateNum();
    if (!engine::UserSettings::getInstance()->getBoolForKey(kBoughtFlags[1], false)) markBought(1);
}

void ShopScene::markBought(int card) {
    TextButton* button = packageButtons[card];
    // At most one label is made per card. If it cannot be made, the button still goes and the flag
    // is still stored.
    if (!boughtMarks[card]) {
        boughtMarks[card] = engine::Label::createWithSystemFont(text("have_bought_1"), "", 26);
        if (boughtMarks[card]) {
            boughtMarks[card]->setPosition(button->getPosition());
            boughtMarks[card]->enableOutline({242, 160, 16, 255}, 4);
            addChild(boughtMarks[card], 19);
        }
    }
    button->setEnabled(false);
    button->setVisible(false);
    engine::UserSettings::getInstance()->setBoolForKey(kBoughtFlags[card], true);
}

void ShopScene::updateBonus(engine::Ref*) {
    updateNum();
    const auto& pending = DBManager::getInstance()->pendingBonusIds;
    // Negative ids are not counted: {-1, 0, 7} gives 2.
    auto count = std::count_if(pending.begin(), pending.end(), [](int id) { return id >= 0; });
    badge->setVisible(count > 0);
    badge->setString(std::to_string(count));
    // Nine rewards show at scale 0.5 and ten at 0.4, which makes room for the second digit.
    badge->setScale(count >= 10 ? kBadgeScaleTwoDigits : kBadgeScaleOneDigit);
}
