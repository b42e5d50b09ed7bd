// The lobby's prop panel: six prop cards to buy from, a button bar to the pet draw, the
// shop and the settings, and the tab to the rank panel.
#include <string>

#include "Data/DBManager.h"
#include "Data/LanguageText.h"
#include "Data/Wallet.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Shared/Caption.h"
#include "Scenes/Shared/ShortfallPrompt.h"
#include "Scenes/Shop/PopLayer.h"
#include "Scenes/Shop/ShopScene.h"
#include "Services/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"

namespace {

using engine::ui::TouchEventType;

constexpr float kPanelShift = 7;  // points left of the panel root's left half
constexpr int kPanelZ = 1;
constexpr int kTabCaptionZ = 19;
constexpr float kTabCaptionTurn = 90;  // degrees: the captions run down the tabs
constexpr engine::Color4B kBarOutline{63, 74, 102, 255};
const CaptionStyle kPropsTabStyle{30, {242, 160, 16, 255}};
const CaptionStyle kRankTabStyle{30, {64, 121, 175, 255}};

/// One entry of the button bar: the icon that looks pressed, the touch button that acts
/// and the caption at the icon's right.
struct BarEntry {
    const char* icon;
    const char* touch;
    int tag;
    const char* captionKey;
    float size;
    int z;
    float gap;        // points from the icon's right edge to the caption's middle
    float wrapWidth;  // 0: one line
};
constexpr const char* kNumberFont = "fonts/number6_0.fnt";
constexpr const char* kCountBadge = "ready_djshuliang_di";
constexpr int kCountTag = 2015;      // the count label on its card
constexpr float kCountRaise = 4;     // points above the badge's middle
constexpr float kListLeft = 6;       // points in from the container's left side
constexpr float kCardsMargin = -15;  // the cards overlap a little
constexpr float kIconScale = 0.7f;
constexpr float kPriceScale = 0.5f;
constexpr int kCardTextZ = 19;
const CaptionStyle kBuyStyle{20, {242, 160, 16, 255}};
constexpr engine::Color4B kDescriptionColour{32, 150, 164, 255};
constexpr float kDescriptionWidth = 164;  // points

/// A card's icon by the item it sells: a frame of "pictures/GameProps.plist", or a file.
struct PropIcon {
    int item;
    const char* picture;
    bool isFrame;
};
constexpr PropIcon kPropIcons[] = {
    {160018, "hd.png", true},    {160023, "UI/UI/szh.png", false}, {160026, "swfx.png", true},
    {160027, "swfx2.png", true}, {160028, "swcc.png", true},       {160029, "swcc2.png", true},
};

/// Card i sells prop index i, listed in row i + 1 of the prop table.
PropsConfig propRow(int card) {
    PropsConfig row;
    DBManager::getInstance()->getPropsConfigByIndex(card + 1, &row);
    return row;
}

int propCount(int card) {
    int count = 0;
    DBManager::getInstance()->getPropNumByIndex(card, count);
    return count;
}

/// The count on the card's badge; none shows below 1. A card filled or bought at shows
/// three digits at 0.3, a refresh at 0.4 (`hundreds` false).
void showCount(engine::Node* card, int count, bool hundreds) {
    auto* label = dynamic_cast<engine::Label*>(card->getChildByTag(kCountTag));
    engine::Node* badge = card->getChildByName(kCountBadge);
    const bool shown = count >= 1;
    if (badge) badge->setVisible(shown);
    if (!label) return;
    label->setVisible(shown);
    if (!shown) return;
    label->setString(std::to_string(count));
    label->setScale(count < 10 ? 0.5f : count < 100 || !hundreds ? 0.4f : 0.3f);
}

void fillCard(engine::Node* card, int index, const engine::ui::Widget::TouchCallback& buy) {
    const PropsConfig row = propRow(index);
    if (auto* icon = dynamic_cast<engine::ui::ImageView*>(card->getChildByName("ready_dj"))) {
        for (const PropIcon& known : kPropIcons) {
            if (known.item != row.item) continue;
            icon->loadTexture(known.picture, known.isFrame);
            icon->setScale(kIconScale);
        }
    }
    if (engine::Node* badge = card->getChildByName(kCountBadge)) {
        engine::Label* count = engine::Label::createWithBMFont(kNumberFont, "");
        if (count) {
            count->setTag(kCountTag);
            count->setPosition(badge->getPositionX(), badge->getPositionY() + kCountRaise);
            card->addChild(count, kCardTextZ);
        }
    }
    showCount(card, propCount(index), true);

    // The price: coins when the row has a coin price, else diamonds in place of the coin.
    auto* coinIcon = dynamic_cast<engine::ui::ImageView*>(card->getChildByName("ready_djk_jb"));
    const int price = row.price >= 1 ? row.price : row.diamond;
    if (coinIcon && price >= 1) {
        const float iconWidth = coinIcon->getContentSize().width;  // the coin's, also for a diamond
        if (row.price < 1) {
            coinIcon->loadTexture("UI/UI/common_zuanshi.png");
            coinIcon->setScale(kIconScale);
        }
        if (engine::Label* number = engine::Label::createWithBMFont(kNumberFont, std::to_string(price))) {
            number->setAnchorPoint({0, 0});
            number->setScale(kPriceScale);
            number->setPosition(coinIcon->getPositionX() + iconWidth / 2 - 5, coinIcon->getPositionY() - 13);
            card->addChild(number, kCardTextZ);
        }
    }
    if (engine::Node* spot = card->getChildByName("description")) {
        engine::Label* about = engine::Label::createWithSystemFont(row.description, "", 15, kDescriptionWidth);
        if (about) {
            about->setTextColor(kDescriptionColour);
            about->setPosition(spot->getPosition());
            card->addChild(about, kCardTextZ);
        }
    }
    auto* button = dynamic_cast<engine::ui::Widget*>(card->getChildByName("ready_goumai_anniu"));
    if (!button) return;
    button->setTag(index);
    button->addTouchEventListener(buy);
    Caption::addAt(button, languageText("buy_1"), kBuyStyle, kCardTextZ, {4, 4});
}

constexpr BarEntry kBarEntries[] = {
    // Each caption starts 4 points right of its icon and ends before the next icon.
    {"rankingScene_yaoqinghaoyou", "frend_button", ReadyScene::Tag::Lottery, "lottery_1", 20, 19, 34, 0},
    {"rankingScene_xitongjiangli", "draw_button", ReadyScene::Tag::Shop, "shop_1", 20, 3, 24, 0},
    {"rankingScene_shezhianniu_2", "set_button", ReadyScene::Tag::Settings, "settings_1", 20, 3, 24, 0},
};

}  // namespace

void ReadyScene::initPropPanel() {
    propPanel = engine::ui::LayoutReader::widgetFromFile(kPropPanelFile);
    if (!propPanel) return;
    propPanel->setAnchorPoint({0.5f, 0.5f});
    propPanel->setPositionX(-propPanel->getContentSize().width / 2 - kPanelShift);
    panelRoot->addChild(propPanel, kPanelZ);

    auto find = [this](const char* name) { return widgetIn(propPanel, name, kPropPanelFile); };
    auto click = [this](engine::Ref* sender, TouchEventType type) { ButtonClicked(sender, type); };

    for (const BarEntry& entry : kBarEntries) {
        if (engine::ui::Widget* touch = find(entry.touch)) {
            touch->setTag(entry.tag);
            touch->addTouchEventListener(click);
        }
        engine::ui::Widget* icon = find(entry.icon);
        if (!icon) continue;
        const CaptionStyle style{entry.size, kBarOutline};
        const engine::Vec2 offset{icon->getContentSize().width / 2 + entry.gap, 0};
        engine::Label* caption = Caption::addAt(icon, languageText(entry.captionKey), style, entry.z, offset);
        if (caption && entry.wrapWidth > 0) caption->setWrapWidth(entry.wrapWidth);
    }

    // This panel is showing: its own tab does nothing, the other one starts the flip.
    if (engine::Label* caption =
            Caption::addAt(find("ready_dj_anniu_1_0"), languageText("props_1"), kPropsTabStyle, kTabCaptionZ, {2, -5}))
        caption->setRotation(kTabCaptionTurn);
    engine::ui::Widget* rankTab = find("ready_fh_anniu_1");
    if (rankTab) {
        rankTab->setTag(Tag::ToRank);
        rankTab->addTouchEventListener(click);
    }
    if (engine::Label* caption = Caption::addAt(rankTab, languageText("rank_1"), kRankTabStyle, kTabCaptionZ, {7, -5}))
        caption->setRotation(kTabCaptionTurn);
    initPropList();
}

void ReadyScene::initPropList() {
    engine::ui::Widget* container = engine::ui::WidgetSearch::seekWidgetByName(propPanel, "ready_cengrongqi_0");
    engine::ui::Widget* model = engine::ui::LayoutReader::widgetFromFile(kPropCardFile);
    if (!container || !model) {
        engine::log("%s: no card container, or no %s; the prop panel has no cards", kPropPanelFile, kPropCardFile);
        return;
    }
    const engine::Node* bar = container->getChildByName("rankingScene_anniulan");
    const float barHeight = bar ? bar->getContentSize().height : 0;
    const engine::Size box = container->getContentSize();
    propList = engine::ui::ListView::create();
    propList->setDirection(engine::ui::ScrollView::Direction::Vertical);
    propList->setTouchEnabled(true);
    propList->setAnchorPoint({0, 0});
    propList->setBounceEnabled(true);
    propList->setContentSize({box.width, box.height - barHeight});
    propList->setPosition(kListLeft, barHeight);
    propList->setItemsMargin(kCardsMargin);
    container->addChild(propList);
    propList->setItemModel(model);
    auto buy = [this](engine::Ref* sender, TouchEventType type) { onItemClicked(sender, type); };
    for (int card = 0; card < DBManager::kPropCount; ++card) {
        propList->pushBackDefaultItem();
        if (engine::Node* plate = propList->getItem(card)->getChildByName("ready_ditu")) fillCard(plate, card, buy);
    }
    propList->jumpToTop();  // the first card first
}

engine::Node* ReadyScene::propCard(int card) const {
    engine::ui::Widget* item = propList ? propList->getItem(card) : nullptr;
    return item ? item->getChildByName("ready_ditu") : nullptr;
}

void ReadyScene::updatePropNum() {
    if (!propList) return;
    for (int card = 0; card < DBManager::kPropCount; ++card) {
        if (engine::Node* plate = propCard(card)) showCount(plate, propCount(card), false);
    }
}

void ReadyScene::onItemClicked(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playChooseItemSound(false);
    if (type != TouchEventType::Ended) return;
    const int card = button->getTag();
    const PropsConfig row = propRow(card);
    // One currency a row: coins when it has a coin price, else diamonds; so a tap buys one.
    const Price price = row.price > 0 ? Price::coins(row.price) : Price::diamonds(row.diamond);
    if (price.amount <= 0) return;
    if (propCount(card) >= DBManager::kPropCountMax) {
        // A full stack takes no more: nothing is charged for a prop that could not be added.
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (auto* full = PopLayer::create(languageText("props_full_1"), PopKind::Message, -1, -1); full && running)
            running->addChild(full, kDialogZ);
        return;
    }
    const Wallet::Charge cost = Wallet::charge(price);
    if (!cost.paid) {
        ShortfallPrompt::present(cost, ShopScene::kReturnToLobby);
        return;
    }
    updateNum();
    DBManager* db = DBManager::getInstance();
    db->setPropNumByIndex(card, 1);
    db->saveGameConfig();
    if (engine::Node* plate = propCard(card)) showCount(plate, propCount(card), true);
}
