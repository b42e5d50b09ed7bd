/*
 * Builds the shared dialog in the form its kind asks for and turns the answer into a scene change
 * or a call on the run. init() stores its arguments first, because the choice of layout and the
 * build methods read them from the fields; it then loads the layout and runs one build method,
 * which ties the buttons to their handlers. Touch handlers play a sound on press and act on
 * release. close() may destroy the dialog, so handlers that call it take what they need from the
 * fields beforehand and use only locals and shared instances afterwards.
 */
#include "Scenes/PopLayer.h"

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/LanguageText.h"
#include "Scenes/Caption.h"
#include "Scenes/GameLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/ReadyScene.h"
#include "Scenes/ShopScene.h"
#include "Scenes/TextButton.h"
#include "Services/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserSettings.h"
#include "engine/ui/ActionPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kMessageLayout = "UI/tongyong2.json";
constexpr const char* kShopPromptLayout = "UI/tongyong1.json";
constexpr const char* kGuideLayout = "UI/xinshou.json";
constexpr const char* kGuideIntro = "xinshou";
constexpr const char* kShowGift = "notification_show_gift";
constexpr int kTextZ = 19;

const CaptionStyle kFirstCaption{26, {181, 60, 102, 255}};
const CaptionStyle kSecondCaption{26, {242, 160, 16, 255}};
constexpr engine::Color4B kMessageOutline{17, 103, 100, 255};
constexpr float kMessageSize = 24;  // points
constexpr float kShopPromptSize = 20;
// Used for the message kind only; the shop prompt passes a zero offset to addText().
constexpr engine::Vec2 kMessageTextOffset{20, 0};

constexpr engine::Color4B kPanel{255, 244, 222, 255};
constexpr engine::Color4B kTextColour{92, 35, 32, 255};
constexpr engine::Color4B kConfirmColour{242, 160, 16, 255};
constexpr engine::Color4B kReplayColour{64, 121, 175, 255};
constexpr engine::Size kPanelSize{560, 320};  // points
constexpr engine::Size kButtonSize{200, 64};  // points
constexpr float kButtonCaptionSize = 26;
constexpr float kPromptFontSize = 28;

constexpr int kRewardRoleIndex = 2;  // role 110003, the tutorial's gift
constexpr int kRewardRoleLevel = 1;
// Stored when the player leaves the tutorial from the pause prompt, unless the run is a replay.
constexpr int kLeftTutorialStep = 4;
// Marks a replayed tutorial: rewardChoice() sets it and leaveClicked() refuses to overwrite it.
constexpr int kReplayStep = 1;

// Must stay in step with the switch in init(), since each build method looks up widget names of
// its own layout. A kind without a case, such as GuideStart (200), gets the message layout here
// and buildMessage() there.
const char* layoutOf(int kind) {
    switch (kind) {
        case PopKind::ShopPrompt:
            return kShopPromptLayout;
        case PopKind::GuidePause:
            return kGuideLayout;
        case PopKind::GuideReward:
            return nullptr;  // drawn by the dialog itself
        default:
            return kMessageLayout;
    }
}

}  // namespace

PopLayer* PopLayer::create(const std::string& text, const int& kind, const int& a, const int& b) {
    return engine::createObject<PopLayer>(text, kind, a, b);
}

// A failed initModal() stops before any build method runs, so those can count on the modal base
// being set up. The build methods return nothing: a widget they cannot find does not make init()
// fail.
bool PopLayer::init(const std::string& message, const int& popKind, const int& first, const int& second) {
    kind = popKind;
    a = first;
    b = second;
    text = message;
    if (!initModal({layoutOf(kind)})) return false;
    switch (kind) {
        case PopKind::ShopPrompt:
            buildShopPrompt();
            break;
        case PopKind::GuidePause:
            buildGuidePause();
            break;
        case PopKind::GuideReward:
            buildGuideReward();
            break;
        default:
            buildMessage();
            break;
    }
    return true;
}

// Puts the caller's text on the named plate. Without the plate there is neither text nor listener,
// and the rest of the dialog stays as built.
void PopLayer::addText(const char* plateName, float size, engine::Vec2 offset) {
    engine::ui::Widget* plate = findWidget(plateName);
    if (!plate) return;
    // The plate answers touches like a button; its layout tag is all it carries.
    plate->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { ButtonClicked(s, t); });
    Caption::addAt(plate, text, {size, kMessageOutline}, kTextZ, offset);
}

void PopLayer::buildMessage() {
    Handler clicked = [this](engine::Ref* s, TouchEventType t) { ButtonClicked(s, t); };
    Caption::addAt(bindButton("rebornScene_fh_0", kReturnTag, clicked), languageText("return_1"), kFirstCaption,
                   kTextZ);
    addText("rebornScene_di_2", kMessageSize, kMessageTextOffset);
}

void PopLayer::buildShopPrompt() {
    Handler clicked = [this](engine::Ref* s, TouchEventType t) { ButtonClicked(s, t); };
    Caption::addAt(bindButton("rebornScene_fh_0", kBuyTag, clicked), languageText("buy_1"), kFirstCaption, kTextZ);
    Caption::addAt(bindButton("rebornScene_zlyjdi_0", kReturnTag, clicked), languageText("return_1"), kSecondCaption,
                   kTextZ);
    addText("rebornScene_di_0", kShopPromptSize, {});
}

// Picks the action by the sender's tag, so one method serves the buttons and the text plate. A
// sender with a tag other than 100 or 101 still plays the sound on press but does nothing on
// release.
void PopLayer::ButtonClicked(engine::Ref* sender, TouchEventType type) {
    auto* widget = dynamic_cast<engine::Node*>(sender);
    if (!widget) return;
    if (type == TouchEventType::Began) {
        SoundManager::sharedSoundManager()->playChooseItemSound(false);
        return;
    }
    if (type != TouchEventType::Ended) return;
    switch (widget->getTag()) {
        case kReturnTag:
            // Posted while the dialog still exists; close() comes last because nothing may touch
            // the dialog after it.
            engine::NotificationCenter::getInstance()->postNotification(kShowGift);
            close();
            break;
        case kBuyTag: {
            // Both numbers are fields, so they are copied out now; reading a or b after close()
            // could read a destroyed object.
            const int panel = a;
            const int returnTo = b;
            close();  // the dialog may be gone from here on
            if (engine::Scene* shop = ShopScene::scene(panel, returnTo))
                engine::Director::getInstance()->replaceScene(shop);
            break;
        }
        default:
            break;
    }
}

// Needs both buttons and the panel. If one is missing, both button pointers go back to null, so
// the getters never hand out a button that has no handler.
void PopLayer::buildGuidePause() {
    continueButton = findWidget("rebornScene_fh_0");
    leaveButton = findWidget("rebornScene_fh_0_0");
    engine::ui::Widget* panel = findWidget("rebornScene_di_2");
    if (!continueButton || !leaveButton || !panel) {
        continueButton = leaveButton = nullptr;
        return;
    }
    const engine::Size box = panel->getContentSize();
    const char* lines[] = {"newbie_text_1", "newbie_text_2"};
    for (int i = 0; i < 2; ++i) {
        if (engine::Label* line = engine::Label::createWithSystemFont(languageText(lines[i]), "", kPromptFontSize)) {
            line->setTextColor(kTextColour);
            // The lines sit at 72% and 56% of the panel's height: on a panel 400 points high, at
            // 288 and 224.
            line->setPosition(box.width / 2, box.height * (0.72f - 0.16f * i));
            panel->addChild(line);
        }
    }
    // Ties a widget to its caption and its handler, so that one loop can set up both buttons.
    struct Choice {
        engine::ui::Widget* widget;
        const char* captionKey;
        void (PopLayer::*handler)(engine::Ref*, TouchEventType);
    };
    for (const Choice& choice : {Choice{continueButton, "continue_1", &PopLayer::continueClicked},
                                 Choice{leaveButton, "newbie_text_3", &PopLayer::leaveClicked}}) {
        // Only a real Button has a title to set; another widget type skips this but still gets its
        // listener below.
        if (auto* button = dynamic_cast<engine::ui::Button*>(choice.widget)) {
            button->setTitleText(languageText(choice.captionKey));
            button->setTitleFontSize(kButtonCaptionSize);
        }
        // The lambda outlives the loop and the temporary list that choice refers to, so it must
        // capture a copy of the member pointer and not choice itself.
        auto handler = choice.handler;
        choice.widget->addTouchEventListener(
            [this, handler](engine::Ref* s, TouchEventType t) { (this->*handler)(s, t); });
        choice.widget->setTouchEnabled(true);
    }
    // The handlers stop this animation with the same file and name, so the pair must match in all
    // three places.
    engine::ui::ActionPlayer::getInstance()->playAction(kGuideLayout, kGuideIntro);
}

void PopLayer::continueClicked(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playBtnSound(false);
    if (type != TouchEventType::Ended) return;
    engine::ui::ActionPlayer::getInstance()->stopAction(kGuideLayout, kGuideIntro);
    // The run is fetched first, then the dialog closes, then the run resumes, so the dialog is
    // dismissed before the run reacts. ClickedEvent takes the touch type as an int; passing Ended
    // makes the call count as a released button. Without a live run the dialog just closes.
    GameLayer* run = GameScene::shareGameLayer();
    close();
    if (run) run->ClickedEvent(GameLayer::kClickResume, static_cast<int>(TouchEventType::Ended));
}

void PopLayer::leaveClicked(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playBtnSound(false);
    if (type != TouchEventType::Ended) return;
    engine::ui::ActionPlayer::getInstance()->stopAction(kGuideLayout, kGuideIntro);
    GlobalData* state = GlobalData::getInstance();
    // A replay (step 1) keeps its step and writes nothing. Any other step, for example 3, becomes
    // 4 both in memory and in the stored setting, so the two agree.
    if (state->guideStep != kReplayStep) {
        state->guideStep = kLeftTutorialStep;
        engine::UserSettings::getInstance()->setIntegerForKey(GlobalData::kGuideStepSetting, kLeftTutorialStep);
    }
    // There is no close() here: the dialog goes away together with the scene that holds it.
    if (engine::Scene* lobby = ReadyScene::scene()) engine::Director::getInstance()->replaceScene(lobby);
}

// This kind has no layout file, so the panel is put together in code. All four parts are created
// before the first is attached, so a failed one never leaves a half-filled panel on screen.
void PopLayer::buildGuideReward() {
    const engine::Size size = getContentSize();
    auto* panel = engine::LayerColor::create(kPanel, kPanelSize.width, kPanelSize.height);
    auto* message = engine::Label::createWithSystemFont(languageText("newbie_text_22"), "", kPromptFontSize,
                                                        kPanelSize.width - 60, engine::TextHAlignment::Center);
    auto* reward = TextButton::create(languageText("newbie_text_25"), kButtonSize, kConfirmColour,
                                      [this] { rewardChoice(kRewardButtonTag); });
    auto* replay = TextButton::create(languageText("newbie_text_4"), kButtonSize, kReplayColour,
                                      [this] { rewardChoice(kReplayButtonTag); });
    if (!panel || !message || !reward || !replay) return;
    // Centres the panel: in a 960 by 640 dialog its corner lies at (200, 160).
    panel->setPosition((size.width - kPanelSize.width) / 2, (size.height - kPanelSize.height) / 2);
    addChild(panel);
    message->setTextColor(kTextColour);
    message->setPosition(kPanelSize.width / 2, kPanelSize.height * 0.62f);
    panel->addChild(message);
    reward->setTag(kRewardButtonTag);
    // The buttons stand at 0.7 and 0.3 of the 560 point width, at 392 and 168. That is 224 apart,
    // which leaves a 24 point gap between buttons 200 wide; wider buttons need new factors.
    reward->setPosition(kPanelSize.width * 0.7f, 60);
    panel->addChild(reward);
    replay->setTag(kReplayButtonTag);
    replay->setPosition(kPanelSize.width * 0.3f, 60);
    panel->addChild(replay);
}

void PopLayer::rewardChoice(int buttonTag) {
    DBManager* db = DBManager::getInstance();
    // Granted and saved before the answer is looked at, so the player gets the role whether the
    // reward or the replay is chosen.
    db->setRoleLevelByID(kRewardRoleIndex, kRewardRoleLevel);
    db->saveGameConfig();
    if (buttonTag == kReplayButtonTag) {
        // Set before restartGuide() is called, and in memory only; the stored setting is not
        // written here.
        GlobalData::getInstance()->guideStep = kReplayStep;
        close();
        if (GameLayer* run = GameScene::shareGameLayer()) run->restartGuide();
        return;
    }
    // The tutorial's reward card comes with the reward screens; until then the
    // guided run ends in the lobby, as the end of its course does.
    engine::log("PopLayer: no tutorial reward card yet; back to the lobby");
    // The dialog may be gone after this, so the rest uses no fields.
    close();
    if (engine::Scene* lobby = ReadyScene::scene()) engine::Director::getInstance()->replaceScene(lobby);
}
