/*
 * Lets the player collect the ids in DBManager's pendingBonusIds, working on that vector directly
 * rather than on a copy. init binds the buttons and buildList gives each unclaimed id a row whose
 * claim button carries the id's position as its tag. A single claim pays out, overwrites the id
 * with -1, saves and drops the row; claiming all pays and erases the remaining ids in one pass.
 * Because tags are positions in the vector, entries may be erased only when no row will use its
 * tag again: after claim all, in leave or in onExit.
 */
#include "Scenes/Rewards/MessageLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Data/DBManager.h"
#include "Data/LanguageText.h"
#include "Data/MailboxId.h"
#include "Data/Wallet.h"
#include "Scenes/Shared/Caption.h"
#include "Services/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/ActionPlayer.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kUpdateBonus = "notification_update_bonus";
// The checks here treat every negative id as claimed and 0 as a valid reward id, so a marker must
// stay below 0.
constexpr int kClaimed = -1;
constexpr int kRowZ = 19;
const CaptionStyle kClaimAllStyle{26, {181, 60, 102, 255}};
const CaptionStyle kCloseStyle{26, {242, 160, 16, 255}};
const CaptionStyle kClaimStyle{20, {242, 160, 16, 255}};
const CaptionStyle kRowTextStyle{25, {32, 150, 164, 255}, 1, {32, 150, 164, 255}};
constexpr float kRowTextWidth = 164;
constexpr engine::Vec2 kClaimCaptionOffset{4, 4};
constexpr float kListX = 6;
constexpr float kListMargin = 3;
constexpr float kPairIconScale = 0.8f;
constexpr const char* kCoinIcon = "UI/UI/resultScene_jinbi.png";
constexpr const char* kDiamondIcon = "UI/UI/common_zuanshi.png";

// Returns a reference to the profile's own vector, so each change made through it is part of what
// the next saveGameConfig works on.
std::vector<int>& pending() {
    return DBManager::getInstance()->pendingBonusIds;
}

void postBonus() {
    engine::NotificationCenter::getInstance()->postNotification(kUpdateBonus);
}

/// An icon and its "x%d" amount, from `anchor`'s place on.
void addPair(engine::Node* row, const engine::Node* anchor, const char* icon, int amount) {
    if (!anchor) return;
    // Both nodes are created before either is added, so a failure leaves no icon without its
    // number.
    engine::Sprite* picture = engine::Sprite::create(icon);
    engine::Label* number = engine::Label::createWithBMFont("fonts/number7.fnt", "x" + std::to_string(amount));
    if (!picture || !number) return;
    const engine::Vec2 at = anchor->getPosition();
    picture->setScale(kPairIconScale);
    picture->setAnchorPoint({0, 0.5f});
    picture->setPosition(at);
    row->addChild(picture, kRowZ);
    number->setAnchorPoint({0, 0.5f});
    // The number starts at the icon's scaled right edge: with the anchor at x 100 and a picture 50
    // wide, it sits at 100 + 0.8 * 50 = 140.
    number->setPosition(at.x + kPairIconScale * picture->getContentSize().width, at.y);
    row->addChild(number, kRowZ);
}

/// Adds an entry's reward to the wallet.
void payOut(int id) {
    // Starting from 0 means that an amount the lookup leaves untouched grants nothing. Marking the
    // id as claimed and saving are left to the caller.
    int coins = 0, diamonds = 0;
    DBManager::getInstance()->getTaskBonusByIndex(id, coins, diamonds);
    Wallet::grant(Currency::Coins, coins);
    Wallet::grant(Currency::Diamonds, diamonds);
}

}  // namespace

MessageLayer* MessageLayer::create() {
    return engine::createObject<MessageLayer>();
}

MessageLayer* MessageLayer::open(int z) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    MessageLayer* mailbox = running ? create() : nullptr;
    if (mailbox) running->addChild(mailbox, z);
    return mailbox;
}

bool MessageLayer::init() {
    if (!initModal({kLayoutFile, Placement::Centred})) return false;
    if (!getLayoutRoot()) return true;  // closes on its first frame
    Caption::addAt(bindButton("messagePanel1_anniu_02", kLayoutTag,
                              [this](engine::Ref* s, TouchEventType t) { resumeClick(s, t); }),
                   languageText("all_charge_1"), kClaimAllStyle, kRowZ);
    Caption::addAt(
        bindButton("messagePanel1_exit", kLayoutTag, [this](engine::Ref* s, TouchEventType t) { exitClicked(s, t); }),
        languageText("return_1"), kCloseStyle, kRowZ);
    buildList();
    return true;
}

void MessageLayer::buildList() {
    const std::vector<int>& ids = pending();
    // With an empty list, or one of claimed entries alone, no list view is made and `list` stays
    // null, which the click handlers check for.
    if (std::none_of(ids.begin(), ids.end(), [](int id) { return id >= 0; })) return;
    engine::ui::Widget* container = findWidget("messagePanel1_cengrongqi");
    engine::ui::Widget* model = container ? engine::ui::LayoutReader::widgetFromFile(kRowFile) : nullptr;
    if (!model) return;
    list = engine::ui::ListView::create();
    list->setDirection(engine::ui::ScrollView::Direction::Vertical);
    list->setTouchEnabled(true);
    list->setPositionX(kListX);
    list->setBounceEnabled(true);
    list->setContentSize(container->getContentSize());
    list->setItemsMargin(kListMargin);
    container->addChild(list);
    // The model has to be set before the loop, since pushBackDefaultItem makes each row from it.
    list->setItemModel(model);
    // A claimed entry left by a mailbox that went with its screen is no reward: no row.
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] < 0) continue;
        list->pushBackDefaultItem();
        // The row receives its position in ids, not its place on screen: ids {7, -1, 9} give two
        // rows with indexes 0 and 2.
        fillRow(list->getItems().back(), static_cast<int>(i), ids[i]);
    }
    list->jumpToTop();
}

void MessageLayer::fillRow(engine::ui::Widget* item, int index, int id) {
    // onItemClicked climbs from the button to its parent and then to that node's parent to find
    // the list item. The claim button must therefore stay a direct child of this node, and this
    // node a direct child of the item.
    engine::Node* row = item ? item->getChildByName("messagePanel1_dikuang_1") : nullptr;
    if (!row) {
        engine::log("%s: no row messagePanel1_dikuang_1", kRowFile);
        return;
    }
    auto place = [row](const char* name) { return engine::ui::WidgetSearch::seekWidgetByName(row, name); };
    const char* textKey = MailboxId::isRankingReward(id) ? "mailmessage_2" : "mailmessage_1";
    if (engine::Label* text = Caption::addAt(place("Label_bonus"), languageText(textKey), kRowTextStyle, kRowZ)) {
        text->setAnchorPoint({0, 0.5f});
        text->setWrapWidth(kRowTextWidth);
        text->setAlignment(engine::TextHAlignment::Left);
    }
    // Amounts below 1 show no pair, so the -1 start hides whatever the lookup does not fill in.
    int coins = -1, diamonds = -1;
    DBManager::getInstance()->getTaskBonusByIndex(id, coins, diamonds);
    if (coins >= 1) addPair(row, place("Label_coin"), kCoinIcon, coins);
    // Diamonds move into the coin place when there are no coins, leaving no gap: 0 coins and 5
    // diamonds show one pair at Label_coin.
    if (diamonds >= 1) addPair(row, place(coins >= 1 ? "Label_diamond" : "Label_coin"), kDiamondIcon, diamonds);
    engine::ui::Widget* claim = place("Button_11");
    if (!claim) return;
    claim->setTag(index);
    claim->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { onItemClicked(s, t); });
    claim->setTouchEnabled(true);
    Caption::addAt(claim, languageText("receive_1"), kClaimStyle, kRowZ, kClaimCaptionOffset);
}

void MessageLayer::onEnter() {
    ModalLayer::onEnter();
    if (!getLayoutRoot()) return;
    playEntrance(kEntrance, [this] { engine::ui::ActionPlayer::getInstance()->stopAction(kLayoutFile, kEntrance); });
}

// After leave() the claimed entries are already gone, so this normally finds nothing and skips a
// second save.
void MessageLayer::onExit() {
    // Also when the screen below is replaced with the mailbox on it: no claim is lost or repeated.
    if (eraseClaimed()) DBManager::getInstance()->saveGameConfig();
    engine::ui::ActionPlayer::getInstance()->releaseActions(kLayoutFile);
    ModalLayer::onExit();
}

bool MessageLayer::eraseClaimed() {
    std::vector<int>& ids = pending();
    const size_t before = ids.size();
    // Closes the gaps, {7, -1, 9} becoming {7, 9}, which shifts later positions and makes existing
    // row tags stale.
    ids.erase(std::remove_if(ids.begin(), ids.end(), [](int id) { return id < 0; }), ids.end());
    return ids.size() != before;
}

void MessageLayer::onItemClicked(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!isReady() || !button) return;
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playBtnSound(false);
    if (type != TouchEventType::Ended) return;
    engine::Node* parent = button->getParent();
    auto* item = parent ? dynamic_cast<engine::ui::Widget*>(parent->getParent()) : nullptr;
    // The list index and the tag drift apart as rows go. With ids {7, 8, 9}, claiming the first
    // leaves {-1, 8, 9}; the row for 8 is now at list index 0 but keeps tag 1. The index removes
    // the row, the tag finds the reward.
    const int index = item && list ? list->getIndex(item) : -1;
    const int tag = button->getTag();
    engine::log("tag = %d", tag);
    std::vector<int>& ids = pending();
    // The check for a non-negative id keeps a repeated release on the same button from paying
    // twice.
    if (tag >= 0 && tag < static_cast<int>(ids.size()) && ids[tag] >= 0) {
        // Payment and mark are both made before the save, so the profile is stored with the two
        // together.
        payOut(ids[tag]);
        ids[tag] = kClaimed;
        // Saved at once: the screen below may be replaced before the mailbox is closed.
        DBManager::getInstance()->saveGameConfig();
    }
    // Comes after the last use of the button, which belongs to the removed row. The row goes even
    // if nothing was paid.
    if (index >= 0) list->removeItem(static_cast<size_t>(index));
    postBonus();
}

void MessageLayer::resumeClick(engine::Ref*, TouchEventType type) {
    if (!isReady()) return;
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playBtnSound(false);
    if (type != TouchEventType::Ended) return;
    std::vector<int>& ids = pending();
    if (ids.empty()) return;
    // Paid ids are erased on the spot, as all rows are removed below. Entries already at -1 are
    // stepped over and wait for eraseClaimed: {-1, 8, 9} ends as {-1}.
    for (auto it = ids.begin(); it != ids.end();) {
        if (*it < 0) {
            ++it;
            continue;
        }
        payOut(*it);
        it = ids.erase(it);
    }
    // One save covers the whole batch, after the last payment.
    DBManager::getInstance()->saveGameConfig();
    if (list) list->removeAllItems();
    postBonus();
}

void MessageLayer::exitClicked(engine::Ref*, TouchEventType type) {
    if (!isReady()) return;
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playBtnSound(false);
    if (type == TouchEventType::Ended) leave();
}

void MessageLayer::onBackKey() {
    if (isReady()) leave();
}

// Saves even when no entry was erased, unlike onExit.
void MessageLayer::leave() {
    eraseClaimed();
    DBManager::getInstance()->saveGameConfig();
    close();
}
