// ShopScene: the three panels of the list, their buy buttons and the package cards' bought marks.
#include <cstdio>
#include <string>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/LanguageText.h"
#include "Data/Wallet.h"
#include "Scenes/Shared/Caption.h"
#include "Scenes/Shared/OfferLayer.h"
#include "Scenes/Shared/ShortfallPrompt.h"
#include "Scenes/Shop/ShopScene.h"
#include "Services/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/storage/UserSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kCard = "shop1_jinbi1_0";
constexpr const char* kBuyButton = "shop1_anniu";
constexpr const char* kPriceFont = "fonts/number7.fnt";
constexpr const char* kDiamondIcon = "UI/UI/common_zuanshi.png";
constexpr const char* kLockPicture = "UI/UI/suo.png";
constexpr int kFirstPackageId = 250001;
constexpr int kFirstPackageOffer = 2;  // offers 2..4: packages 250001..250003
constexpr int kLockedCard = 3;
constexpr float kListStartPercent = -10;  // the list opens at its left end

constexpr float kAmountDrop = 120;  // points below the row picture's centre
constexpr float kAmountScale = 1.2f;
constexpr int kAmountZ = 2;
constexpr float kPriceIconScale = 0.8f;
constexpr int kPriceZ = 20;
constexpr float kDescriptionWidth = 165;  // points; longer text wraps
constexpr float kDescriptionShift = 5;    // points left of its anchor
constexpr float kLockRaise = 40;          // points above the hidden button
constexpr int kTextZ = 19;
constexpr int kNameZ = 23;
constexpr int kLockZ = 20;

const CaptionStyle kNameStyle{24, {75, 53, 65, 255}};
const CaptionStyle kBoughtStyle{26, {242, 160, 16, 255}};
const CaptionStyle kBuyStyle{26, {40, 110, 40, 255}};
const CaptionStyle kComingStyle{24, {255, 255, 255, 255}, 4, {137, 63, 42, 255}};
constexpr engine::Color4B kDescriptionColour{88, 73, 55, 255};

engine::Node* cardOf(engine::ui::ListView* list, int index) {
    engine::ui::Widget* item = list ? list->getItem(index) : nullptr;
    return item ? item->getChildByName(kCard) : nullptr;
}

engine::ui::Button* buyButtonOf(engine::Node* card) {
    return card ? dynamic_cast<engine::ui::Button*>(card->getChildByName(kBuyButton)) : nullptr;
}

/// "have_bought_1" where the button was; the button goes.
void showBought(engine::ui::Button* button) {
    Caption::addAt(button, languageText("have_bought_1"), kBoughtStyle, kTextZ);
    button->setTouchEnabled(false);
    button->setVisible(false);
}

/// The diamond icon and the cost, centred together on the button.
void addPrice(engine::ui::Button* button, int cost) {
    auto* icon = engine::Sprite::create(kDiamondIcon);
    engine::Label* number = engine::Label::createWithBMFont(kPriceFont, std::to_string(cost));
    if (!icon || !number) return;
    const engine::Size box = button->getContentSize();
    const float iconWidth = icon->getContentSize().width;
    const float total = kPriceIconScale * iconWidth + number->getContentSize().width;
    icon->setAnchorPoint({0, 0.5f});
    icon->setScale(kPriceIconScale);
    icon->setPosition(box.width / 2 - total / 2, box.height / 2 - 2);
    number->setAnchorPoint({0, 0.5f});
    number->setPosition(icon->getPositionX() + iconWidth - 2, box.height / 2);
    button->addChild(icon, kPriceZ);
    button->addChild(number, kPriceZ);
}

bool boughtFlag(int packageId) {
    const std::string key = GlobalData::packageBoughtKey(packageId);
    engine::log("%s", key.c_str());
    return engine::UserSettings::getInstance()->getBoolForKey(key, false);
}

}  // namespace

struct ShopScene::RowTable {
    bool (DBManager::*read)(const int&, int&, ShopPrice&);
    const char* picture;  ///< format of the row picture, with the row's number from 1
    bool logPicture;
    bool buysCoins;
    void (ShopScene::*handler)(engine::Ref*, TouchEventType);
};

const ShopScene::RowTable ShopScene::kSweetRows{&DBManager::getLifeInShop, "UI/UI/shop_tl%d.png", false, false,
                                                &ShopScene::onLifeItemClick};
const ShopScene::RowTable ShopScene::kCoinRows{&DBManager::getCoinInShop, "UI/UI/shop_jinbi%d.png", true, true,
                                               &ShopScene::onCoinItemClick};

bool ShopScene::initLifePanel() {
    return fillRows(kSweetRows);
}

bool ShopScene::initCoinPanel() {
    return fillRows(kCoinRows);
}

bool ShopScene::fillRows(const RowTable& table) {
    if (!shopList) return false;
    shopList->removeAllItems();
    shownPanel = table.buysCoins ? kCoinsPanel : kSweetsPanel;
    DBManager* db = DBManager::getInstance();
    int count = 0;
    ShopPrice row;
    if (!(db->*table.read)(0, count, row)) return false;
    for (int i = 0; i < count; ++i) shopList->pushBackDefaultItem();

    // The table's last row is the first card.
    for (int i = count - 1; i >= 0; --i) {
        if (!(db->*table.read)(i, count, row)) break;
        engine::Node* card = cardOf(shopList, count - 1 - i);
        if (!card) break;
        if (engine::Node* strip = card->getChildByName("Image_tiao")) strip->setVisible(false);
        auto* picture = dynamic_cast<engine::ui::ImageView*>(card->getChildByName("shop1_jinbi1"));
        if (picture) {
            char file[48];
            std::snprintf(file, sizeof file, table.picture, i + 1);
            if (table.logPicture) engine::log("temp = %s", file);
            picture->loadTexture(file);
            if (engine::Label* amount =
                    engine::Label::createWithBMFont(kPriceFont, "x" + std::to_string(row.get + row.give))) {
                amount->setScale(kAmountScale);
                amount->setPosition(picture->getPositionX(), picture->getPositionY() - kAmountDrop);
                card->addChild(amount, kAmountZ);
            }
        }
        if (engine::ui::Button* buy = buyButtonOf(card)) {
            buy->setTag(i);
            auto handler = table.handler;
            buy->addTouchEventListener([this, handler](engine::Ref* s, TouchEventType t) { (this->*handler)(s, t); });
            addPrice(buy, row.diamond);
        }
    }
    shopList->jumpToPercentHorizontal(kListStartPercent);
    return true;
}

void ShopScene::onLifeItemClick(engine::Ref* sender, TouchEventType type) {
    buyRow(kSweetRows, sender, type);
}

void ShopScene::onCoinItemClick(engine::Ref* sender, TouchEventType type) {
    buyRow(kCoinRows, sender, type);
}

void ShopScene::buyRow(const RowTable& table, engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playChooseItemSound(false);
    if (type != TouchEventType::Ended) return;
    DBManager* db = DBManager::getInstance();
    int count = 0;
    ShopPrice row;
    if (!(db->*table.read)(button->getTag(), count, row)) return;
    const Wallet::Charge cost = Wallet::charge(Price::diamonds(row.diamond));
    if (!cost.paid) {
        // The row stays unbought: the player taps it again with the diamonds taken.
        ShortfallPrompt::present(cost, shopReturnTo);
        return;
    }
    Wallet::grant(table.buysCoins ? Currency::Coins : Currency::Sweets, row.get + row.give);
    db->saveGameConfig();
    updateNum();
}

bool ShopScene::initGiftPackagePanel() {
    if (!shopList) return false;
    shopList->removeAllItems();
    shownPanel = kPackagesPanel;
    for (int card = 0; card < kPackageCards; ++card) shopList->pushBackDefaultItem();
    for (int card = 0; card < kPackageCards; ++card) {
        fillPackageCard(card);
        engine::log("GIFT_BUYeeeee");
    }
    engine::log("GIFT_BUY22222");
    shopList->jumpToPercentHorizontal(kListStartPercent);
    return true;
}

void ShopScene::fillPackageCard(int index) {
    engine::Node* card = cardOf(shopList, index);
    if (!card) return;
    if (auto* picture = dynamic_cast<engine::ui::ImageView*>(card->getChildByName("shop1_jinbi1"))) {
        char file[32];
        std::snprintf(file, sizeof file, "UI/UI/gift%d.png", index + 1);
        picture->loadTexture(file);
    }
    engine::Node* name = card->getChildByName("Label_name");
    engine::ui::Button* buy = buyButtonOf(card);
    if (index == kLockedCard) {
        Caption::addAt(name, languageText("more_packages_1"), kNameStyle, kNameZ);
        if (!buy) return;
        buy->setEnabled(false);
        buy->setVisible(false);
        if (auto* lock = engine::Sprite::create(kLockPicture)) {
            lock->setPosition(buy->getPositionX(), buy->getPositionY() + kLockRaise);
            card->addChild(lock, kLockZ);
        }
        Caption::addAt(buy, languageText("info_2"), kComingStyle, kNameZ);
        return;
    }
    const int packageId = kFirstPackageId + index;
    GiftPackagePrice package;
    DBManager::getInstance()->getGiftPackageByID(packageId, package);
    Caption::addAt(name, package.name, kNameStyle, kNameZ);
    if (engine::Node* spot = card->getChildByName("Label_description")) {
        engine::Label* about = engine::Label::createWithSystemFont(package.description, "", 15, kDescriptionWidth);
        if (about) {
            about->setTextColor(kDescriptionColour);
            about->setAnchorPoint({0, 1});
            about->setPosition(spot->getPositionX() - kDescriptionShift, spot->getPositionY());
            card->addChild(about, kTextZ);
        }
    }
    if (!buy) return;
    buy->setTag(index);
    buy->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { onGiftItemClick(s, t); });
    if (boughtFlag(packageId)) {
        showBought(buy);
        return;
    }
    // The caption is the button's own child: it goes with the button once bought.
    if (engine::Label* caption = Caption::create(languageText("buy_1"), kBuyStyle)) {
        caption->setPosition(buy->getContentSize().width / 2, buy->getContentSize().height / 2);
        buy->addChild(caption, kTextZ);
    }
}

void ShopScene::onGiftItemClick(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playChooseItemSound(false);
    if (type == TouchEventType::Ended) OfferLayer::present(button->getTag() + kFirstPackageOffer);
}

void ShopScene::updateBuyGift1(engine::Ref*) {
    updateBuyGift(0);
}

void ShopScene::updateBuyGift2(engine::Ref*) {
    updateBuyGift(1);
}

void ShopScene::updateBuyGift(int card) {
    updateNum();
    const std::string flag = GlobalData::packageBoughtKey(kFirstPackageId + card);
    engine::UserSettings* settings = engine::UserSettings::getInstance();
    if (settings->getBoolForKey(flag, false)) return;
    // Another panel's cards are no package cards: the stored flag marks the card when
    // the packages panel is built again.
    if (shownPanel == kPackagesPanel) {
        if (engine::ui::Button* buy = buyButtonOf(cardOf(shopList, card))) showBought(buy);
    }
    settings->setBoolForKey(flag, true);
}
