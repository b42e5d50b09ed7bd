/*
 * Runs the pet draw from lever to prize. init binds both buttons to ButtonClicked and hosts the
 * reel; a press on the lever goes to pullLever, which charges, locks the buttons and starts the
 * reel. When the reel stops, showTheGift opens the prize card and unlocks the buttons. The touch
 * state of the buttons is therefore what keeps a second pull or a press on close from cutting into
 * a running one.
 */
#include "Scenes/Team/DrawPetLayer.h"

#include "Data/GlobalData.h"
#include "Data/GuideProgress.h"
#include "Data/GuideStep.h"
#include "Data/LanguageText.h"
#include "Data/Wallet.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "Scenes/Rewards/ShowGiftLayer.h"
#include "Scenes/Shared/Caption.h"
#include "Scenes/Shared/ShortfallPrompt.h"
#include "Scenes/Shop/ShopScene.h"
#include "Scenes/Team/Scoller.h"
#include "Services/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/ActionPlayer.h"
#include "engine/ui/Widget.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kUpdateMoney = "notification_update_money";
constexpr const char* kLampAction = "deng";
constexpr const char* kArrowAction = "jiantou";
constexpr const char* kPullAction = "qiu";
// Fixed text that is not built from kPrice, so the two must be changed together.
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

void postMoney() {
    engine::NotificationCenter::getInstance()->postNotification(kUpdateMoney);
}

}  // namespace

DrawPetLayer* DrawPetLayer::create(const int&) {
    return engine::createObject<DrawPetLayer>();
}

DrawPetLayer* DrawPetLayer::open(const int& opener) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // With no running scene nothing is created and the caller gets null.
    DrawPetLayer* screen = running ? create(opener) : nullptr;
    if (screen) running->addChild(screen, opener == kFromTeamScreen ? kTeamScreenZ : kLobbyZ, kTag);
    return screen;
}

bool DrawPetLayer::init() {
    if (!initModal({kLayoutFile, Placement::Centred})) return false;
    if (!getLayoutRoot()) return true;  // closes on its first frame
    addLabels();
    // Both buttons share this handler; the tags passed to bindButton are how ButtonClicked tells
    // them apart.
    Handler clicked = [this](engine::Ref* s, TouchEventType t) { ButtonClicked(s, t); };
    closeButton = bindButton("petchouqu_tc", kCloseTag, clicked);
    lever = bindButton("petchouqu_qiu", kLeverTag, clicked);
    if (engine::ui::Widget* host = findWidget("panel_tag")) {
        reel = Scoller::create();
        if (reel) {
            // Gives the reel its way back to showTheGift.
            reel->setDrawPetLayer(this);
            host->addChild(reel);
        } else {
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
        // Anchored at its left edge, so the text grows to the right from the placeholder's
        // position.
        price->setAnchorPoint({0, 0.5f});
        price->setPosition(place->getPosition());
        place->getParent()->addChild(price);
    }
}

void DrawPetLayer::onExit() {
    engine::ui::ActionPlayer::getInstance()->releaseActions(kLayoutFile);
    ModalLayer::onExit();
}

void DrawPetLayer::showGuideLayer() {
    // Called before step() is read, so the test below sees the guide as openDraw leaves it.
    GuideProgress::openDraw();
    if (GuideProgress::step() != GuideStep::DrawLever) return;
    GlobalData::getInstance()->callUM("guide_step7");
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // On a 960 by 640 window the anchor is (625, 270) and the hole's corner is (577, 220), so the
    // hole reaches to (673, 321).
    const engine::Vec2 anchor{window.width / 2 + kGuideAnchorOffset.x, window.height / 2 + kGuideAnchorOffset.y};
    const engine::Rect hole(anchor.x + kGuideHoleOffset.x, anchor.y + kGuideHoleOffset.y, kGuideHole.width,
                            kGuideHole.height);
    if (GuideTouchLayer* guide =
            GuideTouchLayer::create(GuideKind::MenuHole, hole, anchor, "UI/UI/petchouqu_yaoganqiu.png",
                                    "newbie_text_11", 1.0f, 1.0f, kGuideVariant))
        addChild(guide, kGuideZ);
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
    if (widget->getTag() == kLeverTag) {
        pullLever();
    } else if (widget->getTag() == kCloseTag) {
        close();
    }
}

void DrawPetLayer::onBackKey() {
    if (reel && reel->getPhase() != Scoller::Phase::Idle) return;
    close();
}

// Takes the price first, then starts the reel, and gives the price back if the reel refuses. With
// 100 diamonds an ordinary pull leaves 70, and a refused start brings the balance back to 100.
// Each early exit after the lever is switched off switches it on again; after a successful start
// both buttons stay off until showTheGift.
void DrawPetLayer::pullLever() {
    if (!lever) return;
    lever->setTouchEnabled(false);  // the rest of this touch does nothing
    if (!reel) {
        lever->setTouchEnabled(true);
        return;
    }
    // The tutorial's scripted pull is free: there is nothing to grant for it, nor to lose.
    const Price price = Price::diamonds(GuideProgress::isScriptedDraw() ? 0 : kPrice);
    // The same price object serves the refund below, so what is given back equals what was taken:
    // 0 for the scripted pull, 30 otherwise, even if the guide's step changes in between.
    const Wallet::Charge cost = Wallet::charge(price);
    if (!cost.paid) {
        ShortfallPrompt::present(cost, ShopScene::kReturnToLobby);
        lever->setTouchEnabled(true);
        return;
    }
    // Switched off only once the pull is paid, so a player who is short of diamonds can still
    // leave.
    if (closeButton) closeButton->setTouchEnabled(false);
    postMoney();
    if (!reel->startRotate()) {
        // Nothing left to win: the pull is given back.
        Wallet::grant(price.currency, price.amount);
        postMoney();
        setButtonsTouchable(true);
        return;
    }
    lever->setColor(kPulledTint);
    playDecoration(kPullAction);
}

void DrawPetLayer::setButtonsTouchable(bool touchable) {
    if (closeButton) closeButton->setTouchEnabled(touchable);
    if (lever) lever->setTouchEnabled(touchable);
}

void DrawPetLayer::showTheGift(int drawIndex) {
    if (getParent()) {
        // Added to the parent and not to this layer, so that the card outlives the screen it
        // closes.
        if (ShowGiftLayer* prize = ShowGiftLayer::create(drawIndex)) getParent()->addChild(prize, kPrizeZ);
    }
    // Runs even when no card was opened, because pullLever left both buttons off and the screen
    // would otherwise stay locked.
    setButtonsTouchable(true);
    if (lever) lever->setColor(engine::Color3B::WHITE);  // ready for another pull
}
