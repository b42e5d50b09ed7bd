// PopLayer: the tutorial's kinds (GuideStart, GuideReward, GuidePause) on "UI/xinshou.json".
// A release plays the exit action; the button's work runs at its end.

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/GuideProgress.h"
#include "Data/LanguageText.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Rewards/GuideGiftLayer.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Run/GameUILayer.h"
#include "Scenes/Shop/PopLayer.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/ActionPlayer.h"
#include "engine/ui/Widget.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kIntro = "xinshou";
constexpr const char* kExit = "xinshou 2";
constexpr const char* kStartKey = "guideStart";
constexpr const char* kUpdateGuide = "notification_update_guide";
constexpr CaptionStyle kBodyText{20, {61, 110, 208, 255}};
constexpr int kRewardRoleIndex = 2;  // role 110003, the monkey: the tutorial's gift
constexpr int kRewardRoleLevel = 1;

struct BodyText {
    const char* key;
    float height;  ///< points above the panel's centre
};

/// A tutorial dialog: its first button ("rebornScene_fh_0_0", the one that goes on), its
/// second ("rebornScene_fh_0") and its texts.
struct GuideDialog {
    int kind;
    int firstTag;
    const char* firstKey;
    int secondTag;
    const char* secondKey;
    BodyText texts[2];
    int textCount;
};
constexpr GuideDialog kDialogs[] = {
    {PopKind::GuideStart,
     PopLayer::kStartTag,
     "newbie_text_4",
     PopLayer::kSkipTag,
     "newbie_text_3",
     {{"newbie_text_1", 50}, {"newbie_text_2", 20}},
     2},
    {PopKind::GuideReward,
     PopLayer::kRewardTag,
     "newbie_text_26",
     PopLayer::kReplayTag,
     "newbie_text_27",
     {{"newbie_text_25", 30}, {}},
     1},
    {PopKind::GuidePause,
     PopLayer::kContinueTag,
     "continue_1",
     PopLayer::kLeaveTag,
     "newbie_text_3",
     {{"newbie_text_23", 30}, {}},
     1},
};

const GuideDialog* dialogOf(int kind) {
    for (const GuideDialog& dialog : kDialogs) {
        if (dialog.kind == kind) return &dialog;
    }
    return nullptr;
}

/// The monkey at level 1, saved. A player who has levelled it keeps the level.
void grantTutorialRole() {
    DBManager* db = DBManager::getInstance();
    int level = -1;
    db->getRoleLevelByID(kRewardRoleIndex, level);
    if (level < kRewardRoleLevel) db->setRoleLevelByID(kRewardRoleIndex, kRewardRoleLevel);
    db->saveGameConfig();
}

}  // namespace

void PopLayer::buildGuide() {
    const GuideDialog* dialog = dialogOf(kind);
    engine::ui::Widget* panel = findWidget("rebornScene_di_2");
    if (!dialog || !panel) return;
    // The buttons are live while the intro plays.
    playDecoration(kIntro);
    Handler clicked = [this](engine::Ref* s, TouchEventType t) { ButtonClicked(s, t); };
    Caption::addAt(bindButton("rebornScene_fh_0_0", dialog->firstTag, clicked), languageText(dialog->firstKey),
                   kFirstCaption, kTextZ);
    Caption::addAt(bindButton("rebornScene_fh_0", dialog->secondTag, clicked), languageText(dialog->secondKey),
                   kSecondCaption, kTextZ);
    const engine::Size box = panel->getContentSize();
    for (int i = 0; i < dialog->textCount; ++i) {
        if (engine::Label* line = Caption::create(languageText(dialog->texts[i].key), kBodyText)) {
            line->setPosition(box.width / 2, box.height / 2 + dialog->texts[i].height);
            panel->addChild(line, kTextZ);
        }
    }
}

void PopLayer::leaveThenDo(int buttonTag) {
    auto* player = engine::ui::ActionPlayer::getInstance();
    player->stopAction(kGuideLayout, kIntro);
    // Playing the exit again restarts it with this end: only the last release's work runs.
    const bool playing = player->playAction(kGuideLayout, kExit, [this, buttonTag] {
        engine::ui::ActionPlayer::getInstance()->stopAction(kGuideLayout, kExit);
        doGuideWork(buttonTag);
    });
    if (!playing) doGuideWork(buttonTag);
}

void PopLayer::doGuideWork(int buttonTag) {
    engine::Director* director = engine::Director::getInstance();
    switch (buttonTag) {
        case kStartTag:
            scheduleOnce([this](float dt) { replaceScene(dt); }, kStartDelay, kStartKey);
            break;
        case kSkipTag:
            GuideProgress::skip();
            close();  // the dialog may be gone from here on
            engine::NotificationCenter::getInstance()->postNotification(kUpdateGuide);
            break;
        case kRewardTag: {
            grantTutorialRole();
            // The step stays: the card's button moves it on.
            GameUILayer* hud = GameScene::shareUILayer();
            if (GuideGiftLayer* card = hud ? GuideGiftLayer::create(0, 0) : nullptr) hud->addChild(card, kRewardCardZ);
            close();
            break;
        }
        case kReplayTag: {
            grantTutorialRole();
            GuideProgress::replay();
            GameLayer* run = GameScene::shareGameLayer();
            if (run) run->restartGuide();
            close();
            break;
        }
        case kLeaveTag:
            GuideProgress::leaveFromPause();
            if (engine::Scene* lobby = ReadyScene::scene()) director->replaceScene(lobby);
            close();
            break;
        case kContinueTag: {
            GameLayer* run = GameScene::shareGameLayer();
            close();  // the dialog may be gone from here on
            if (run) run->ClickedEvent(GameLayer::kClickResume, static_cast<int>(TouchEventType::Ended));
            break;
        }
        default:
            break;
    }
}

void PopLayer::leaveWithoutLayout() {
    switch (kind) {
        case PopKind::GuideStart:
            doGuideWork(kSkipTag);
            break;
        case PopKind::GuideReward:
            doGuideWork(kRewardTag);
            break;
        case PopKind::GuidePause:
            doGuideWork(kContinueTag);
            break;
        default:
            ModalLayer::leaveWithoutLayout();
            break;
    }
}
