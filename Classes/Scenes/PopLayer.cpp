#include "Scenes/PopLayer.h"

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Scenes/GameLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/ReadyScene.h"
#include "Scenes/TextButton.h"
#include "Services/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListenerOneByOne.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserSettings.h"
#include "engine/ui/ActionPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetSearch.h"

namespace {

using engine::ui::TouchEventType;

constexpr engine::Color4B kDim{0, 0, 0, 178};
constexpr engine::Color4B kPanel{255, 244, 222, 255};
constexpr engine::Color4B kTextColour{92, 35, 32, 255};
constexpr engine::Color4B kConfirmColour{242, 160, 16, 255};
constexpr engine::Color4B kReplayColour{64, 121, 175, 255};
constexpr engine::Size kPanelSize{560, 320};   // points
constexpr engine::Size kButtonSize{200, 64};   // points
constexpr float kDesignWidth = 960;            // points: the layout's frame
constexpr float kDesignHeight = 640;
constexpr float kButtonCaptionSize = 26;
constexpr float kPromptFontSize = 28;

constexpr int kRewardRoleIndex = 2;  // role 110003, the tutorial's gift
constexpr int kRewardRoleLevel = 1;
constexpr int kLeftTutorialStep = 4;
constexpr int kReplayStep = 1;

std::string languageText(const char* key) {
    std::string out;
    DBManager::getInstance()->getLanguageByKey(key, out);
    return out;
}

}  // namespace

PopLayer* PopLayer::create(const std::string& text, const int& kind, const int& a, const int& b) {
    return engine::createObject<PopLayer>(text, kind, a, b);
}

bool PopLayer::init(const std::string& text, const int& popKind, const int&, const int&) {
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    if (!initWithColor(kDim, size.width, size.height)) return false;
    kind = popKind;
    bool built = false;
    switch (kind) {
        case kGuidePause:
            built = buildGuidePause();
            break;
        case kGuideReward:
            built = buildGuideReward();
            break;
        default:
            built = buildMessage(text);
            break;
    }
    if (!built) return false;
    swallowTouches();
    return true;
}

void PopLayer::swallowTouches() {
    // Modal: nothing below hears a touch while the dialog is up.
    auto* swallow = engine::TouchListenerOneByOne::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(swallow, this);
}

bool PopLayer::buildMessage(const std::string& text) {
    const engine::Size size = getContentSize();
    auto* panel = engine::LayerColor::create(kPanel, kPanelSize.width, kPanelSize.height);
    auto* message = engine::Label::createWithSystemFont(text, "", kPromptFontSize, kPanelSize.width - 60,
                                                        engine::TextHAlignment::Center);
    auto* button = TextButton::create(languageText("confirm_1"), {180, 64}, kConfirmColour, [this] { removeFromParent(); });
    if (!panel || !message || !button) return false;
    panel->setPosition((size.width - kPanelSize.width) / 2, (size.height - kPanelSize.height) / 2);
    addChild(panel);
    message->setPosition(kPanelSize.width / 2, kPanelSize.height * 0.62f);
    message->setTextColor(kTextColour);
    panel->addChild(message);
    button->setPosition(kPanelSize.width / 2, 60);
    panel->addChild(button);
    return true;
}

bool PopLayer::buildGuidePause() {
    engine::ui::Widget* root = engine::ui::LayoutReader::widgetFromFile(kGuidePauseLayout);
    if (!root) return false;
    const engine::Size size = getContentSize();
    root->setPosition((size.width - kDesignWidth) / 2, (size.height - kDesignHeight) / 2);
    addChild(root);
    continueButton = engine::ui::WidgetSearch::seekWidgetByName(root, "rebornScene_fh_0");
    leaveButton = engine::ui::WidgetSearch::seekWidgetByName(root, "rebornScene_fh_0_0");
    engine::ui::Widget* panel = engine::ui::WidgetSearch::seekWidgetByName(root, "rebornScene_di_2");
    if (!continueButton || !leaveButton || !panel) {
        engine::log("PopLayer: %s lacks its panel or buttons", kGuidePauseLayout);
        return false;
    }
    const engine::Size box = panel->getContentSize();
    const char* lines[] = {"newbie_text_1", "newbie_text_2"};
    for (int i = 0; i < 2; ++i) {
        if (engine::Label* line = engine::Label::createWithSystemFont(languageText(lines[i]), "", kPromptFontSize)) {
            line->setTextColor(kTextColour);
            line->setPosition(box.width / 2, box.height * (0.72f - 0.16f * i));
            panel->addChild(line);
        }
    }
    struct Choice {
        engine::ui::Widget* widget;
        const char* captionKey;
        void (PopLayer::*handler)(engine::Ref*, TouchEventType);
    };
    for (const Choice& choice : {Choice{continueButton, "continue_1", &PopLayer::continueClicked},
                                 Choice{leaveButton, "newbie_text_3", &PopLayer::leaveClicked}}) {
        if (auto* button = dynamic_cast<engine::ui::Button*>(choice.widget)) {
            button->setTitleText(languageText(choice.captionKey));
            button->setTitleFontSize(kButtonCaptionSize);
        }
        auto handler = choice.handler;
        choice.widget->addTouchEventListener([this, handler](engine::Ref* s, TouchEventType t) { (this->*handler)(s, t); });
        choice.widget->setTouchEnabled(true);
    }
    engine::ui::ActionPlayer::getInstance()->playAction(kGuidePauseLayout, kGuidePauseIntro);
    return true;
}

void PopLayer::continueClicked(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playBtnSound(false);
    if (type != TouchEventType::Ended) return;
    engine::ui::ActionPlayer::getInstance()->stopAction(kGuidePauseLayout, kGuidePauseIntro);
    GameLayer* run = GameScene::shareGameLayer();
    removeFromParent();
    if (run) run->ClickedEvent(GameLayer::kClickResume, static_cast<int>(TouchEventType::Ended));
}

void PopLayer::leaveClicked(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playBtnSound(false);
    if (type != TouchEventType::Ended) return;
    engine::ui::ActionPlayer::getInstance()->stopAction(kGuidePauseLayout, kGuidePauseIntro);
    GlobalData* state = GlobalData::getInstance();
    if (state->guideStep != kReplayStep) {
        state->guideStep = kLeftTutorialStep;
        engine::UserSettings::getInstance()->setIntegerForKey(GlobalData::kGuideStepSetting, kLeftTutorialStep);
    }
    if (engine::Scene* lobby = ReadyScene::scene()) engine::Director::getInstance()->replaceScene(lobby);
}

bool PopLayer::buildGuideReward() {
    const engine::Size size = getContentSize();
    auto* panel = engine::LayerColor::create(kPanel, kPanelSize.width, kPanelSize.height);
    auto* message = engine::Label::createWithSystemFont(languageText("newbie_text_22"), "", kPromptFontSize,
                                                        kPanelSize.width - 60, engine::TextHAlignment::Center);
    auto* reward = TextButton::create(languageText("newbie_text_25"), kButtonSize, kConfirmColour,
                                      [this] { rewardChoice(kRewardButtonTag); });
    auto* replay = TextButton::create(languageText("newbie_text_4"), kButtonSize, kReplayColour,
                                      [this] { rewardChoice(kReplayButtonTag); });
    if (!panel || !message || !reward || !replay) return false;
    panel->setPosition((size.width - kPanelSize.width) / 2, (size.height - kPanelSize.height) / 2);
    addChild(panel);
    message->setTextColor(kTextColour);
    message->setPosition(kPanelSize.width / 2, kPanelSize.height * 0.62f);
    panel->addChild(message);
    reward->setTag(kRewardButtonTag);
    reward->setPosition(kPanelSize.width * 0.7f, 60);
    panel->addChild(reward);
    replay->setTag(kReplayButtonTag);
    replay->setPosition(kPanelSize.width * 0.3f, 60);
    panel->addChild(replay);
    return true;
}

void PopLayer::rewardChoice(int buttonTag) {
    DBManager* db = DBManager::getInstance();
    db->setRoleLevelByID(kRewardRoleIndex, kRewardRoleLevel);
    db->saveGameConfig();
    if (buttonTag == kReplayButtonTag) {
        GlobalData::getInstance()->guideStep = kReplayStep;
        removeFromParent();
        if (GameLayer* run = GameScene::shareGameLayer()) run->restartGuide();
        return;
    }
    // The tutorial's reward card comes with the reward screens; until then the
    // guided run ends in the lobby, as the end of its course does.
    engine::log("PopLayer: no tutorial reward card yet; back to the lobby");
    removeFromParent();
    if (engine::Scene* lobby = ReadyScene::scene()) engine::Director::getInstance()->replaceScene(lobby);
}
