/*
 * Runs the pet draw screen, where a lever pull costs diamonds and a reel picks the prize. init()
 * binds the buttons, builds the reel and, at the right tutorial step, lays a guide over the lever.
 * A pull charges the price, starts the reel and locks both buttons; showTheGift() then presents
 * the prize and unlocks them. If the reel cannot start, the price is paid back at once.
 */
#include "Scenes/DrawPetLayer.h"

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/GuideStep.h"
#include "Data/LanguageText.h"
#include "Scenes/Caption.h"
#include "Scenes/GuideTouchLayer.h"
#include "Scenes/OfferLayer.h"
#include "Scenes/Scoller.h"
#include "Scenes/ShowGiftLayer.h"
#include "Services/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserSettings.h"
#include "engine/ui/ActionPlayer.h"
#include "engine/ui/Widget.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kUpdateMoney = "notification_update_money";
constexpr const char* kLampAction = "deng";
constexpr const char* kArrowAction = "jiantou";
constexpr const char* kPullAction = "qiu";
// Fixed text, separate from the kPrice that a pull charges; the two have to be changed together.
constexpr const char* kPriceText = "x30";
constexpr const char* kPriceFont = "fonts/number7.fnt";
constexpr engine::Color3B kPulledTint{75, 75, 75};
const CaptionStyle kTitleStyle{20, {127, 26, 64, 255}, 6};
const CaptionStyle kCostStyle{20, {92, 35, 32, 255}, 6};
constexpr float kTitleWidth = 288;
constexpr int kPrizeZ = 255;

// The tutorial's hole over the lever, from the window's centre.
constexpr engine::Vec2 kGuideAnchorOffset{145, -50};
constexpr engine::Size kGuideHole{96, 101};
constexpr engine::Vec2 kGuideHoleOffset{-48, -50};  // the hole's corner from the anchor
constexpr int kGuideVariant = 5;

// Sent after the charge and again after a refund, so that observers of the balance hear of both
// changes.
void postMoney() {
    engine::NotificationCenter::getInstance()->postNotification(kUpdateMoney);
}

}  // namespace

// The argument is ignored; the opener matters in open() alone, where it picks the z order.
DrawPetLayer* DrawPetLayer::create(const int&) {
    return engine::createObject<DrawPetLayer>();
}

DrawPetLayer* DrawPetLayer::open(const int& opener) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    DrawPetLayer* screen = running ? create(opener) : nullptr;
    if (screen) running->addChild(screen, opener == kFromTeamScreen ? kTeamScreenZ : kLobbyZ, kTag);
    return screen;
}

bool DrawPetLayer::init() {
    if (!initModal({kLayoutFile, Placement::Centred})) return false;
    if (!getLayoutRoot()) return true;  // closes on its first frame
    addLabels();
    Handler clicked = [this](engine::Ref* s, TouchEventType t) { ButtonClicked(s, t); };
    closeButton = bindButton("petchouqu_tc", kCloseTag, clicked);
    lever = bindButton("petchouqu_qiu", kLeverTag, clicked);
    if (engine::ui::Widget* host = findWidget("panel_tag")) {
        reel = Scoller::create();
        if (reel) {
            reel->setDrawPetLayer(this);
            host->addChild(reel);
        } else {
            // The screen still opens without a reel: pullLever() tests for it before it takes any
            // diamonds.
            engine::log("DrawPetLayer: the reel cannot be built; the lever stays idle");
        }
    }
    playDecoration(kLampAction);
    playDecoration(kArrowAction);
    showGuideLayer();
    return true;
}

void DrawPetLayer::addLabels() {
    if (engine::Label* title = Caption::addAt(findWidget("petchouqu_label"), languageText("draw_1"), kTitleStyle, 0)) {
        title->setWrapWidth(kTitleWidth);
        title->setAlignment(engine::TextHAlignment::Left);
    }
    Caption::addAt(findWidget("petchouqu_xiaohao"), languageText("expend_1"), kCostStyle, 0);
    engine::ui::Widget* place = findWidget("petchouqu_shuzi");
    engine::Label* price = engine::Label::createWithBMFont(kPriceFont, kPriceText, engine::TextHAlignment::Left);
    if (place && place->getParent() && price) {
        // Anchored at its left edge and mid-height, so the text starts at the placeholder's
        // position and grows to the right.
        price->setAnchorPoint({0, 0.5f});
        price->setPosition(place->getPosition());
        // Added beside the placeholder, not inside it, because the copied position is in the
        // coordinates of the placeholder's parent.
        place->getParent()->addChild(price);
    }
}

void DrawPetLayer::onExit() {
    engine::ui::ActionPlayer::getInstance()->releaseActions(kLayoutFile);
    ModalLayer::onExit();
}

void DrawPetLayer::showGuideLayer() {
    GlobalData* state = GlobalData::getInstance();
    // A player in FreePlay is moved on to DrawLever and gets the guide in this same call; at any
    // other step the screen opens without it.
    if (state->guideStep == GuideStep::FreePlay) state->guideStep = GuideStep::DrawLever;
    if (state->guideStep != GuideStep::DrawLever) return;
    state->callUM("guide_step7");
    grantGuideDiamonds();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 anchor{window.width / 2 + kGuideAnchorOffset.x, window.height / 2 + kGuideAnchorOffset.y};
    // In a 960 x 640 window the anchor is (625, 270), and the hole reaches from (577, 220) to
    // (673, 321).
    const engine::Rect hole(anchor.x + kGuideHoleOffset.x, anchor.y + kGuideHoleOffset.y, kGuideHole.width,
                            kGuideHole.height);
    if (GuideTouchLayer* guide =
            GuideTouchLayer::create(GuideKind::MenuHole, hole, anchor, "UI/UI/petchouqu_yaoganqiu.png",
                                    "newbie_text_11", 1.0f, 1.0f, kGuideVariant))
        addChild(guide, kGuideZ);
}

void DrawPetLayer::grantGuideDiamonds() {
    // Once per player: stored with the diamonds, so neither a second visit nor a restart
    // before the pull gives them again.
    engine::UserSettings* settings = engine::UserSettings::getInstance();
    if (settings->getBoolForKey(kGuideGiftSetting, false)) return;
    DBManager* db = DBManager::getInstance();
    // setMoney adds to the balance, so this gives exactly the price of one pull on top of what the
    // player has.
    db->setMoney(0, 0, kPrice);
    db->saveGameConfig();
    settings->setBoolForKey(kGuideGiftSetting, true);
}

void DrawPetLayer::ButtonClicked(engine::Ref* sender, TouchEventType type) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!widget) return;
    if (type == TouchEventType::Began) {
        SoundManager::sharedSoundManager()->playChooseItemSound(false);
        return;
    }
    // A press acts at its first movement, or at its release when it does not move.
    if (type != TouchEventType::Moved && type != TouchEventType::Ended) return;
    // Told apart by the tags given in init(), as both buttons share this handler.
    if (widget->getTag() == kLeverTag) {
        pullLever();
    } else if (widget->getTag() == kCloseTag) {
        close();
    }
}

void DrawPetLayer::pullLever() {
    if (!lever) return;
    lever->setTouchEnabled(false);  // the rest of this touch does nothing
    if (!reel) {
        lever->setTouchEnabled(true);
        return;
    }
    DBManager* db = DBManager::getInstance();
    int sweets = 0, coins = 0, diamonds = 0;
    db->getMoney(sweets, coins, diamonds);
    // A balance equal to the price is enough. With less, an offer for the price is shown if there
    // is one (a negative id means none), and nothing is charged.
    if (diamonds < kPrice) {
        int amount = 0;
        const int offer = db->getDiamondOfferID(kPrice, amount);
        if (offer >= 0) OfferLayer::present(offer);
        lever->setTouchEnabled(true);
        return;
    }
    // The screen must not close while the reel turns, since the prize is still to be shown. After
    // a successful start both buttons stay off until showTheGift().
    if (closeButton) closeButton->setTouchEnabled(false);
    db->setMoney(0, 0, -kPrice);
    postMoney();
    // The price is taken before the start, so a false result must be matched by a refund of the
    // same amount and by unlocking the buttons.
    if (!reel->startRotate()) {
        // Nothing left to win: the pull is given back.
        db->setMoney(0, 0, kPrice);
        postMoney();
        setButtonsTouchable(true);
        return;
    }
    // The dark tint marks the lever as pulled; showTheGift() sets it back to white.
    lever->setColor(kPulledTint);
    playDecoration(kPullAction);
}

void DrawPetLayer::setButtonsTouchable(bool touchable) {
    if (closeButton) closeButton->setTouchEnabled(touchable);
    if (lever) lever->setTouchEnabled(touchable);
}

// Ends a pull: `drawIndex` selects the prize to present. The buttons are unlocked even when no
// prize layer could be created, or the screen would stay locked.
void DrawPetLayer::showTheGift(int drawIndex) {
    if (getParent()) {
        // Made a sibling of this screen, so kPrizeZ orders it among the parent's children and
        // closing this screen does not remove it.
        if (ShowGiftLayer* prize = ShowGiftLayer::create(drawIndex)) getParent()->addChild(prize, kPrizeZ);
    }
    setButtonsTouchable(true);
    if (lever) lever->setColor(engine::Color3B::WHITE);  // ready for another pull
}
