/*
 * Builds the lobby screen and prepares what a run reads from the shared state. init() lays out the
 * wallet, the prop counts and three buttons, then works out the team's bonuses and the rank tier
 * from the profile and leaves them in GlobalData. A money notification refreshes only the wallet
 * and the prop counts. The start button takes the run's price from the profile before it replaces
 * the scene.
 */
#include "Scenes/ReadyScene.h"

#include <string>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Scenes/GameScene.h"
#include "Scenes/PopLayer.h"
#include "Scenes/SelectScene.h"
#include "Scenes/ShopScene.h"
#include "Scenes/TextButton.h"
#include "Scenes/WalletBar.h"
#include "Services/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyListener.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

namespace {

constexpr engine::Color4B kBackground{250, 226, 170, 255};
constexpr engine::Color4B kStartColour{181, 60, 102, 255};
constexpr engine::Color4B kMenuColour{242, 160, 16, 255};
constexpr engine::Size kButtonSize{220, 70};  // points
constexpr const char* kRolePhotos = "pictures/RolePhotos.plist";
constexpr const char* kUpdateMoney = "notification_update_money";
constexpr int kTutorialFinished = 100;  // guide step
constexpr int kRunCostSweets = 1;
constexpr int kShopPromptZ = 300;

constexpr engine::Size kReturnSize{160, 60};
constexpr engine::Color4B kReturnColour{64, 121, 175, 255};
// The x part is subtracted from the screen's width and the y part is used as it is: on a screen
// 960 wide the button lands at (840, 60).
constexpr engine::Vec2 kReturnMargin{120, 60};  // button centre from the lower right corner

std::string text(const char* key) {
    std::string out;
    DBManager::getInstance()->getLanguageByKey(key, out);
    return out;
}

}  // namespace

// The callback captures nothing, so it does not depend on the screen that shows the button. The
// caller adds the button to its own tree and must check for null.
TextButton* ReadyScene::createReturnButton(const engine::Size& screen) {
    auto* back = TextButton::create(text("return_1"), kReturnSize, kReturnColour, [] {
        if (auto* lobby = ReadyScene::scene()) engine::Director::getInstance()->replaceScene(lobby);
    });
    if (back) back->setPosition(screen.width - kReturnMargin.x, kReturnMargin.y);
    return back;
}

engine::Scene* ReadyScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    ReadyScene* layer = create();
    if (!scene || !layer) return scene;
    scene->addChild(layer);
    // A plain pointer that owns nothing: the scene keeps the layer alive, and the destructor takes
    // the pointer back.
    GlobalData::getInstance()->liveReadyScene = layer;
    return scene;
}

ReadyScene* ReadyScene::create() { return engine::createObject<ReadyScene>(); }

// The observer's lambda holds this, so it must be removed before the object is gone. The pointer
// is cleared only if it still names this lobby: when one lobby replaces another, the new one has
// already recorded itself, and an unchecked reset would wipe that entry.
ReadyScene::~ReadyScene() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    if (GlobalData::getInstance()->liveReadyScene == this) GlobalData::getInstance()->liveReadyScene = nullptr;
}

bool ReadyScene::init() {
    if (!Layer::init()) return false;
    auto* director = engine::Director::getInstance();
    engine::Size size = director->getWinSize();
    setContentSize(size);
    addChild(engine::LayerColor::create(kBackground, size.width, size.height), -1);
    // The run's HUD, rank marker and result take the role heads from this sheet.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kRolePhotos);

    wallet = WalletBar::create();
    // updateNum() uses the wallet without a check, so a lobby without one must not come into
    // being. The prop label is optional instead, and updatePropNum() checks for it.
    if (!wallet) return false;
    wallet->setPosition(60, size.height - 40);
    addChild(wallet);

    propCounts = engine::Label::createWithSystemFont("", "", 22);
    if (propCounts) {
        propCounts->setPosition(size.width / 2, size.height - 100);
        propCounts->setTextColor({92, 35, 32, 255});
        addChild(propCounts);
    }

    auto* start = TextButton::create(text("startGame"), kButtonSize, kStartColour, [this] { onStartClicked(); });
    // Kept so that onStartClicked() can switch the button off.
    startButton = start;
    auto* team = TextButton::create(text("selectRole"), kButtonSize, kMenuColour, [] {
        if (auto* next = SelectScene::scene(0)) engine::Director::getInstance()->replaceScene(next);
    });
    auto* shop = TextButton::create(text("shop_1"), kButtonSize, kMenuColour, [] {
        if (auto* next = ShopScene::scene(0, 0)) engine::Director::getInstance()->replaceScene(next);
    });
    if (!start || !team || !shop) return false;
    start->setPosition(size.width / 2, size.height * 0.3f);
    team->setPosition(size.width / 2 - 150, size.height * 0.55f);
    shop->setPosition(size.width / 2 + 150, size.height * 0.55f);
    addChild(start);
    addChild(team);
    addChild(shop);

    auto* keys = engine::KeyListener::create();
    // The key code is ignored, so the release of any key asks to leave.
    keys->onKeyReleased = [](engine::KeyCode, engine::Event*) { GlobalData::getInstance()->callExit(); };
    director->getEventDispatcher()->addListenerWithSceneGraphPriority(keys, this);
    // getUpdateNum() ignores its sender, so null is passed.
    engine::NotificationCenter::getInstance()->addObserver(this, kUpdateMoney, [this] { getUpdateNum(nullptr); });

    // The label was created empty and gets its first text here, so this must follow its creation.
    updatePropNum();
    updateTeamBonus();
    updateRankTier();
    SoundManager::sharedSoundManager()->playWelcomeMusic();
    return true;
}

void ReadyScene::updateNum() { wallet->refresh(); }

void ReadyScene::getUpdateNum(engine::Ref*) {
    updateNum();
    updatePropNum();
}

// Writes the counts in index order after the caption: counts of 3, 0 and 1 read "caption: 3 0 1".
// Each count starts at 0, so a lookup that writes nothing shows as 0.
void ReadyScene::updatePropNum() {
    if (!propCounts) return;
    std::string line = text("props_1") + ":";
    for (int i = 0; i < DBManager::kPropCount; ++i) {
        int count = 0;
        DBManager::getInstance()->getPropNumByIndex(i, count);
        line += " " + std::to_string(count);
    }
    propCounts->setString(line);
}

// Adds up percentages; they are not multiplied. Two roles with 10 and 5 score percent and a pet
// with 20 give a role bonus of 15, a pet bonus of 20 and a total of 35. The coin bonus is stored
// only as a total.
void ReadyScene::updateTeamBonus() {
    DBManager* db = DBManager::getInstance();
    int roleScore = 0;
    int roleCoin = 0;
    for (int slot = 0; slot < DBManager::kTeamSlots; ++slot) {
        // Reset for each slot, so a slot that yields no role stays below the first role id and is
        // skipped instead of repeating the previous role.
        int roleId = -1;
        db->getSelectRoleByIndex(slot, roleId);
        if (roleId < DBManager::kFirstRoleId) continue;
        RoleInfor role;
        db->getRoleInforById(roleId, &role);
        roleScore += role.scoreBonusPct;
        roleCoin += role.coinBonusPct;
    }
    PetInfor pet;
    int petId = -1;
    db->getSelectPet(petId);
    if (petId > 0) db->getPetInforById(petId, &pet);
    GlobalData* state = GlobalData::getInstance();
    state->roleScoreBonus = roleScore;
    state->petScoreBonus = pet.scoreBonusPct;
    state->scoreBonusTotal = roleScore + pet.scoreBonusPct;
    state->coinBonusTotal = roleCoin + pet.coinBonusPct;
}

void ReadyScene::updateRankTier() {
    // getRankOrder() fills both numbers, but only the level is kept, as the tier.
    int rank = 0;
    int level = 0;
    DBManager::getInstance()->getRankOrder(rank, level);
    GlobalData::getInstance()->rankTier = level;
}

void ReadyScene::onStartClicked() {
    DBManager* db = DBManager::getInstance();
    // At any other guide step the run is free, and the wallet is neither checked nor charged.
    if (GlobalData::getInstance()->guideStep == kTutorialFinished) {
        int sweets = 0, coins = 0, diamonds = 0;
        db->getMoney(sweets, coins, diamonds);
        if (sweets < kRunCostSweets) {
            engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
            PopLayer* prompt = PopLayer::create(text("message_1"), PopKind::Message, 0, 0);
            if (scene && prompt) scene->addChild(prompt, kShopPromptZ);
            // Leaves before the button is switched off, so the player can try again once there are
            // sweets.
            return;
        }
        // setMoney() takes changes, not new totals: -1 turns 5 sweets into 4, and the zeros leave
        // coins and diamonds alone. The save follows at once, before the scene changes.
        db->setMoney(-kRunCostSweets, 0, 0);
        db->saveGameConfig();
    }
    // A second tap while the scene is being replaced must not start a second run.
    if (startButton) startButton->setEnabled(false);
    startGame();
}

// Uses no lobby state. The price and the switched-off button are the caller's part, so a direct
// call starts a run without paying.
void ReadyScene::startGame() {
    SoundManager::sharedSoundManager()->stopBackMusic();
    if (GameScene* run = GameScene::create()) engine::Director::getInstance()->replaceScene(run);
}
