/*
 * Runs the lobby: the wallet bar, the prop, rank and role panels, and the ways out to the shop,
 * the team screen and a run. Setup registers for update notifications, loads the picture sheets
 * and then builds the parts that use them. Button touches meet in one handler, which splits them
 * into press and release; the release picks the action by the button's tag. Scene changes go
 * through leaveTo, while dialogs are laid over the running scene.
 */
#include "Scenes/Lobby/ReadyScene.h"

#include <iterator>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/GuideStep.h"
#include "Data/LanguageText.h"
#include "Scenes/Lobby/GiftLayer.h"
#include "Scenes/Lobby/SettingLayer.h"
#include "Scenes/Rewards/MessageLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Shared/OfferLayer.h"
#include "Scenes/Shared/ShortfallPrompt.h"
#include "Scenes/Shop/PopLayer.h"
#include "Scenes/Shop/ShopScene.h"
#include "Scenes/Team/DrawPetLayer.h"
#include "Scenes/Team/SelectScene.h"
#include "Services/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListenerOneByOne.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kUpdateMoney = "notification_update_money";
constexpr const char* kUpdateBonus = "notification_update_bonus";
constexpr const char* kUpdateGuide = "notification_update_guide";
constexpr const char* kRolePhotos = "pictures/RolePhotos.plist";  // the panels' and the run's role heads
constexpr const char* kGameProps = "pictures/GameProps.plist";    // the prop cards' icons
constexpr int kRunCostSweets = 1;
constexpr int kPanelRootZ = 1;
constexpr int kSettingsZ = 255;
constexpr float kPanelRootRight = 100;  // points right of the window's centre
constexpr float kPanelRootDown = 50;    // points below it

// Half a card flip: the showing panel turns edge-on before the other one turns in.
constexpr float kFlipSeconds = 0.3f;
// The turn passes edge-on, which is at 90 degrees, after about 0.25 of the 0.3 seconds, so the
// panel has already turned away when the next step starts.
constexpr float kFlipAwayAngle = -110;  // degrees

/// The bar buttons of the prop panel whose icon beside them looks pressed while they are held.
struct IconButton {
    int tag;
    // The name of a sibling of the button that carries the tag; iconBeside looks it up under their
    // common parent.
    const char* icon;
    const char* normal;
    const char* pressed;
};
constexpr IconButton kIconButtons[] = {
    {ReadyScene::Tag::Lottery, "rankingScene_yaoqinghaoyou", "UI/UI/rankingScene_xitongjiangli.png",
     "UI/UI/rankingScene_xitongjiangli_2.png"},
    {ReadyScene::Tag::Shop, "rankingScene_xitongjiangli", "UI/UI/rankingScene_shop.png",
     "UI/UI/rankingScene_shop_2.png"},
    {ReadyScene::Tag::Settings, "rankingScene_shezhianniu_2", "UI/UI/rankingScene_shezhianniu.png",
     "UI/UI/rankingScene_shezhianniu_2.png"},
};

/// The icon button beside a held bar button, or null for every other button.
engine::ui::Button* iconBeside(engine::ui::Widget* sender, const IconButton*& row) {
    // Finds the row by the button's tag, then the icon by name. The row is set whenever an icon is
    // returned, so callers may read it after testing the icon alone.
    for (const IconButton& candidate : kIconButtons) {
        if (candidate.tag != sender->getTag()) continue;
        row = &candidate;
        engine::Node* parent = sender->getParent();
        return parent ? dynamic_cast<engine::ui::Button*>(parent->getChildByName(candidate.icon)) : nullptr;
    }
    return nullptr;
}

void addToRunningScene(engine::Node* layer, int z) {
    // Dialogs go on the running scene and not on the lobby, so their z order counts against the
    // scene's children. A layer that could not be created is ignored here, which spares callers
    // the check.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running && layer) running->addChild(layer, z);
}

}  // namespace

// Loads one file for each call, so a loading screen can spread the work over frames. With ten
// layouts and two sheets, steps 0 to 9 build layouts, 10 and 11 load sheets, and 12 returns false
// to say that nothing is left. The count follows the arrays when a file is added.
bool ReadyScene::preloadPictures(int step) {
    // With the lobby's own parts, the dialogs that may greet a player arriving from the title.
    const char* layouts[] = {TopBar::kBackgroundFile, TopBar::kBarFile,       kRolePanelFile, kPropPanelFile,
                             kPropCardFile,           kRankPanelFile,         kRankRowFile,   GiftLayer::kLayoutFile,
                             GiftLayer::kCardFile,    OfferLayer::kLayoutFile};
    const char* sheets[] = {kRolePhotos, kGameProps};
    const int layoutCount = static_cast<int>(std::size(layouts));
    if (step < 0 || step >= layoutCount + static_cast<int>(std::size(sheets))) return false;
    // A tree built and dropped leaves its pictures in the texture cache.
    if (step < layoutCount)
        engine::ui::LayoutReader::widgetFromFile(layouts[step]);
    else
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheets[step - layoutCount]);
    return true;
}

engine::ui::Widget* ReadyScene::widgetIn(engine::Node* panel, const char* name, const char* file) {
    engine::ui::Widget* widget = engine::ui::WidgetSearch::seekWidgetByName(panel, name);
    if (!widget) engine::log("%s: no widget %s", file, name);
    return widget;
}

engine::Scene* ReadyScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    ReadyScene* layer = create();
    // When the lobby cannot be built the scene is returned without it, and the shared pointer to
    // the live lobby is left as it was.
    if (!scene || !layer) return scene;
    scene->addChild(layer);
    GlobalData::getInstance()->liveReadyScene = layer;
    return scene;
}

ReadyScene* ReadyScene::create() {
    return engine::createObject<ReadyScene>();
}

ReadyScene::~ReadyScene() {
    // A lobby replaced by a new lobby dies after the new one was recorded.
    GlobalData* state = GlobalData::getInstance();
    if (state->liveReadyScene == this) state->liveReadyScene = nullptr;
}

bool ReadyScene::init() {
    if (!initFullScreen()) return false;
    loadScene();
    return true;
}

void ReadyScene::loadScene() {
    auto* center = engine::NotificationCenter::getInstance();
    // These let other screens have the lobby refreshed without holding a pointer to it.
    center->addObserver(this, kUpdateMoney, [this] { getUpdateNum(nullptr); });
    center->addObserver(this, kUpdateBonus, [this] { updateBonus(nullptr); });
    center->addObserver(this, kUpdateGuide, [this] { showGuideLayer(nullptr); });

    auto* frames = engine::SpriteFrameCache::getInstance();
    // The sheets come before the panels, whose role heads and prop icons are taken from them by
    // frame name.
    frames->addSpriteFramesWithFile(kRolePhotos);
    frames->addSpriteFramesWithFile(kGameProps);

    buildWallet({Tag::Envelope, Tag::Sweets, Tag::Coins, Tag::Diamonds},
                [this](engine::Ref* sender, TouchEventType type) { ButtonClicked(sender, type); });

    panelRoot = engine::Node::create();
    panelRoot->setAnchorPoint({0, 0});
    // In a window of 960 by 640 this is the point (580, 270): 480 + 100 and 320 - 50.
    panelRoot->setPosition(winSize.width / 2 + kPanelRootRight, winSize.height / 2 - kPanelRootDown);
    addChild(panelRoot, kPanelRootZ);
    initPropPanel();
    initRankPanel();
    initRolePanel();

    loadEnergy();
    showGuideLayer(nullptr);

    // Touches that no widget of the lobby claims end here.
    auto* touches = engine::TouchListenerOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(touches, this);
}

void ReadyScene::onEnter() {
    Layer::onEnter();
    SoundManager::sharedSoundManager()->playWelcomeMusic();
}

void ReadyScene::onExit() {
    engine::ArmatureDataCache::getInstance()->removeArmatureFile(kGiftAnimationFile);
    FullScreen::onExit();
}

void ReadyScene::onBackKey() {
    GlobalData::getInstance()->callExit();
}

void ReadyScene::getUpdateNum(engine::Ref*) {
    updateNum();
    updatePropNum();
}

// Only a press and a release lead to something here; moves and cancels are ignored. A sender that
// is not a widget has no tag to go by and is dropped.
void ReadyScene::ButtonClicked(engine::Ref* sender, TouchEventType type) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!widget) return;
    if (type == TouchEventType::Began) onButtonPressed(widget);
    if (type == TouchEventType::Ended) onButtonReleased(widget);
}

void ReadyScene::onButtonPressed(engine::ui::Widget* sender) {
    SoundManager::sharedSoundManager()->playChooseItemSound(false);
    // The icon is a separate button that does not feel the touch. Loading its two pictures in
    // swapped order makes its resting state look pressed.
    const IconButton* row = nullptr;
    // Only a release on the button gives the icon its own look back.
    if (engine::ui::Button* icon = iconBeside(sender, row)) icon->loadTextures(row->pressed, row->normal, "");
}

void ReadyScene::onButtonReleased(engine::ui::Widget* sender) {
    const IconButton* row = nullptr;
    // The icon gets its own look back before the action runs, as the action may leave the lobby.
    if (engine::ui::Button* icon = iconBeside(sender, row)) icon->loadTextures(row->normal, row->pressed, "");
    // Coins and sweets open their shop panels, but diamonds bring up an offer dialog over the
    // lobby. The gift and shop buttons lead to the same packages panel.
    switch (sender->getTag()) {
        case Tag::Start:
            startClicked();
            break;
        case Tag::Sweets:
            leaveTo([] { return ShopScene::scene(ShopScene::kSweetsPanel, ShopScene::kReturnToLobby); });
            break;
        case Tag::Envelope:
            showMailbox();
            break;
        case Tag::Coins:
            leaveTo([] { return ShopScene::scene(ShopScene::kCoinsPanel, ShopScene::kReturnToLobby); });
            break;
        case Tag::Diamonds:
            OfferLayer::present(kDiamondOffer);
            break;
        case Tag::Gift:
        case Tag::Shop:
            leaveTo([] { return ShopScene::scene(ShopScene::kPackagesPanel, ShopScene::kReturnToLobby); });
            break;
        case Tag::Team:
            leaveTo([] { return SelectScene::scene(SelectScene::kRoleTab); });
            break;
        case Tag::Pets:
            leaveTo([] { return SelectScene::scene(SelectScene::kPetTab); });
            break;
        case Tag::ToProps:
            flipAway(rankPanel, &ReadyScene::switchToProp);
            break;
        case Tag::ToRank:
            flipAway(propPanel, &ReadyScene::switchToRank);
            break;
        case Tag::Lottery:
            showPetDraw();
            break;
        case Tag::Settings:
            showSettings();
            break;
        default:
            break;
    }
}

// Checks, charges and saves before the run starts, in that order, so a player without a runner is
// turned away without paying.
void ReadyScene::startClicked() {
    // A way out taken in the same frame (a second finger) wins: nothing is charged.
    if (isLeaving()) return;
    DBManager* db = DBManager::getInstance();
    int runner = -1;
    db->getSelectRoleByIndex(0, runner);
    // The runner starts at -1, below the first role id, so a first slot that was not filled fails
    // this test just as an id past the last role does.
    if (runner < DBManager::kFirstRoleId || runner >= DBManager::kFirstRoleId + DBManager::kRoleCount) {
        // A run without a runner could not be played.
        addToRunningScene(PopLayer::create(languageText("nomember_1"), PopKind::Message, -1, -1), kDialogZ);
        return;
    }
    // Until the tutorial is finished a run costs nothing, and the charge and its save are both
    // skipped.
    if (GlobalData::getInstance()->guideStep == GuideStep::Finished) {
        const Wallet::Charge cost = Wallet::charge(Price::sweets(kRunCostSweets));
        if (!cost.paid) {
            // The failed charge is handed on so that the prompt can tell what is short; no run is
            // started.
            ShortfallPrompt::present(cost, ShopScene::kReturnToLobby);
            return;
        }
        // Saved before the scene changes, so the sweet stays spent even if the game ends during
        // the run.
        db->saveGameConfig();
    }
    startGame();
}

void ReadyScene::startGame() {
    // The music is stopped inside the function given to leaveTo, so it goes on playing unless the
    // change of scene is really carried out.
    leaveTo([] {
        SoundManager::sharedSoundManager()->stopBackMusic();
        return GameScene::create();
    });
}

// Plays the first half of a card flip on the showing panel, then calls the given member function
// to bring in the other one.
void ReadyScene::flipAway(engine::ui::Widget* showing, void (ReadyScene::*secondHalf)()) {
    // Both panels are needed, not just the showing one: otherwise it would turn away with nothing
    // to take its place.
    if (!rankPanel || !propPanel) {
        engine::log("ReadyScene: the prop and rank panels are not both built; no flip");
        return;
    }
    // The sequence runs the callback only after the orbit has finished. The orbit keeps its radius
    // of 1 and changes only the angle, from 0 to -110 degrees.
    showing->runAction(
        engine::Sequence::create(engine::OrbitCamera::create(kFlipSeconds, 1, 0, 0, kFlipAwayAngle, 0, 0),
                                 engine::CallFunc::create([this, secondHalf] { (this->*secondHalf)(); })));
}

void ReadyScene::showMailbox() {
    MessageLayer::open(MessageLayer::kLobbyZ);
}

void ReadyScene::showPetDraw() {
    DrawPetLayer::open(DrawPetLayer::kFromLobby);
}

void ReadyScene::showSettings() {
    addToRunningScene(SettingLayer::create(), kSettingsZ);
}
