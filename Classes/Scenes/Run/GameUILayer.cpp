/*
 * Builds the run's HUD from a layout file, shows distance, score, bonus progress, team heads and
 * offers on it, and turns touches into commands for the game layer. The layout is loaded first,
 * because the panels, the bar and the head places are all looked up in it. A widget that is not
 * found is logged and its pointer stays null, and the later updates test for that and do nothing.
 * Button presses and touches on the screen halves meet in one callback per side, where the input
 * gate and the reverse setting decide what is sent. Gift offers arrive through a notification and
 * read the pending offer from GlobalData.
 */
#include "Scenes/Run/GameUILayer.h"

#include <algorithm>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/GuideStep.h"
#include "Data/RankConfig.h"
#include "Main/GameApp.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Run/GameBonus.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Run/GuideEndFlag.h"
#include "Scenes/Run/ScoreRank.h"
#include "Scenes/Shared/OfferLayer.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListenerAllAtOnce.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kLayoutFile = "UI/gameScene.json";
constexpr const char* kShowGiftNotification = "notification_show_gift";
constexpr const char* kRightPicture = "UI/UI/gameScene_right.png";
constexpr const char* kLeftPicture = "UI/UI/gameScene_left.png";
constexpr const char* kNumberFont = "fonts/number6_0.fnt";

// The tags here and the widget names used further down must match the layout file. A mismatch
// shows only as a log line and a part of the HUD that stays out.
constexpr int kDistancePanelTag = 11;
constexpr int kDistanceNumberTag = 12;
constexpr int kScorePanelTag = 13;
constexpr int kScoreNumberTag = 14;
constexpr int kBonusBarTag = 5;
constexpr int kProgressBarTag = 6;
constexpr float kScoreNumberShift = 70;  // points right of its anchor
constexpr int kCaptionZ = 100;
constexpr float kCaptionFontSize = 28;
constexpr int kCaptionOutlineWidth = 5;
constexpr engine::Color4B kDistanceOutline{17, 103, 100, 255};
constexpr engine::Color4B kScoreOutline{150, 69, 47, 255};
constexpr float kNumberScale = 0.7f;
constexpr float kHeadScale = 0.8f;
constexpr engine::Color3B kSpentHead{75, 75, 75};
constexpr float kPressedScale = 1.2f;
constexpr int kGiftOffer250001 = 2;
constexpr int kGiftOffer250003 = 4;
constexpr float kMarkerFromRight = 100;  // points
constexpr float kMarkerFromTop = 200;    // points

std::string languageText(const char* key) {
    std::string out;
    DBManager::getInstance()->getLanguageByKey(key, out);
    return out;
}

struct RolePhoto {
    int roleId;
    const char* frame;
};
// A role needs a row here for its own head picture on the HUD. The frame names are loaded as
// sprite frames, not as files.
constexpr RolePhoto kRolePhotos[] = {
    {110001, "xiong.png"},   {110002, "songshu.png"},  {110003, "houzi.png"},
    {110004, "rabbit.png"},  {110005, "tortoise.png"}, {110006, "Halle.png"},
    {110007, "unicorn.png"}, {110008, "cookie.png"},   {110009, "reindeer.png"},
};

// The cast makes a child of the wrong type count as missing, and a null parent ends in the same
// log line and null result. Callers can therefore chain lookups without testing each parent.
template <class T>
T* childNamed(engine::Node* parent, const char* name) {
    T* child = parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
    if (!child) engine::log("GameUILayer: %s has no %s", kLayoutFile, name);
    return child;
}

// The counterpart of childNamed() for widgets known by tag, with the same answer to a null parent
// or a wrong type.
template <class T>
T* childTagged(engine::Node* parent, int tag) {
    T* child = parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
    if (!child) engine::log("GameUILayer: %s has no widget with tag %d", kLayoutFile, tag);
    return child;
}

/// A caption in the system font, white with a coloured outline, in place of an anchor widget.
void addCaption(engine::Node* panel, const char* anchorName, const char* textKey, const engine::Color4B& outline,
                int z) {
    engine::Node* anchor = childNamed<engine::Node>(panel, anchorName);
    engine::Label* caption = engine::Label::createWithSystemFont(languageText(textKey), "", kCaptionFontSize);
    if (!anchor || !caption) return;
    caption->setTextColor({255, 255, 255, 255});
    caption->enableOutline(outline, kCaptionOutlineWidth);
    // The anchor is a child of the panel, so its position serves the caption unchanged as another
    // child of the same panel.
    caption->setPosition(anchor->getPosition());
    panel->addChild(caption, z);
}

/// A right-aligned number label beside the anchor widget, added to the anchor's parent.
engine::Label* addNumber(engine::Node* panel, int anchorTag, float shiftX) {
    engine::Node* anchor = childTagged<engine::Node>(panel, anchorTag);
    if (!anchor) return nullptr;
    engine::Label* number = engine::Label::createWithBMFont(kNumberFont, "0");
    if (!number) return nullptr;
    // The right edge is the fixed point, so the number grows to the left: going from 99 to 100
    // does not push it into the unit caption on its right.
    number->setAnchorPoint({1, 0.5f});
    number->setScale(kNumberScale);
    number->setPosition(anchor->getPositionX() + shiftX, anchor->getPositionY());
    anchor->getParent()->addChild(number);
    return number;
}

// Touches on the screen halves steer even when the layout has no such button, so a null button is
// accepted.
void setButtonScale(engine::ui::Button* button, float scale) {
    if (button) button->setScale(scale);
}

}  // namespace

// Searches the table row by row: 110004 gives rabbit.png, and an id without a row gives null,
// which the caller must handle.
const char* GameUILayer::rolePhotoFrame(int roleId) {
    for (const RolePhoto& photo : kRolePhotos) {
        if (photo.roleId == roleId) return photo.frame;
    }
    return nullptr;
}

GameUILayer* GameUILayer::create() {
    return engine::createObject<GameUILayer>();
}

GameUILayer::~GameUILayer() {
    removeAllChildren();
    // The observer's lambda captures this layer, so it has to be removed before the layer is gone;
    // a later notification would otherwise call into a destroyed object.
    engine::NotificationCenter::getInstance()->removeObserver(this, kShowGiftNotification);
}

bool GameUILayer::init() {
    if (!Layer::init()) return false;
    engine::NotificationCenter::getInstance()->addObserver(this, kShowGiftNotification, [this] { showGift(nullptr); });
    // Set before loadLayout(), which compares the window's height with the design height, and
    // before the rank marker is placed from the window's edges.
    windowSize = engine::Director::getInstance()->getWinSize();
    loadLayout();
    buildDistancePanel();
    buildScorePanel();
    buildBonusBar();
    takeHeadSlots();
    // Has to be settled before showScoreRank(), which picks the finish flag or a rank marker by
    // it.
    if (GlobalData::getInstance()->guideStep == GuideStep::TutorialRun) tutorialRun = true;
    int level = 0;
    // Fills in the player's present rank, from which showScoreRank() moves on to the next one. The
    // level is not used here.
    DBManager::getInstance()->getRankOrder(currentRank, level);
    showScoreRank();
    listenToScreenHalves();
    return true;
}

void GameUILayer::loadLayout() {
    layoutRoot = engine::ui::LayoutReader::widgetFromFile(kLayoutFile);
    if (!layoutRoot) return;
    addChild(layoutRoot, layoutRoot->getLocalZOrder());
    // Comes after windowSize is known and while the layout's parts still stand where the file put
    // them; a second call would lift them again.
    keepTopRowAtTheTop();
    rightButton = childNamed<engine::ui::Button>(layoutRoot, "gameScene_right");
    leftButton = childNamed<engine::ui::Button>(layoutRoot, "gameScene_left");
    pauseButton = childNamed<engine::ui::Button>(layoutRoot, "gameScene_zanting");

    engine::UserSettings* settings = engine::UserSettings::getInstance();
    const bool hideButtons = settings->getBoolForKey(kHideButtonsSetting, false);
    // The setting acts in two places that must agree: the pictures are exchanged here, and the
    // commands are exchanged in rightCallBack() and leftCallBack(). The button pointers keep
    // meaning the side of the screen, not the move.
    reverse = settings->getBoolForKey(kReverseSetting, false);
    if (reverse) {
        // One picture serves all the button's states, since a press is shown by scaling.
        if (leftButton) leftButton->loadTextures(kRightPicture, kRightPicture, kRightPicture);
        if (rightButton) rightButton->loadTextures(kLeftPicture, kLeftPicture, kLeftPicture);
    }
    if (hideButtons) {
        // The screen halves still steer; only the pictures go.
        if (leftButton) leftButton->setVisible(false);
        if (rightButton) rightButton->setVisible(false);
    }
    if (rightButton) {
        rightButton->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { rightCallBack(s, t); });
        rightButton->setTouchEnabled(true);
    }
    if (leftButton) {
        leftButton->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { leftCallBack(s, t); });
        leftButton->setTouchEnabled(true);
    }
    if (pauseButton) {
        pauseButton->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { pauseCallBack(s, t); });
        pauseButton->setTouchEnabled(true);
    }
}

void GameUILayer::keepTopRowAtTheTop() {
    // The layout is drawn for the design height. On a taller window its upper half keeps
    // its distance from the window's top, from which the toast and the rank marker are
    // placed too; the run buttons stay at the bottom.
    const float extra = windowSize.height - GameApp::kDesignHeight;
    // A window of the design height or less leaves the layout as it is.
    if (extra <= 0) return;
    for (engine::Node* part : layoutRoot->getChildren()) {
        // The middle of a part decides, not its origin. On a window 100 points taller than the
        // design, a part centred above half the design height moves up by 100 and one below it
        // stays.
        if (part->getBoundingBox().getMidY() > GameApp::kDesignHeight / 2)
            part->setPositionY(part->getPositionY() + extra);
    }
}

void GameUILayer::buildDistancePanel() {
    engine::Node* panel = childTagged<engine::Node>(layoutRoot, kDistancePanelTag);
    if (!panel) return;
    addCaption(panel, "jvli_label", "game_distance_1", kDistanceOutline, kCaptionZ);
    addCaption(panel, "mi_label", "game_distanceunit_1", kDistanceOutline, 0);
    // Without the panel or its anchor the label stays null, and updateDistanceNum() then has
    // nothing to write to.
    distanceLabel = addNumber(panel, kDistanceNumberTag, 0);
}

void GameUILayer::buildScorePanel() {
    engine::Node* panel = childTagged<engine::Node>(layoutRoot, kScorePanelTag);
    if (!panel) return;
    addCaption(panel, "fenshu_label", "game_goal_1", kScoreOutline, kCaptionZ);
    addCaption(panel, "fen_label", "game_goalunit_1", kScoreOutline, 0);
    // The shift puts the number's right edge 70 points to the right of the anchor, leaving room
    // for digits on its left.
    scoreLabel = addNumber(panel, kScoreNumberTag, kScoreNumberShift);
}

void GameUILayer::buildBonusBar() {
    bonusBarPanel = childTagged<engine::ui::Widget>(layoutRoot, kBonusBarTag);
    if (!bonusBarPanel) return;
    progressBar = childTagged<engine::ui::LoadingBar>(bonusBarPanel, kProgressBarTag);
    // The bar starts empty and its mark hidden, whatever the layout shows; updateBnousProgress()
    // and setUpdateImageVisible() change them during the run.
    if (progressBar) progressBar->setPercent(0);
    bonusMark = childNamed<engine::ui::Widget>(bonusBarPanel, "tisheng");
    if (bonusMark) bonusMark->setVisible(false);
}

void GameUILayer::takeHeadSlots() {
    engine::ui::ImageView* places[3] = {childNamed<engine::ui::ImageView>(layoutRoot, "Image_11"),
                                        childNamed<engine::ui::ImageView>(layoutRoot, "Image_12"),
                                        childNamed<engine::ui::ImageView>(layoutRoot, "Image_13")};
    for (engine::ui::ImageView* place : places) {
        // All places start hidden, and setRolesHead() shows those that get a runner, so a short
        // team leaves no empty frames.
        if (place) place->setVisible(false);
    }
    int members = 0;
    for (int slot = 0; slot < 3; ++slot) {
        int roleId = -1;
        DBManager::getInstance()->getSelectRoleByIndex(slot, roleId);
        if (roleId > 0) ++members;
    }
    // A short team fills the places from the right end.
    const int firstPlace = members == 1 ? 2 : members == 2 ? 1 : 0;
    // With two members the slots 0, 1 and 2 get the places 1, 2 and 2. The clamp keeps the index
    // inside the array, and the doubled place does no harm because setRolesHead() skips an empty
    // slot.
    for (int slot = 0; slot < 3; ++slot) headSlots[slot] = places[std::min(firstPlace + slot, 2)];
}

void GameUILayer::listenToScreenHalves() {
    // The listener goes with the layer.
    auto* touchListener = engine::TouchListenerAllAtOnce::create();
    touchListener->onTouchesBegan = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
        onTouchesBegan(t, e);
    };
    touchListener->onTouchesEnded = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
        onTouchesEnded(t, e);
    };
    touchListener->onTouchesCancelled = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
        onTouchesCancelled(t, e);
    };
    // Tying the listener to this layer gives it the layer's lifetime, which the captured pointers
    // in the three lambdas rely on.
    engine::Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(touchListener, this);
}

// Each touch is judged by itself, so one call can serve both sides. On a window 960 wide, x 479 is
// left and x 480 is right. No button is passed, as the callbacks ignore the sender.
void GameUILayer::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (engine::Touch* touch : touches) {
        if (touch->getLocation().x < windowSize.width / 2)
            leftCallBack(nullptr, TouchEventType::Began);
        else
            rightCallBack(nullptr, TouchEventType::Began);
    }
}

void GameUILayer::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (engine::Touch* touch : touches) {
        if (touch->getLocation().x < windowSize.width / 2)
            leftCallBack(nullptr, TouchEventType::Ended);
        else
            rightCallBack(nullptr, TouchEventType::Ended);
    }
}

// Cancelled touches are passed on as well, so that a move held by a finger still ends when the
// system takes the touch away.
void GameUILayer::onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (engine::Touch* touch : touches) {
        if (touch->getLocation().x < windowSize.width / 2)
            leftCallBack(nullptr, TouchEventType::Cancelled);
        else
            rightCallBack(nullptr, TouchEventType::Cancelled);
    }
}

void GameUILayer::rightCallBack(engine::Ref*, TouchEventType type) {
    // The right side is closed only by None, while the left side needs All. A gate value between
    // the two therefore leaves the right side alone working.
    if (inputGate == HudInput::None) return;
    setButtonScale(rightButton, type == TouchEventType::Began ? kPressedScale : 1.0f);
    // A moving finger is no new command; a held move runs from Began to its end.
    if (type == TouchEventType::Moved) return;
    sendRunCommand(reverse ? GameLayer::kClickSlide : GameLayer::kClickJump, type);
}

void GameUILayer::leftCallBack(engine::Ref*, TouchEventType type) {
    if (inputGate != HudInput::All) return;
    setButtonScale(leftButton, type == TouchEventType::Began ? kPressedScale : 1.0f);
    if (type == TouchEventType::Moved) return;
    sendRunCommand(reverse ? GameLayer::kClickJump : GameLayer::kClickSlide, type);
}

// Looks the game layer up anew for each command. It is null until the scene has finished its init
// and again once the run has left the stage, and a touch at such a time is dropped.
void GameUILayer::sendRunCommand(int command, TouchEventType type) {
    GameLayer* run = GameScene::shareGameLayer();
    if (!run) return;
    // A press while the run is paused or its runner is dead must not move the runner
    // on (the revive offer lets touches through); a release still ends a held move.
    if (run->isRunnerDead()) return;
    if (type == TouchEventType::Began && run->isRunPaused()) return;
    // A touch that ends cancelled (the finger slid off) ends its move like a release.
    run->ClickedEvent(command,
                      static_cast<int>(type == TouchEventType::Began ? TouchEventType::Began : TouchEventType::Ended));
}

// The input gate is not asked here, so pausing still works while dimAllUI() has closed the
// steering.
void GameUILayer::pauseCallBack(engine::Ref*, TouchEventType type) {
    GameLayer* run = GameScene::shareGameLayer();
    if (!run || run->isRunPaused()) return;
    setButtonScale(pauseButton, type == TouchEventType::Began ? kPressedScale : 1.0f);
    // Cancelled is left out, so a finger that slides off the button does not pause. This differs
    // from sendRunCommand(), which turns a cancelled touch into a release.
    if (type == TouchEventType::Began || type == TouchEventType::Ended)
        run->ClickedEvent(GameLayer::kClickPause, static_cast<int>(type));
}

// The notification carries no offer itself, so whoever posts it must set pendingGiftOffer first. A
// value without a case does nothing.
void GameUILayer::showGift(engine::Ref*) {
    switch (GlobalData::getInstance()->pendingGiftOffer) {
        case GlobalData::kGiftFlowOffer250001:
            presentOffer(kGiftOffer250001);
            break;
        case GlobalData::kGiftFlowOffer250003:
            presentOffer(kGiftOffer250003);
            break;
        case GlobalData::kGiftFlowLobby:
            // Replacing the scene takes the run scene off the stage, after which its static
            // accessors give null.
            if (engine::Scene* lobby = ReadyScene::scene()) engine::Director::getInstance()->replaceScene(lobby);
            break;
        default:
            break;
    }
}

// Offer 2 is declined with GIFT1 and offer 4 with GIFT2. Any other takes YES, such as the 5 that
// showRebornView() passes for the revive pack.
void GameUILayer::presentOffer(int offer) {
    // A declined package carries the run's offer flow on as the taken one would, without
    // its goods; a declined revive pack ends the run with its result, as a declined revive does.
    const char* declineCode = offer == kGiftOffer250001 ? "GIFT1" : offer == kGiftOffer250003 ? "GIFT2" : "YES";
    if (OfferLayer* dialog = OfferLayer::create(offer, declineCode)) addChild(dialog, OfferLayer::kHudZ);
}

engine::ui::ImageView* GameUILayer::getHeadSlot(int slot) const {
    // Team slots count from 1 and the array from 0, so slot 3 reads headSlots[2]. Slot 0 or 4
    // gives null, the same answer as a missing widget, and callers need just one test.
    return slot >= 1 && slot <= 3 ? headSlots[slot - 1] : nullptr;
}

void GameUILayer::setRolesHead() {
    for (int slot = 2; slot >= 0; --slot) {
        int roleId = -1;
        DBManager::getInstance()->getSelectRoleByIndex(slot, roleId);
        engine::ui::ImageView* head = headSlots[slot];
        // The skip matters for short teams, where an empty slot shares its place with a filled one
        // and would otherwise overwrite that head.
        if (roleId <= 0 || !head) continue;
        // An unknown role keeps the layout's picture.
        if (const char* frame = rolePhotoFrame(roleId)) head->loadTexture(frame, true);
        head->setScale(kHeadScale);
        // Only the first runner's head starts lit; the others stay dark until linghtRolesHead() is
        // called for their slot.
        if (slot != 0) head->setColor(kSpentHead);
        head->setVisible(true);
    }
    // Keeps the layout's own colour for lighting heads later, read from the first slot's head,
    // which is not darkened for its own runner.
    if (headSlots[0]) litHeadColor = headSlots[0]->getColor();
}

void GameUILayer::dimRolesHead(int slot) {
    if (engine::ui::ImageView* head = getHeadSlot(slot)) head->setColor(kSpentHead);
}

// Depends on setRolesHead() having run, since that is where the lit colour is stored. The slot
// counts from 1, as in addRoleTeam().
void GameUILayer::linghtRolesHead(int slot) {
    if (engine::ui::ImageView* head = getHeadSlot(slot)) head->setColor(litHeadColor);
}

void GameUILayer::setUpdateImageVisible(bool visible) {
    if (bonusMark) bonusMark->setVisible(visible);
}

void GameUILayer::updateScoreNum(int score) {
    if (scoreLabel) scoreLabel->setString(std::to_string(score));
}

void GameUILayer::updateDistanceNum(int metres) {
    // While frozen, the label keeps the last number written, and calls in between are dropped, not
    // stored.
    if (distanceLabel && !distanceFrozen) distanceLabel->setString(std::to_string(metres));
}

void GameUILayer::updateBnousProgress(int percent) {
    if (progressBar) progressBar->setPercent(static_cast<float>(percent));
}

void GameUILayer::updateMessage(std::string&, std::string&, std::string&) {}

// Brings back single parts after dimAllUI(): 1 the right button, 2 the left, 3 the bonus bar. It
// leaves the input gate alone, so a button shown again steers only once the gate is opened too.
void GameUILayer::lightUIByIndex(const int& item) {
    switch (item) {
        case 1:
            if (rightButton) {
                rightButton->setVisible(true);
                rightButton->setTouchEnabled(true);
            }
            break;
        case 2:
            if (leftButton) {
                leftButton->setVisible(true);
                leftButton->setTouchEnabled(true);
            }
            break;
        case 3:
            if (bonusBarPanel) bonusBarPanel->setVisible(true);
            break;
        default:
            break;
    }
}

void GameUILayer::dimAllUI() {
    for (engine::ui::Button* button : {rightButton, leftButton}) {
        if (!button) continue;
        button->setVisible(false);
        button->setTouchEnabled(false);
    }
    if (bonusBarPanel) bonusBarPanel->setVisible(false);
    // Disabling the buttons is not enough, because touches on the screen halves call the same
    // callbacks directly. The closed gate stops those as well.
    inputGate = HudInput::None;
}

void GameUILayer::setBonusValue(const int& value) {
    auto* toast = dynamic_cast<GameBonus*>(getChildByTag(kBonusToastTag));
    int amount = value;
    // A toast still on show takes the amount into its own count, so bonuses in quick succession
    // share one toast.
    if (toast && toast->AddBonusCount(amount)) return;
    // A toast that has begun to leave makes way for a new one.
    if (toast) toast->removeFromParent();
    GameBonus* fresh = GameBonus::createBonus(amount);
    if (!fresh) return;
    fresh->setPosition(GameBonus::kStartX, windowSize.height - GameBonus::kFromTop);
    // The tag lets the next call find this toast. The old one is removed beforehand, so the lookup
    // cannot return a toast that is leaving.
    addChild(fresh, fresh->getLocalZOrder(), kBonusToastTag);
}

void GameUILayer::showScoreRank() {
    engine::Node* marker = nullptr;
    if (tutorialRun) {
        // Clears an earlier flag, so repeated calls in the tutorial leave one flag.
        removeChildByTag(kFinishFlagTag);
        GuideEndFlag* flag = GuideEndFlag::create();
        if (flag) addChild(flag, kMarkerZ, kFinishFlagTag);
        marker = flag;
    } else {
        RankConfig next;
        DBManager::getInstance()->getNextRankConfigByRank(currentRank, &next);
        // At the top of the ladder there is no next rank to chase: no marker.
        if (next.rank <= 0) return;
        // Stored so that the next call looks beyond this rank; each call thus moves one marker
        // further up the ladder.
        currentRank = next.rank;
        ScoreRank* sign = ScoreRank::create(currentRank, next.distance, next.photo);
        if (sign) addChild(sign, kMarkerZ);
        marker = sign;
    }
    // Measured from the top right corner: a window of 960 by 640 puts the marker at 860, 440. It
    // stays null when the flag or sign could not be made.
    if (marker) marker->setPosition(windowSize.width - kMarkerFromRight, windowSize.height - kMarkerFromTop);
}
