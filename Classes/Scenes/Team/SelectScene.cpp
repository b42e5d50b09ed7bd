/*
 * Runs the team screen, where the role and pet panels take turns in one card list. init builds the
 * wallet, then the frame with its tabs and list, then the panel asked for; taps arrive in
 * ButtonClicked, while notifications refresh the numbers and the tutorial. currentTab ties these
 * together: it names the open panel, and a tap on that tab is ignored. The back button, the back
 * key and a tap on the pets tab need a first runner in the team.
 */
#include "Scenes/Team/SelectScene.h"

#include <algorithm>
#include <utility>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/GuideProgress.h"
#include "Data/GuideStep.h"
#include "Data/LanguageText.h"
#include "Main/GameApp.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "Scenes/Rewards/MessageLayer.h"
#include "Scenes/Shared/Caption.h"
#include "Scenes/Shared/OfferLayer.h"
#include "Scenes/Shop/PopLayer.h"
#include "Scenes/Shop/ShopScene.h"
#include "Scenes/Team/DrawPetLayer.h"
#include "Services/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kLitTab = "UI/UI/shop_goumai_di.png";
constexpr const char* kUnlitTab = "UI/UI/shop_goumai_di2.png";
constexpr int kFrameZ = 1;
constexpr int kMessageZ = 128;
constexpr int kGuideZ = 125;
constexpr int kSweetsPanel = 0;  // the shop's panels
constexpr int kCoinsPanel = 1;
constexpr int kDiamondPack = 11;  // the diamond button's offer: the sixth diamond pack

const CaptionStyle kTabCaption{30, {64, 121, 175, 255}};
const CaptionStyle kBackCaption{30, {242, 160, 16, 255}};

/// One tutorial hint of this screen; the hole's origin is the anchor minus `holeOffset`.
struct GuideHint {
    // Rows are matched by step and the first match wins; a step without a row shows nothing.
    int step;
    float listPercent;           // < 0: the list stays where it is (the pet step places it by its card)
    engine::Vec2 anchorInFrame;  // x from the frame's middle, y from its bottom
    engine::Vec2 holeOffset;
    engine::Size holeSize;
    int kind;  // GuideKind
    const char* picture;
    const char* textKey;
    float factorX, factorY;
    int variant;
    const char* event;  // null: none
};

// clang-format off
const GuideHint kGuideHints[] = {
    {GuideStep::TeamPick, 100, {135, 300},  {100, 120}, {200, 250}, GuideKind::MenuHoleNotify, "UI/UI/petget_cwxx.png",
     "newbie_text_17", 0.9f, 0.85f, 2, "guide_step13"},
    {GuideStep::TeamBack, -1,  {-310, 490}, {60, 35},   {120, 65},  GuideKind::MenuRect, "UI/UI/common_button_red.png",
     "newbie_text_21", 0.8f, 0.6f, 0, nullptr},
    {GuideStep::PetTab,   -1,  {310, 490},  {60, 35},   {120, 65},  GuideKind::MenuHole, "UI/UI/common_button_red.png",
     "newbie_text_14", 0.6f, 0.9f, 8, "guide_step11"},
    {GuideStep::PetPick,  -1,  {280, 250},  {100, 160}, {200, 350}, GuideKind::MenuHoleNotify, "UI/UI/common_jb_di.png",
     "newbie_text_15", 0.9f, 0.85f, 9, "guide_step12"},
    {GuideStep::PetBack,  -1,  {-310, 490}, {60, 35},   {120, 65},  GuideKind::MenuRect, "UI/UI/common_button_red.png",
     "newbie_text_21", 0.8f, 0.6f, 0, nullptr},
};
// clang-format on
constexpr int kTutorialPetCard = 8;  // the egg (140001), the tutorial draw's prize: the pet step's card
constexpr const char* kPetPortrait = "roleSceneContent_dongwu";

}  // namespace

engine::Scene* SelectScene::scene(int tab) {
    engine::Scene* scene = engine::Scene::create();
    SelectScene* layer = create(tab);
    // Without a layer the bare scene is returned and liveSelectScene keeps its old value.
    if (!scene || !layer) return scene;
    scene->addChild(layer);
    GlobalData::getInstance()->liveSelectScene = layer;
    return scene;
}

SelectScene* SelectScene::create(int tab) {
    return engine::createObject<SelectScene>(tab);
}

SelectScene::~SelectScene() {
    GlobalData* state = GlobalData::getInstance();
    // Another team screen may have registered itself before this one is destroyed; clearing
    // without the test would drop the newer pointer.
    if (state->liveSelectScene == this) state->liveSelectScene = nullptr;
}

bool SelectScene::init(int tab) {
    if (!initFullScreen()) return false;
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, "notification_update_money", [this] { getUpdateNum(nullptr); });
    center->addObserver(this, "notification_update_bonus", [this] { updateBonus(nullptr); });
    center->addObserver(this, "notification_update_guide", [this] { updateGuide(nullptr); });
    center->addObserver(this, "notification_update_package1", [this] { updatePackage1(nullptr); });
    center->addObserver(this, "notification_update_package2", [this] { updatePackage2(nullptr); });

    buildWallet({kMailTag, kSweetsTag, kCoinsTag, kDiamondsTag},
                [this](engine::Ref* sender, TouchEventType type) { ButtonClicked(sender, type); });
    // Comes before the panels: it fills the tab buttons that lightTab paints, and the list and
    // size that resetList works on.
    buildFrame();

    // Set before the panel is built, because the pets panel shows the tutorial step during its
    // build, and showGuideLayer could start that build again if currentTab did not already name
    // the pets tab.
    currentTab = tab;
    if (tab == kRoleTab || tab == kPetTab) {
        lightTab(tab);
        if (tab == kRoleTab)
            initRolePanel();
        else
            initPetPanel();
    }
    loadEnergy();
    // The pets panel's build has shown the step already: a second hint would stack on it.
    if (tab != kPetTab) showGuideLayer();
    return true;
}

void SelectScene::buildFrame() {
    engine::ui::Widget* frame = addFrame(kFrameFile, kFrameZ);
    if (!frame) return;  // logged by the reader; the back key still leads out
    buildTabRow(frame,
                {{"shop1_fh_di", kBackTag, "return_1", kBackCaption},
                 {"shop1_goumaizuanshi_di", kRoleTab, "role_1", kTabCaption, &roleTabButton},
                 {"shop1_goumaitl_di_0", kPetTab, "pet_1", kTabCaption, &petTabButton}},
                {"shop1_goumaitl_di", "shop1_goumaijinbi_di"}, {},
                [this](engine::Ref* sender, TouchEventType type) { ButtonClicked(sender, type); });
    cardList = addCardList(frame, 0);
    if (cardList) listSize = cardList->getContentSize();
}

void SelectScene::lightTab(int tab) {
    // Either button may be null when the frame was not built. A tab that is neither role nor pet
    // leaves both unlit.
    if (roleTabButton) roleTabButton->loadTextureNormal(tab == kRoleTab ? kLitTab : kUnlitTab);
    if (petTabButton) petTabButton->loadTextureNormal(tab == kPetTab ? kLitTab : kUnlitTab);
}

void SelectScene::resetList() {
    // The old cards take their animations with them.
    for (engine::Armature*& armature : roleArmatures) armature = nullptr;
    petArmature = nullptr;
    if (!cardList) return;
    cardList->removeAllItems();
    // Size and place go back to their starting values, so the next panel does not inherit the last
    // one's layout.
    cardList->setContentSize(listSize);
    cardList->setPosition(0, 0);
    cardList->jumpToPercentHorizontal(-10);
}

void SelectScene::onExit() {
    // Team edits would otherwise wait for the next save made for another reason; a
    // team without a first runner is never stored (DBManager keeps the last one).
    DBManager::getInstance()->saveGameConfig();
    FullScreen::onExit();
}

void SelectScene::getUpdateNum(engine::Ref*) {
    updateNum();
    updatePet();
}

void SelectScene::updateGuide(engine::Ref*) {
    showGuideLayer();
}

void SelectScene::updateNum() {
    FullScreen::updateNum();
    followWallet();
}

bool SelectScene::firstSlotEmpty() const {
    // Starts at -1 so that a lookup which leaves it untouched reads as empty; role 0 counts as
    // filled.
    int first = -1;
    DBManager::getInstance()->getSelectRoleByIndex(0, first);
    return first < 0;
}

void SelectScene::showNoMemberMessage() {
    // The message goes on the running scene rather than this layer, so it lies above the whole
    // screen, tutorial hint included. With no running scene nothing is shown.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    PopLayer* message = running ? PopLayer::create(languageText("nomember_1"), PopKind::Message, -1, -1) : nullptr;
    if (message) running->addChild(message, kMessageZ);
}

void SelectScene::onBackKey() {
    // The message over the screen takes the next key itself, so messages never stack,
    // and once the first slot is filled the key leads out again.
    if (firstSlotEmpty())
        showNoMemberMessage();
    else
        leaveTo(ReadyScene::scene);
}

void SelectScene::ButtonClicked(engine::Ref* sender, TouchEventType type) {
    auto* widget = dynamic_cast<engine::Node*>(sender);
    if (!widget) return;
    const int tag = widget->getTag();
    // Tested ahead of the sound, so the lit tab gives no click and its panel is not rebuilt.
    if (tag == currentTab) return;
    if (type == TouchEventType::Began) {
        SoundManager::sharedSoundManager()->playChooseItemSound(false);
        return;
    }
    // The action waits for the release, and a tap made while the screen is already leaving is
    // dropped.
    if (type != TouchEventType::Ended || isLeaving()) return;
    switch (tag) {
        case kRoleTab:
            currentTab = kRoleTab;
            lightTab(kRoleTab);
            initRolePanel();
            break;
        case kPetTab:
            // Refused before currentTab changes, so the open panel and its lit tab stay as they
            // are.
            if (firstSlotEmpty()) {
                showNoMemberMessage();
                break;
            }
            currentTab = kPetTab;
            lightTab(kPetTab);
            initPetPanel();
            break;
        case kBackTag:
            if (firstSlotEmpty()) {
                showNoMemberMessage();
                break;
            }
            // Further back taps now end at the currentTab test above.
            currentTab = kBackTag;
            leaveTo(ReadyScene::scene);
            break;
        case kSweetsTag:
            // The function reads currentTab when it runs, so the shop gets the tab open at that
            // moment.
            leaveTo([this] { return ShopScene::scene(kSweetsPanel, currentTab); });
            break;
        case kCoinsTag:
            leaveTo([this] { return ShopScene::scene(kCoinsPanel, currentTab); });
            break;
        case kDiamondsTag:
            OfferLayer::present(kDiamondPack);
            break;
        case kMailTag:
            MessageLayer::open(MessageLayer::kScreenZ);
            break;
        default:
            break;
    }
}

void SelectScene::showGuideLayer() {
    GlobalData* state = GlobalData::getInstance();
    if (GuideProgress::teamScreenMeetsTeamAgain()) {
        // Step 10 comes from the prize card: no event of its own, and its pet card must show.
        petHintFromPrize = true;
        if (currentTab != kPetTab) {
            currentTab = kPetTab;
            lightTab(kPetTab);
            initPetPanel();  // which shows the step
            // The panel's build has called back into this method and shown the step; going on
            // would stack a second hint.
            return;
        }
    }
    // Read and cleared in one step, so the flag silences the event for one pass only, whether or
    // not a hint is found.
    const bool fromPrize = std::exchange(petHintFromPrize, false);
    for (const GuideHint& hint : kGuideHints) {
        if (hint.step != state->guideStep) continue;
        // The hint points into the frame, which is centred in the window.
        const engine::Vec2 anchor =
            GameApp::designFrameOrigin() +
            engine::Vec2(GameApp::kDesignWidth / 2 + hint.anchorInFrame.x, hint.anchorInFrame.y);
        // The list is scrolled before the overlay is made, because the hole is fixed by the anchor
        // and does not follow the cards.
        if (hint.step == GuideStep::PetPick)
            scrollUnder(petWidget(kTutorialPetCard, kPetPortrait), anchor.x);
        else if (cardList && hint.listPercent >= 0)
            cardList->jumpToPercentHorizontal(hint.listPercent);
        // For TeamBack the hole runs from 370 to 250 left of the frame's middle and from 455 to
        // 520 above its bottom: the anchor (-310, 490) less (60, 35), then 120 by 65.
        const engine::Rect hole(anchor.x - hint.holeOffset.x, anchor.y - hint.holeOffset.y, hint.holeSize.width,
                                hint.holeSize.height);
        GuideTouchLayer* overlay = GuideTouchLayer::create(hint.kind, hole, anchor, hint.picture, hint.textKey,
                                                           hint.factorX, hint.factorY, hint.variant);
        // Returns before the event, so a hint that never appeared is not reported.
        if (!overlay) return;
        overlay->setBackKeyTapsHole(hint.kind == GuideKind::MenuRect);  // the back button's steps
        addChild(overlay, kGuideZ);
        if (hint.event && !fromPrize) state->callUM(hint.event);
        return;
    }
}

void SelectScene::scrollUnder(engine::Node* widget, float x) {
    if (!cardList || !widget) return;
    const float spare = cardList->getInnerContainerSize().width - cardList->getContentSize().width;
    // The cards fit the list: there is nothing to scroll, and the division below would be by zero.
    if (spare <= 0) return;
    // Scrolled to the start first, so the centre is measured from a known position and the result
    // does not depend on where the list was.
    cardList->jumpToPercentHorizontal(0);
    const engine::Vec2 centre =
        widget->convertToWorldSpace({widget->getContentSize().width / 2, widget->getContentSize().height / 2});
    // With 1000 points to spare, a centre at 900 and x at 650 give 25 percent, which moves the
    // card 250 left. A card already left of x gives a negative value and is held at 0.
    cardList->jumpToPercentHorizontal(std::clamp((centre.x - x) * 100 / spare, 0.f, 100.f));
}

void SelectScene::openPetDraw() {
    DrawPetLayer::open(DrawPetLayer::kFromTeamScreen);
}
