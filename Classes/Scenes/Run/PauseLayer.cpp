/*
 * Fills the pause panel with its texts, hooks up its two buttons and leads out of the pause by one
 * of two roads. Continue goes from resumeClick, which swaps the panel for a countdown, to
 * animationEvent, which tells the game layer to resume and closes the overlay. Leave goes through
 * exitClicked, which closes the overlay and replaces the whole scene. Both handlers read the
 * stored tour setting anew at each touch, so they start to work as soon as it turns false. After
 * close() no member may be used.
 */
#include "Scenes/Run/PauseLayer.h"

#include "Data/DBManager.h"
#include "Data/LanguageText.h"
#include "Data/TaskManger.h"
#include "Data/TextFormat.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Run/GameUILayer.h"
#include "Scenes/Shared/Caption.h"
#include "Services/SoundManager.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserSettings.h"
#include "engine/ui/Widget.h"

namespace {

using engine::ui::TouchEventType;

constexpr engine::Color4B kTaskTextColour{88, 73, 55, 255};
constexpr engine::Color4B kDescriptionOutline{147, 54, 54, 255};
constexpr engine::Color4B kRewardOutline{43, 109, 157, 255};
constexpr engine::Color4B kProgressOutline{17, 103, 100, 255};
constexpr engine::Color4B kContinueOutline{181, 60, 102, 255};
constexpr engine::Color4B kLeaveOutline{242, 160, 16, 255};
constexpr int kOutlineWidth = 4;
constexpr float kTextSize = 20;  // points
constexpr float kButtonTextSize = 26;
constexpr int kTextZ = 19;
constexpr int kContinueCaptionZ = 29;
constexpr float kPairGap = -2;  // points between the two halves of a centred pair
constexpr float kPressedScale = 1.2f;
constexpr float kDiamondScale = 0.8f;
constexpr int kFirstTourPart = 16;  // guide index of the tour's first part

constexpr const char* kLayoutFile = "UI/dailytask.json";
constexpr const char* kCoinPicture = "UI/UI/ready_jinbi.png";
constexpr const char* kDiamondPicture = "UI/UI/ready_zuanshi2.png";
constexpr const char* kNumberFont = "fonts/number7.fnt";
constexpr const char* kCountdownArmature = "daoshu";
constexpr const char* kCountdownMovement = "ttq";

// The default is true, so a player with nothing stored yet still has the tour ahead.
bool tourDue() {
    return engine::UserSettings::getInstance()->getBoolForKey(PauseLayer::kTourSetting, true);
}

engine::Label* caption(const std::string& text, float size, const engine::Color4B& outline) {
    return Caption::create(text, {size, outline, kOutlineWidth});
}

/// Puts `label` at the place of the holder's child `anchorName`, in the holder.
void addAt(engine::Node* holder, const char* anchorName, engine::Label* label) {
    // A missing anchor or label only leaves this one text out; the rest of the panel is still
    // built.
    engine::Node* anchor = holder->getChildByName(anchorName);
    if (!anchor || !label) return;
    label->setPosition(anchor->getPosition());
    holder->addChild(label, kTextZ);
}

/// Centres two nodes side by side on the holder's child `anchorName`; their unscaled
/// content widths count.
void addPairAt(engine::Node* holder, const char* anchorName, engine::Node* left, engine::Node* right) {
    engine::Node* anchor = holder->getChildByName(anchorName);
    if (!anchor || !left || !right) return;
    const engine::Vec2 at = anchor->getPosition();
    // With widths 60 and 40 on an anchor at x = 200, the left node starts at 150 and the right one
    // at 150 + 60 - 2 = 208, so they overlap by two points. These are starting edges because both
    // nodes hang by the middle of their left side.
    const float width = left->getContentSize().width + right->getContentSize().width;
    left->setAnchorPoint({0, 0.5f});
    right->setAnchorPoint({0, 0.5f});
    left->setPosition(at.x - width / 2, at.y);
    right->setPosition(left->getPositionX() + left->getContentSize().width + kPairGap, at.y);
    holder->addChild(left, kTextZ);
    holder->addChild(right, kTextZ);
}

// The sender arrives as a plain Ref, so one that is not a node is ignored.
void setPressed(engine::Ref* sender, bool pressed) {
    if (auto* button = dynamic_cast<engine::Node*>(sender)) button->setScale(pressed ? kPressedScale : 1.0f);
}

// Passes the event on as a finished touch, so resuming runs through the game layer's own click
// handling. Does nothing when there is no game layer.
void resumeRun() {
    if (GameLayer* run = GameScene::shareGameLayer())
        run->ClickedEvent(GameLayer::kClickResume, static_cast<int>(TouchEventType::Ended));
}

}  // namespace

PauseLayer* PauseLayer::create() {
    return engine::createObject<PauseLayer>();
}

bool PauseLayer::init() {
    if (!initModal({kLayoutFile, Placement::Centred})) return false;
    engine::Node* frame = getLayoutRoot() ? getLayoutRoot()->getChildByName("dailytask_di") : nullptr;
    // Still a success: the overlay has to exist for leaveWithoutLayout() to resume the paused run.
    if (!frame) return true;
    if (engine::Node* panel = frame->getChildByName("dailytask_nkdi")) addTaskTexts(panel);
    addButtonCaptions(frame);

    // The tour shows its parts above the overlay; its last touch frees the buttons.
    if (tourDue()) {
        if (GameUILayer* hud = GameScene::shareUILayer()) hud->showGuideUIByIndex(kFirstTourPart);
    }
    return true;
}

// The run is resumed first, because close() may destroy this object.
void PauseLayer::leaveWithoutLayout() {
    resumeRun();
    close();
}

void PauseLayer::addTaskTexts(engine::Node* panel) {
    addAt(panel, "renwushuoming", caption(languageText("quest_description_1"), kTextSize, kDescriptionOutline));

    std::string textKey;
    int progress = 0;
    int target = 0;
    TaskManger::getInstance()->getTaskData(textKey, progress, target);
    engine::log("value = %d", progress);
    // An empty key means there is no task text: nothing is looked up and the label stays blank.
    // Otherwise the target number is formatted into the translated sentence.
    const std::string taskText = textKey.empty() ? "" : formatIntegers(languageText(textKey), {target});
    if (engine::Label* task = engine::Label::createWithSystemFont(taskText, "", kTextSize)) {
        task->setTextColor(kTaskTextColour);
        addAt(panel, "taskDiscription", task);
    }

    addAt(panel, "taskBonus", caption(languageText("quest_reward_1"), kTextSize, kRewardOutline));
    bool isDiamond = false;
    int amount = 0;
    TaskManger::getInstance()->getTaskBonus(isDiamond, amount);
    engine::Sprite* picture = engine::Sprite::create(isDiamond ? kDiamondPicture : kCoinPicture);
    // addPairAt measures the unscaled picture, so the shrunk diamond leaves a fifth of its width
    // as extra space before the amount.
    if (picture && isDiamond) picture->setScale(kDiamondScale);
    addPairAt(panel, "jinbishuzi", picture, engine::Label::createWithBMFont(kNumberFont, "x" + std::to_string(amount)));

    addPairAt(panel, "dengqianjindu", caption(languageText("schedule_1") + ":", kTextSize, kProgressOutline),
              engine::Label::createWithBMFont(kNumberFont, std::to_string(progress) + "/" + std::to_string(target)));
}

void PauseLayer::addButtonCaptions(engine::Node* holder) {
    struct ButtonRow {
        const char* name;
        const char* textKey;
        engine::Color4B outline;
        int z;
        void (PauseLayer::*handler)(engine::Ref*, TouchEventType);
    };
    const ButtonRow rows[] = {
        {"messagePanel1_anniu_0", "continue_1", kContinueOutline, kContinueCaptionZ, &PauseLayer::resumeClick},
        {"messagePanel1_anniu", "secede_1", kLeaveOutline, kTextZ, &PauseLayer::exitClicked},
    };
    for (const ButtonRow& row : rows) {
        auto* button = dynamic_cast<engine::ui::Widget*>(holder->getChildByName(row.name));
        if (!button) {
            engine::log("%s: no button %s", kLayoutFile, row.name);
            // One missing button must not keep the other from being hooked up.
            continue;
        }
        if (engine::Label* label = caption(languageText(row.textKey), kButtonTextSize, row.outline)) {
            const engine::Size size = button->getContentSize();
            // The caption is a child of the button, so its place is the middle of the button's own
            // area and it grows with the button while pressed.
            label->setPosition(size.width / 2, size.height / 2);
            button->addChild(label, row.z);
        }
        // Copied out of the row because the listener outlives this local table.
        auto handler = row.handler;
        button->addTouchEventListener(
            [this, handler](engine::Ref* sender, TouchEventType type) { (this->*handler)(sender, type); });
        button->setTouchEnabled(true);
    }
}

void PauseLayer::resumeClick(engine::Ref* sender, TouchEventType type) {
    // Checked before the touch type, so the press sound and the scaling stay off during the tour
    // too.
    if (tourDue()) return;
    if (type == TouchEventType::Began) {
        setPressed(sender, true);
        SoundManager::sharedSoundManager()->playBtnSound(false);
        return;
    }
    // The steps below take the layout away, so its presence is required here: a further touch must
    // not start a second countdown.
    if (type != TouchEventType::Ended || !getLayoutRoot()) return;
    setPressed(sender, false);
    removeLayout();
    engine::Armature* countdown = engine::Armature::create(kCountdownArmature);
    if (!countdown) {
        // Without its countdown the run must still go on.
        resumeRun();
        close();
        return;
    }
    // Set before play(), so the callback is in place for the first loop.
    countdown->setMovementEventCallback(
        [this](engine::Armature* armature, engine::MovementEventType event, const std::string& movement) {
            animationEvent(armature, event, movement);
        });
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    countdown->setPosition(window.width / 2, window.height / 2);
    addChild(countdown);
    countdown->play(kCountdownMovement);
}

void PauseLayer::animationEvent(engine::Armature* armature, engine::MovementEventType type,
                                const std::string& movement) {
    // Other events and movements are ignored; the run may go on only after a full loop of the
    // countdown.
    if (type != engine::MovementEventType::LoopComplete || movement != kCountdownMovement) return;
    // Stopped and taken out before the run resumes, so that a further loop cannot resume it twice.
    armature->stop();
    armature->removeFromParent();
    resumeRun();
    close();  // last: the overlay may be gone after this
}

void PauseLayer::exitClicked(engine::Ref*, TouchEventType type) {
    if (tourDue()) return;
    if (type == TouchEventType::Began) {
        SoundManager::sharedSoundManager()->playBtnSound(false);
        return;
    }
    if (type != TouchEventType::Ended) return;
    // Fetched before close(), after which only this local pointer and static calls are used.
    engine::Director* director = engine::Director::getInstance();
    close();  // the overlay may be gone from here on
    director->replaceScene(ReadyScene::scene());
}
