/*
 * Shows the shared dialog in one of several kinds: a message, a go-to-shop prompt or a step of the
 * guide. The kind chooses the layout file and the builder that fills it, and the builders give
 * each button a tag. All touches then come through ButtonClicked, which acts on the tag alone. The
 * ways out close the dialog and work only with copies or singletons after that.
 */
#include "Scenes/Shop/PopLayer.h"

#include <cmath>

#include "Data/GuideProgress.h"
#include "Data/LanguageText.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Shared/Caption.h"
#include "Scenes/Shop/ShopScene.h"
#include "Services/SoundManager.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kMessageLayout = "UI/tongyong2.json";
constexpr const char* kShopPromptLayout = "UI/tongyong1.json";
constexpr const char* kShowGift = "notification_show_gift";

constexpr engine::Color4B kMessageOutline{17, 103, 100, 255};
constexpr float kMessageSize = 24;  // points
constexpr float kShopPromptSize = 20;
constexpr engine::Vec2 kMessageTextOffset{20, 0};
constexpr float kPlateMargin = 16;  // points kept free inside each side of the text's plate

bool isGuideKind(int kind) {
    return kind == PopKind::GuideStart || kind == PopKind::GuideReward || kind == PopKind::GuidePause;
}

// A kind that is neither a guide step nor the shop prompt gets the message layout. init branches
// in the same way, and the two must stay in step, since each builder looks for widgets by the
// names in its own layout.
const char* layoutOf(int kind) {
    if (isGuideKind(kind)) return PopLayer::kGuideLayout;
    return kind == PopKind::ShopPrompt ? kShopPromptLayout : kMessageLayout;
}

}  // namespace

PopLayer* PopLayer::create(const std::string& text, const int& kind, const int& a, const int& b) {
    return engine::createObject<PopLayer>(text, kind, a, b);
}

bool PopLayer::init(const std::string& message, const int& popKind, const int& first, const int& second) {
    kind = popKind;
    a = first;
    b = second;
    text = message;
    // Only the layout is given, so the dialog takes the frame's defaults: design frame placement,
    // swallowed touches and the standard dim. The members above are set first because layoutOf
    // reads the kind.
    if (!initModal({layoutOf(kind)})) return false;
    if (isGuideKind(kind))
        buildGuide();
    else if (kind == PopKind::ShopPrompt)
        buildShopPrompt();
    else
        buildMessage();
    return true;
}

void PopLayer::addText(const char* plateName, float size, engine::Vec2 offset) {
    engine::ui::Widget* plate = findWidget(plateName);
    if (!plate) return;
    // The plate answers touches like a button; its layout tag is all it carries.
    plate->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { ButtonClicked(s, t); });
    engine::Label* label = Caption::addAt(plate, text, {size, kMessageOutline}, kTextZ, offset);
    if (!label) return;
    // A long text breaks into lines that stay on the plate, on either side of its place.
    label->setWrapWidth(plate->getContentSize().width - 2 * (std::abs(offset.x) + kPlateMargin));
    label->setAlignment(engine::TextHAlignment::Center);
}

void PopLayer::buildMessage() {
    Handler clicked = [this](engine::Ref* s, TouchEventType t) { ButtonClicked(s, t); };
    Caption::addAt(bindButton("rebornScene_fh_0", kReturnTag, clicked), languageText("return_1"), kFirstCaption,
                   kTextZ);
    addText("rebornScene_di_2", kMessageSize, kMessageTextOffset);
}

void PopLayer::buildShopPrompt() {
    Handler clicked = [this](engine::Ref* s, TouchEventType t) { ButtonClicked(s, t); };
    // The widget that carries the return button in the message layout is the buy button here, so
    // the tag and not the widget's name says what a button does.
    Caption::addAt(bindButton("rebornScene_fh_0", kBuyTag, clicked), languageText("buy_1"), kFirstCaption, kTextZ);
    Caption::addAt(bindButton("rebornScene_zlyjdi_0", kReturnTag, clicked), languageText("return_1"), kSecondCaption,
                   kTextZ);
    addText("rebornScene_di_0", kShopPromptSize, {});
}

void PopLayer::ButtonClicked(engine::Ref* sender, TouchEventType type) {
    auto* widget = dynamic_cast<engine::Node*>(sender);
    if (!widget) return;
    // The sound comes with the press, also for touches on the text's plate; the action waits for
    // Ended.
    if (type == TouchEventType::Began) {
        SoundManager::sharedSoundManager()->playChooseItemSound(false);
        return;
    }
    if (type != TouchEventType::Ended) return;
    // The plate arrives here with the tag from its layout file. It does nothing as long as that
    // tag differs from the ones handled below.
    const int tag = widget->getTag();
    switch (tag) {
        case kReturnTag:
            answerReturn();
            break;
        case kBuyTag: {
            // Both values are copied before close, since the members may be freed with the dialog.
            const int panel = a;
            const int returnTo = b;
            close();  // the dialog may be gone from here on
            // If no shop scene can be built, the running scene stays, now without the dialog.
            if (engine::Scene* shop = ShopScene::scene(panel, returnTo))
                engine::Director::getInstance()->replaceScene(shop);
            break;
        }
        case kStartTag:
        case kSkipTag:
        case kRewardTag:
        case kReplayTag:
        case kLeaveTag:
        case kContinueTag:
            // The guide's answers share one route, which receives the tag to tell them apart.
            leaveThenDo(tag);
            break;
        default:
            break;
    }
}

void PopLayer::answerReturn() {
    // Posted before close, while the dialog is still in place; after close nothing of it may be
    // used.
    engine::NotificationCenter::getInstance()->postNotification(kShowGift);
    close();
}

void PopLayer::onBackKey() {
    // Message and shop prompt answer the key like their return button. On a guide step the key is
    // swallowed without effect, so the player has to choose a button.
    if (!isGuideKind(kind)) answerReturn();
}

void PopLayer::replaceScene(float) {
    close();  // the dialog may be gone from here on
    // The guided run is started before the scene is created, so that GameScene is built with that
    // progress already in place.
    GuideProgress::startGuidedRun();
    if (GameScene* run = GameScene::create()) engine::Director::getInstance()->replaceScene(run);
}
