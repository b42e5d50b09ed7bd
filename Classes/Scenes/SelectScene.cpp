/*
 * Runs the screen where the team's roles and pets are chosen, with one horizontal card list that
 * both tabs refill. init connects the observers, the back key, the top bar and the energy counter,
 * then builds the frame and the panel of the requested tab. Touches arrive in ButtonClicked and
 * are told apart by tag, and scene changes go through leaveTo, whose flag blocks a second one.
 * Tutorial hints are looked up by the step in GlobalData and placed over the frame.
 */
#include "Scenes/SelectScene.h"

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/GuideStep.h"
#include "Data/LanguageText.h"
#include "Main/GameApp.h"
#include "Scenes/Caption.h"
#include "Scenes/DrawPetLayer.h"
#include "Scenes/GuideTouchLayer.h"
#include "Scenes/MessageLayer.h"
#include "Scenes/OfferLayer.h"
#include "Scenes/PopLayer.h"
#include "Scenes/ReadyScene.h"
#include "Scenes/ShopScene.h"
#include "Services/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyListener.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WidgetSearch.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kLitTab = "UI/UI/shop_goumai_di.png";
constexpr const char* kUnlitTab = "UI/UI/shop_goumai_di2.png";
constexpr int kFrameZ = 1;
constexpr int kMessageZ = 128;
constexpr int kGuideZ = 125;
constexpr int kSweetsPanel = 0;  // the shop's panels
constexpr int kCoinsPanel = 1;
constexpr int kDiamondPack = 11;   // the diamond button's offer: the sixth diamond pack
constexpr float kListMargin = -5;  // points: neighbouring cards overlap their rims

const CaptionStyle kTabCaption{30, {64, 121, 175, 255}};
const CaptionStyle kBackCaption{30, {242, 160, 16, 255}};

/// One tutorial hint of this screen; the hole's origin is the anchor minus `holeOffset`.
struct GuideHint {
    // A GuideStep value; showGuideLayer compares it with the current step and shows at most one
    // hint per call.
    int step;
    float listPercent;  // < 0: the list stays where it is
    engine::Vec2 anchorInFrame;  // x from the frame's middle, y from its bottom
    engine::Vec2 holeOffset;
    engine::Size holeSize;
    int kind;  // GuideKind
    const char* picture;
    const char* textKey;
    float factorX, factorY;
    int variant;
    // Reported through callUM once the hint has been added, but not when the player was led back
    // to the step.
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
    {GuideStep::PetPick,  100, {280, 250},  {100, 160}, {200, 350}, GuideKind::MenuHoleNotify, "UI/UI/common_jb_di.png",
     "newbie_text_15", 0.9f, 0.85f, 9, "guide_step12"},
    {GuideStep::PetBack,  -1,  {-310, 490}, {60, 35},   {120, 65},  GuideKind::MenuRect, "UI/UI/common_button_red.png",
     "newbie_text_21", 0.8f, 0.6f, 0, nullptr},
};
// clang-format on
constexpr float kReturnedPetPercent = 84;  // the pet hint's list place when step 8 leads to it

}  // namespace

// If the layer cannot be made, the scene comes back without one and liveSelectScene keeps its
// former value.
engine::Scene* SelectScene::scene(int tab) {
    engine::Scene* scene = engine::Scene::create();
    SelectScene* layer = create(tab);
    if (!scene || !layer) return scene;
    scene->addChild(layer);
    GlobalData::getInstance()->liveSelectScene = layer;
    return scene;
}

SelectScene* SelectScene::create(int tab) {
    return engine::createObject<SelectScene>(tab);
}

SelectScene::~SelectScene() {
    // A scene replaced before it was shown never left the running scene: its observers go here.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // The listener's callback holds a bare pointer to this layer, so it must leave the dispatcher
    // before the layer is gone.
    if (keyListener) engine::Director::getInstance()->getEventDispatcher()->removeListener(keyListener.get());
    GlobalData* state = GlobalData::getInstance();
    // Another selection screen may have registered itself before this one is destroyed; clearing
    // without the comparison would wipe out the newer pointer.
    if (state->liveSelectScene == this) state->liveSelectScene = nullptr;
}

bool SelectScene::init(int tab) {
    if (!Layer::init()) return false;
    auto* center = engine::NotificationCenter::getInstance();
    // These callbacks capture this layer, so both onExit and the destructor take them off the
    // center.
    center->addObserver(this, "notification_update_money", [this] { getUpdateNum(nullptr); });
    center->addObserver(this, "notification_update_bonus", [this] { updateBonus(nullptr); });
    center->addObserver(this, "notification_update_guide", [this] { updateGuide(nullptr); });
    center->addObserver(this, "notification_update_package1", [this] { updatePackage1(nullptr); });
    center->addObserver(this, "notification_update_package2", [this] { updatePackage2(nullptr); });

    auto* director = engine::Director::getInstance();
    keyListener = engine::KeyListener::create();
    // The key code is ignored: whatever release the listener reports counts as a wish to go back.
    keyListener->onKeyReleased = [this](engine::KeyCode, engine::Event*) { onKeyReleased(); };
    director->getEventDispatcher()->addListenerWithSceneGraphPriority(keyListener.get(), this);
    winSize = director->getWinSize();
    setContentSize(winSize);

    // The top bar has to be built before the counter is attached, because attach stores the timer
    // label pointer it is given at that moment.
    topBar.build(this, {kMailTag, kSweetsTag, kCoinsTag, kDiamondsTag},
                 [this](engine::Ref* sender, TouchEventType type) { ButtonClicked(sender, type); });
    energy.attach(
        this, topBar.getEnergyTimerLabel(), [this] { updateNum(); }, [this](float dt) { updateSweetTime(dt); });
    buildFrame();

    currentTab = tab;
    // Another tab value builds no panel and leaves the list without cards.
    if (tab == kRoleTab || tab == kPetTab) {
        lightTab(tab);
        if (tab == kRoleTab)
            initRolePanel();
        else
            initPetPanel();
    }
    // Catching up may add sweets and then refresh the wallet through updateNum, so the top bar
    // must exist by now.
    loadEnergy();
    // The pets panel's build has shown the step already: a second hint would stack on it.
    if (tab != kPetTab) showGuideLayer();
    return true;
}

// Builds what the layout offers and carries on without the rest. A missing button is logged and
// skipped, and a missing container means that no card list is created, which is why lightTab,
// resetList and showGuideLayer test their pointers before use.
void SelectScene::buildFrame() {
    engine::ui::Widget* frame = engine::ui::LayoutReader::widgetFromFile(kFrameFile);
    if (!frame) return;  // logged by the reader; the back key still leads out
    // Centred like the modal frames, so the tutorial's holes (placed from the window's centre) meet its buttons.
    frame->setPosition((winSize.width - GameApp::kDesignWidth) / 2,
                       (winSize.height - GameApp::kDesignHeight) / 2);
    addChild(frame, kFrameZ);

    // One handler serves the whole row; the tag set on each button below decides what a touch
    // does.
    auto clicked = [this](engine::Ref* sender, TouchEventType type) { ButtonClicked(sender, type); };
    engine::ui::Widget* group = engine::ui::WidgetSearch::seekWidgetByName(frame, "shop1_anniuzu");
    auto inGroup = [group](const char* name) -> engine::ui::Widget* {
        engine::ui::Widget* widget = group ? engine::ui::WidgetSearch::seekWidgetByName(group, name) : nullptr;
        if (!widget) engine::log("%s: no widget %s", kFrameFile, name);
        return widget;
    };
    // These two widgets of the row have no action on this screen, so they are hidden instead of
    // wired.
    for (const char* hidden : {"shop1_goumaitl_di", "shop1_goumaijinbi_di"})
        if (engine::ui::Widget* tab = inGroup(hidden)) tab->setVisible(false);
    struct Tab {
        const char* name;
        int tag;
        const char* captionKey;
        const CaptionStyle& style;
        engine::ui::Button** kept;
    };
    // Only gives the loop a place to write, since kept is dereferenced for each entry; the back
    // button is not needed after that.
    engine::ui::Button* back = nullptr;
    for (const Tab& tab : {Tab{"shop1_fh_di", kBackTag, "return_1", kBackCaption, &back},
                           Tab{"shop1_goumaizuanshi_di", kRoleTab, "role_1", kTabCaption, &roleTabButton},
                           Tab{"shop1_goumaitl_di_0", kPetTab, "pet_1", kTabCaption, &petTabButton}}) {
        // The cast yields null both for a missing widget and for one that is not a button, so one
        // test covers the two cases.
        auto* button = dynamic_cast<engine::ui::Button*>(inGroup(tab.name));
        if (!button) continue;
        button->setTag(tab.tag);
        button->addTouchEventListener(clicked);
        button->setTouchEnabled(true);
        Caption::addAt(button, languageText(tab.captionKey), tab.style, 0);
        *tab.kept = button;
    }

    engine::ui::Widget* box = engine::ui::WidgetSearch::seekWidgetByName(frame, "shop1_kuang_di");
    engine::ui::Widget* container = box ? engine::ui::WidgetSearch::seekWidgetByName(box, "chenrongqi") : nullptr;
    if (!container) {
        engine::log("%s: no widget chenrongqi in shop1_kuang_di", kFrameFile);
        return;
    }
    // Remembered for resetList, which gives the list its size; until that has run, the list has
    // only the size it was created with.
    listSize = container->getContentSize();
    cardList = engine::ui::ListView::create();
    cardList->setDirection(engine::ui::ScrollView::Direction::Horizontal);
    cardList->setTouchEnabled(true);
    cardList->setAnchorPoint({0, 0});
    cardList->setBounceEnabled(true);
    cardList->setItemsMargin(kListMargin);
    cardList->setPosition(0, 0);
    container->addChild(cardList);
}

// Lights the matching tab and darkens the other; a value that is neither tab darkens both.
void SelectScene::lightTab(int tab) {
    if (roleTabButton) roleTabButton->loadTextureNormal(tab == kRoleTab ? kLitTab : kUnlitTab);
    if (petTabButton) petTabButton->loadTextureNormal(tab == kPetTab ? kLitTab : kUnlitTab);
}

void SelectScene::resetList() {
    // The old cards take their animations with them.
    for (engine::Armature*& armature : roleArmatures) armature = nullptr;
    // Cleared together with the role animations before the cards are removed, so that no member
    // points at a deleted armature. This also happens when there is no list.
    petArmature = nullptr;
    if (!cardList) return;
    cardList->removeAllItems();
    cardList->setContentSize(listSize);
    cardList->setPosition(0, 0);
    cardList->jumpToPercentHorizontal(-10);
}

void SelectScene::onExit() {
    // A layer that has left the running scene should no longer redraw itself when money, bonus or
    // tutorial notifications arrive.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    energy.stop();
    // Team edits would otherwise wait for the next save made for another reason; a
    // team without a first runner is never stored (DBManager keeps the last one).
    DBManager::getInstance()->saveGameConfig();
    Layer::onExit();
}

void SelectScene::getUpdateNum(engine::Ref*) {
    updateNum();
    updatePet();
}

void SelectScene::updateGuide(engine::Ref*) {
    showGuideLayer();
}

void SelectScene::updateNum() {
    topBar.updateNum();
}

void SelectScene::updateBonus(engine::Ref*) {
    updateNum();
    topBar.updateBadge();
}

void SelectScene::loadEnergy() {
    energy.load();
}

void SelectScene::updateSweetTime(float) {
    energy.step();
}

bool SelectScene::firstSlotEmpty() const {
    // Starts negative so that the slot counts as empty unless the lookup writes a role index;
    // index 0 is a valid role.
    int first = -1;
    DBManager::getInstance()->getSelectRoleByIndex(0, first);
    return first < 0;
}

void SelectScene::showNoMemberMessage() {
    // The message is added to the running scene and not to this layer, so with no scene running
    // nothing is shown.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    PopLayer* message = running ? PopLayer::create(languageText("nomember_1"), PopKind::Message, -1, -1) : nullptr;
    if (message) running->addChild(message, kMessageZ);
}

// A null scene leaves the flag clear, so the screen stays usable and the player can try again.
void SelectScene::leaveTo(engine::Scene* next) {
    if (!next) return;
    // Set before the replacement, so that a key or touch arriving while the change is pending
    // cannot start another one.
    backKeyUsed = true;
    engine::Director::getInstance()->replaceScene(next);
}

void SelectScene::onKeyReleased() {
    if (backKeyUsed) return;
    // The guard is set only by a scene change: after the no-member message the key still works.
    if (firstSlotEmpty())
        showNoMemberMessage();
    else
        leaveTo(ReadyScene::scene());
}

// Handles every button of the top bar and the tab row. The press only plays the sound, and the
// action waits for the release, so a touch that is cancelled does nothing more.
void SelectScene::ButtonClicked(engine::Ref* sender, TouchEventType type) {
    auto* widget = dynamic_cast<engine::Node*>(sender);
    if (!widget) return;
    const int tag = widget->getTag();
    // Tested before the sound, so touching the tab that is already open is silent and does not
    // rebuild its panel.
    if (tag == currentTab) return;
    if (type == TouchEventType::Began) {
        SoundManager::sharedSoundManager()->playChooseItemSound(false);
        return;
    }
    if (type != TouchEventType::Ended || backKeyUsed) return;
    switch (tag) {
        case kRoleTab:
            currentTab = kRoleTab;
            lightTab(kRoleTab);
            initRolePanel();
            break;
        case kPetTab:
            // The pets tab and the way back both demand a first runner. The roles tab has no such
            // check, so a player with an empty slot can still get to it.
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
            currentTab = kBackTag;
            leaveTo(ReadyScene::scene());
            break;
        case kSweetsTag:
            // The open tab is handed to the shop along with the panel to show.
            leaveTo(ShopScene::scene(kSweetsPanel, currentTab));
            break;
        case kCoinsTag:
            leaveTo(ShopScene::scene(kCoinsPanel, currentTab));
            break;
        case kDiamondsTag:
            // The offer and the mail open without leaveTo, so the flag stays clear and this
            // screen's buttons keep working afterwards.
            OfferLayer::present(kDiamondPack);
            break;
        case kMailTag:
            MessageLayer::open(MessageLayer::kScreenZ);
            break;
        default:
            break;
    }
}

// Shows the hint for the current tutorial step, if the table has one for it. A step without an
// entry shows nothing, and init and the guide notification can therefore call this without
// checking the step.
void SelectScene::showGuideLayer() {
    GlobalData* state = GlobalData::getInstance();
    const bool returned = state->guideStep == GuideStep::TeamAgain;
    // The shared step itself is set back to the pet pick, so whatever reads it later continues
    // from there. The local flag remembers the detour for the list position and for the event.
    if (returned) state->guideStep = GuideStep::PetPick;
    for (const GuideHint& hint : kGuideHints) {
        if (hint.step != state->guideStep) continue;
        const float percent = returned ? kReturnedPetPercent : hint.listPercent;
        // The list is moved before the overlay is added, so that the card is in place under the
        // hole. Hints for tabs and the back button carry -1 and leave the list alone.
        if (cardList && percent >= 0) cardList->jumpToPercentHorizontal(percent);
        // The hint points into the frame, which is centred in the window.
        const engine::Vec2 anchor(winSize.width / 2 + hint.anchorInFrame.x,
                                  (winSize.height - GameApp::kDesignHeight) / 2 + hint.anchorInFrame.y);
        const engine::Rect hole(anchor.x - hint.holeOffset.x, anchor.y - hint.holeOffset.y, hint.holeSize.width,
                                hint.holeSize.height);
        GuideTouchLayer* overlay = GuideTouchLayer::create(hint.kind, hole, anchor, hint.picture, hint.textKey,
                                                           hint.factorX, hint.factorY, hint.variant);
        if (!overlay) return;
        addChild(overlay, kGuideZ);
        // Reported only after the overlay exists, so a hint that failed to open is not counted.
        if (hint.event && !returned) state->callUM(hint.event);
        return;
    }
}

// The argument names this screen as the place the draw was opened from.
void SelectScene::openPetDraw() { DrawPetLayer::open(DrawPetLayer::kFromTeamScreen); }
