/*
 * Shows seven daily reward cards and pays out today's one when the claim button is released. Setup
 * asks the login streak for today's card, builds each card from its row in the database, and keeps
 * today's item and count for the claim. The claim grants that reward, refreshes the lobby, moves
 * the streak on, saves, marks the card received and puts a reward card on top. The order matters:
 * the claimed flag is set before anything is granted, and the save comes before the reward card
 * can fail.
 */
#include "Scenes/Lobby/GiftLayer.h"

#include <string>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/ItemGrant.h"
#include "Data/LanguageText.h"
#include "Data/LoginStreak.h"
#include "Data/TextFormat.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Rewards/ShowDailyGiftLayer.h"
#include "Scenes/Shared/Caption.h"
#include "Services/GameClock.h"
#include "Services/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kCountFont = "fonts/number7.fnt";
constexpr const char* kReceivedCountFont = "fonts/num13.fnt";
constexpr int kReceivedLabelZ = 30;
constexpr int kClaimCaptionZ = 255;
constexpr float kReceivedTurn = -45;  // degrees: along the received band
// 76 of 255, so a received day's picture shows at about 30 percent.
constexpr uint8_t kReceivedPictureOpacity = 76;

// Lower-left corners of the seven cards in the panel "dj": four above, three below.
constexpr engine::Vec2 kCardSpots[GiftLayer::kDays] = {{-284, -3},   {-134, -3},   {16, -3},  {166, -3},
                                                       {-284, -152}, {-134, -152}, {16, -152}};
constexpr int kCardZ = 20;

const CaptionStyle kClaimStyle{26, {181, 60, 102, 255}};
const CaptionStyle kTitleStyle{25, {255, 255, 255, 255}, 4, {98, 91, 91, 255}};
const CaptionStyle kReceivedTitleStyle{25, {255, 255, 255, 255}, 4, {128, 207, 247, 255}};
const CaptionStyle kReceivedStyle{20, {154, 33, 84, 255}};

const char* const kDayEvents[GiftLayer::kDays] = {"daily_1st", "daily_2nd", "daily_3rd", "daily_4th",
                                                  "daily_5th", "daily_6th", "daily_7th"};

/// What a card shows of a reward the login gift grants; other items keep the
/// layout's picture and are not granted.
struct Reward {
    int item;
    const char* picture;
    // True when the picture is the name of a sprite frame, whose sheet must already be loaded;
    // false when it is the path of a picture file.
    bool isFrame;
    float scale;
};
constexpr Reward kRewards[] = {
    {ItemGrant::kCoins, "UI/UI/ready_jinbi.png", false, 1},
    {ItemGrant::kDiamonds, "UI/UI/ready_zuanshi2.png", false, 1},
    {160018, "hd.png", true, 0.5f},     // shield
    {160027, "swfx2.png", true, 0.5f},  // start dash 1500 m
    {160029, "swcc2.png", true, 0.5f},  // death dash +700 m
};

// Null means more than a missing picture: onItemCheck also uses it to decide that an item is not
// granted. A new kind of reward therefore needs a row in kRewards.
const Reward* rewardOf(int item) {
    for (const Reward& reward : kRewards) {
        if (reward.item == item) return &reward;
    }
    return nullptr;
}

engine::ui::Widget* frameOf(engine::ui::Widget* card) {
    return card ? engine::ui::WidgetSearch::seekWidgetByName(card, "login_dikuang") : nullptr;
}

engine::ui::Widget* inFrame(engine::ui::Widget* frame, const char* name) {
    engine::ui::Widget* widget = frame ? engine::ui::WidgetSearch::seekWidgetByName(frame, name) : nullptr;
    // Logged only when the frame exists, so that a card without a frame is reported once by
    // addCard and not again for each widget sought in it.
    if (frame && !widget) engine::log("%s: no widget %s", GiftLayer::kCardFile, name);
    return widget;
}

void showIn(engine::ui::Widget* frame, const char* name) {
    if (engine::ui::Widget* widget = inFrame(frame, name)) widget->setVisible(true);
}

void addReceivedLabel(engine::ui::Widget* frame) {
    if (engine::Label* label =
            Caption::addAt(inFrame(frame, "Label_6"), languageText("have_received_1"), kReceivedStyle, kReceivedLabelZ))
        label->setRotation(kReceivedTurn);
}

/// The count label at the place of "Label_4", in `font`, in place of the one shown (the
/// text is a copy: it may be the shown label's own).
void setCount(engine::ui::Widget* frame, std::string text, const char* font) {
    engine::ui::Widget* place = inFrame(frame, "Label_4");
    if (!place || !place->getParent()) return;
    engine::Node* parent = place->getParent();
    // The label is found by its tag and removed first, so a card has at most one count even when
    // updateGift sets it again in another font.
    if (engine::Node* shown = parent->getChildByTag(GiftLayer::kCountTag)) parent->removeChild(shown);
    engine::Label* label = engine::Label::createWithBMFont(font, text);
    if (!label) return;
    // The new label shares the placeholder's parent, so the placeholder's position can be used
    // without conversion.
    label->setPosition(place->getPosition());
    label->setTag(GiftLayer::kCountTag);
    parent->addChild(label, 0);
}

}  // namespace

GiftLayer* GiftLayer::create() {
    return engine::createObject<GiftLayer>();
}

bool GiftLayer::init() {
    if (!initModal({kLayoutFile, Placement::DesignFrame})) return false;
    if (!getLayoutRoot()) return true;  // closes on its first frame: the gift shows again next time
    engine::ui::Widget* holder = findWidget("dj");
    engine::ui::Widget* claim = holder ? engine::ui::WidgetSearch::seekWidgetByName(holder, "login_lqanniu") : nullptr;
    if (!claim) {
        // With no way to claim, the dialog would hold the lobby for ever.
        engine::log("%s: no claim button login_lqanniu; the login gift is not shown", kLayoutFile);
        return false;
    }
    Caption::addAt(claim, languageText("receive_1"), kClaimStyle, kClaimCaptionZ);
    claim->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { onItemCheck(sender, type); });
    claim->setTouchEnabled(true);

    const int today = LoginStreak::todayCard();
    // The index travels on the button because the streak has already moved on when onItemCheck
    // needs it for updateGift; asking for today's card again at that point could name another day.
    claim->setTag(today);
    for (int i = 0; i < kDays; ++i) addCard(holder, i, today);
    return true;
}

void GiftLayer::addCard(engine::ui::Widget* holder, int index, int today) {
    int item = 0, count = 0;
    // The table counts days from 1 and the cards from 0, so card 0 reads row 1. Item and count
    // start at 0 in case no row fills them.
    DBManager::getInstance()->getDailyBonusByID(index + 1, item, count);
    // Kept before the card is loaded, so a card file that fails to load does not cost the player
    // today's reward.
    if (index == today) {
        todayItem = item;
        todayCount = count;
    }
    engine::ui::Widget* card = engine::ui::LayoutReader::widgetFromFile(kCardFile);
    if (!card) return;
    // A plain pointer for later lookups; the card lives as a child of the holder. The entry stays
    // null when loading failed, which frameOf accepts.
    cards[index] = card;
    card->setPosition(kCardSpots[index]);
    holder->addChild(card, kCardZ);

    engine::ui::Widget* frame = frameOf(card);
    if (!frame) {
        engine::log("%s: no frame login_dikuang", kCardFile);
        return;
    }
    // With today at 2, cards 0 and 1 are received, card 2 gets the today mark, and cards 3 to 6
    // stay plain.
    const bool received = index < today;
    Caption::addAt(inFrame(frame, "Label_3"), formatIntegers(languageText("daily_1"), {index + 1}),
                   received ? kReceivedTitleStyle : kTitleStyle, 0);
    auto* picture = dynamic_cast<engine::ui::ImageView*>(inFrame(frame, "Image_2"));
    if (const Reward* reward = rewardOf(item); reward && picture) {
        picture->loadTexture(reward->picture, reward->isFrame);
        picture->setScale(reward->scale);
    }
    if (index == today) showIn(frame, "login_today");
    if (received) {
        if (picture) picture->setOpacity(kReceivedPictureOpacity);
        showIn(frame, "login_ylq");
        addReceivedLabel(frame);
    }
    // A day without its row in the table shows no count.
    if (count > 0) setCount(frame, "x" + std::to_string(count), received ? kReceivedCountFont : kCountFont);
}

engine::ui::Widget* GiftLayer::getCard(int index) const {
    return index >= 0 && index < kDays ? cards[index] : nullptr;
}

void GiftLayer::onItemCheck(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playChooseItemSound(false);
    // Once only: a second touch, or one while the reward card comes in, grants nothing more.
    if (type != TouchEventType::Ended || claimed) return;
    // Set before the grant, so nothing that happens during the claim can start a second one.
    claimed = true;

    DBManager* db = DBManager::getInstance();
    // The lobby is tested last, so the grant is made even without one. Items outside kRewards are
    // never passed to the grant.
    if (rewardOf(todayItem) && ItemGrant::grant(*db, todayItem, todayCount) && readyScene) {
        // A prop index of 0 or more means the reward is a prop and changes the prop counts;
        // otherwise it changes the wallet.
        if (ItemGrant::propIndexOf(todayItem) >= 0)
            readyScene->updatePropNum();
        else
            readyScene->updateNum();
    }
    LoginStreak::claim(GameClock::now());
    // One save covers both the reward and the advanced streak. It comes before the reward card is
    // created, so a failure there cannot undo the claim.
    db->saveGameConfig();
    updateGift(button->getTag());

    ShowDailyGiftLayer* rewardCard = ShowDailyGiftLayer::create(todayItem, todayCount);
    if (!rewardCard) {
        close();  // nothing would close the dialog: the claim is made and saved
        return;
    }
    addChild(rewardCard, kRewardCardZ);
}

// Turns a card from today's look to the received look. A missing card only skips the drawing; the
// day's event is still sent, as long as the index is in range.
void GiftLayer::updateGift(int index) {
    if (index < 0 || index >= kDays) return;
    if (engine::ui::Widget* frame = frameOf(cards[index])) {
        showIn(frame, "login_ylq");
        addReceivedLabel(frame);
        engine::ui::Widget* place = inFrame(frame, "Label_4");
        engine::Node* shown = place && place->getParent() ? place->getParent()->getChildByTag(kCountTag) : nullptr;
        // The text of the shown count is reused in the received font. A card that showed no count
        // gets none here.
        if (auto* count = dynamic_cast<engine::Label*>(shown)) setCount(frame, count->getString(), kReceivedCountFont);
    }
    GlobalData::getInstance()->callUM(kDayEvents[index]);
}
