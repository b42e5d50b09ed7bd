/*
 * Runs one course. init loads the assets, draws a theme, starts the course and sets up the team,
 * the pet and the banners. After that update drives each frame in a fixed order: it scrolls this
 * layer left, steps the runner and the pet, hands distance and score to the HUD and extends the
 * course when its end comes near the screen. Run figures are shared through GlobalData; the HUD,
 * the background and the scene are fetched through GameScene and tested for null before use.
 */
#include "Scenes/Run/GameLayer.h"

#include <cstdlib>

#include "Actors/Pet.h"
#include "Actors/Role.h"
#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/LiveRun.h"
#include "Data/TaskManger.h"
#include "Scenes/Run/BackgroundLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Run/GameUILayer.h"
#include "Scenes/Run/ResultLayer.h"
#include "Services/GameClock.h"
#include "Services/RandomSource.h"
#include "Services/SoundManager.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/FontCache.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kRelifeDelay = 1.0f;      // seconds
constexpr float kStartPropsDelay = 0.2f;  // seconds into the run
constexpr int kSpeedUpBannerZ = 5;
constexpr float kSpeedUpBannerX = 0.5f;  // share of the screen width
constexpr float kSpeedUpBannerY = 0.7f;  // share of the screen height
constexpr size_t kFamilyLetterAt = 5;    // in "Maps/<family>..."

// Both addArmatureFileInfo and removeArmatureFileInfo walk this list, so a file added here is also
// released with the layer.
constexpr const char* kArmatureFiles[] = {
    "Armature/ghost2.ExportJson",
    "Armature/szh.ExportJson",
    "Armature/fly_star.ExportJson",
    "Armature/jiantou.ExportJson",
    "Armature/bomb.ExportJson",
    "Armature/NewAnimation.ExportJson",
    "Armature/jiasu.ExportJson",
    "Armature/pet_egg.ExportJson",
    "Armature/showtime.ExportJson",
    "Armature/daoshu.ExportJson",
    "Armature/daoshu2.ExportJson",
    "Armature/paopaotexiao.ExportJson",
    "Armature/money_effect_3.ExportJson",
    "Armature/wild_Cloud.ExportJson",
    "Armature/gold.ExportJson",
    "Armature/silver.ExportJson",
    "Armature/stab.ExportJson",
    "Armature/wild_boar.ExportJson",
    "Armature/miner.ExportJson",
    "Armature/wild_boar2.ExportJson",
    "Armature/bee.ExportJson",
    "Armature/tv.ExportJson",
    "Armature/money_effect.ExportJson",
    "Armature/disappear.ExportJson",
    "Armature/Spring.ExportJson",
};

constexpr const char* kSpriteSheets[] = {"pictures/sweets.plist", "pictures/Blocks.plist", "pictures/GameProps.plist"};

// What a run meets later (the bonus and boss maps with their warning, the hints, the
// bonus toast) is loaded with the run, so that meeting it does not stall a frame.
constexpr const char* kPreloadedPictures[] = {
    "ground/bg_4.png",       "ground/before_4.png",       "ground/bg_5.png",
    "ground/before_5_2.png", "Maps/tiles4.png",           "Maps/tiles5.png",
    "UI/UI/warning_di.png",  "UI/UI/warning_zi.png",      "UI/UI/gameScene_duihuak.png",
    "UI/UI/cursor.png",      "UI/UI/gameScene_bonus.png",
};
constexpr const char* kPreloadedBitmapFonts[] = {"fonts/num11.fnt", "fonts/num12.fnt", "fonts/number10.fnt"};
// The system font at the sizes (points) and outlines (pixels) of the run's hints, offers and their buttons.
struct PreloadedFont {
    int size;
    int outline;
};
// 26 points is listed twice because the plain and the outlined form are requested separately.
constexpr PreloadedFont kPreloadedFonts[] = {{22, 0}, {24, 0}, {26, 0}, {26, 2}, {28, 0}, {32, 0}};
constexpr const char* kPreloadedArmatures[] = {"Armature/boss2.ExportJson", "Armature/bomb_boss.ExportJson",
                                               "Armature/xinshouyd2.ExportJson"};

/// Theme 1 or 3, each half the time.
int drawRunTheme() {
    return RandomSource::next() % 2 == 0 ? 1 : 3;
}

}  // namespace

GameLayer* GameLayer::create() {
    return engine::createObject<GameLayer>();
}

GameLayer::GameLayer() = default;

// Done here and not in onExit, so the animation files stay registered for as long as the layer
// exists.
GameLayer::~GameLayer() {
    removeArmatureFileInfo();
}

bool GameLayer::init() {
    if (!Layer::init()) return false;
    loadLayer();
    return true;
}

// The order matters: the armature files are registered before the banners are created from them,
// and the course and the run mode are set before createMap is called.
void GameLayer::loadLayer() {
    srand48(static_cast<long>(GameClock::now()));
    paused = false;
    bossRoll = BossRoll();
    addArmatureFileInfo();
    // Comes before sceneTheme is written below, so that the reset cannot overwrite the new theme.
    GlobalData::getInstance()->resetGlobalNum();
    TaskManger::getInstance()->resetTaskNum();
    for (const char* sheet : kSpriteSheets) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    preloadLateAssets();

    int theme = drawRunTheme();
    GlobalData::getInstance()->sceneTheme = theme;
    std::string course;
    DBManager::getInstance()->getMapStringLevel(theme, course);
    // The string is moved into the course plan, so `course` must not be read after this.
    startCourse(theme, std::move(course));
    GameUILayer* hud = GameScene::shareUILayer();
    // Without a HUD the run counts as a normal one, which also keeps the dimAllUI call below away
    // from a null pointer.
    const bool tutorial = hud && hud->isTutorialRun();
    runPhases.startRun(tutorial ? RunMode::Tutorial : RunMode::Normal);
    if (tutorial) hud->dimAllUI();

    createMap();
    if (BackgroundLayer* background = GameScene::shareBackgroundLayer())
        background->createBackgroundMap(coursePlan.getTheme());
    screenSize = engine::Director::getInstance()->getWinSize();
    if (hud) hud->setRolesHead();
    loadTeam();
    // loadPet receives this -1 if getSelectPet writes nothing.
    int petId = -1;
    DBManager::getInstance()->getSelectPet(petId);
    loadPet(petId);

    speedUpBanner = engine::Armature::create("jiasu");
    bonusBanner = engine::Armature::create("showtime");
    // The layer outlives the banners' showings: onExit takes them off the scene and lets them go.
    for (engine::Armature* banner : {speedUpBanner.get(), bonusBanner.get()}) {
        if (!banner) continue;
        // The callback holds a bare `this`, so a banner must not go on playing after the layer is
        // destroyed.
        banner->setMovementEventCallback(
            [this](engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
                animationEvent(armature, type, movement);
            });
    }
    scheduleUpdate(kFrameStepPriority);
    // The timer belongs to this layer, so a pause within the first 0.2 s holds it back as well.
    scheduleOnce([this](float dt) { showProps(dt); }, kStartPropsDelay, "show_props");
}

void GameLayer::preloadLateAssets() {
    for (const char* picture : kPreloadedPictures) engine::TextureCache::getInstance()->addImage(picture);
    // The fonts stay cached once a label has used them.
    for (const char* font : kPreloadedBitmapFonts) engine::Label::createWithBMFont(font, "0");
    engine::FontCache* fonts = engine::FontCache::getInstance();
    const std::string face = fonts->resolveFontFile("");
    for (const PreloadedFont& font : kPreloadedFonts) fonts->getFont(face, font.size, font.outline);
}

// Puts the progress back to the start together with the plan: at tier 0 the next M chunk speeds up
// again, and the old course length goes with the chunks it measured.
void GameLayer::startCourse(int theme, std::string course) {
    coursePlan.start(theme, std::move(course));
    speedTier = 0;
    courseEnd = 0;
    clearNowMap();
}

void GameLayer::addArmatureFileInfo() {
    auto* cache = engine::ArmatureDataCache::getInstance();
    for (const char* file : kArmatureFiles) cache->addArmatureFile(file);
    for (const char* file : kPreloadedArmatures) cache->addArmatureFile(file);
}

void GameLayer::removeArmatureFileInfo() {
    auto* cache = engine::ArmatureDataCache::getInstance();
    for (const char* file : kArmatureFiles) cache->removeArmatureFile(file);
    for (const char* file : kPreloadedArmatures) cache->removeArmatureFile(file);
}

void GameLayer::onEnter() {
    Layer::onEnter();
    SoundManager::sharedSoundManager()->playStage1Music();
}

void GameLayer::onExit() {
    // The speed-up banner hangs on the running scene, not on this layer, so the layer's own exit
    // would leave it on show. speedUp tests for the pointers emptied below.
    for (engine::Armature* banner : {speedUpBanner.get(), bonusBanner.get()}) {
        if (banner) banner->removeFromParent();
    }
    speedUpBanner.reset();
    bonusBanner.reset();
    clearNowMap();
    Layer::onExit();
}

void GameLayer::update(float dt) {
    if (paused) return;
    clearOldMap();
    spawnPendingMonsters();
    // Settled before updateScreen, so a speed-up has reached the runner before this frame's scroll
    // speed is read.
    updateSpeedTier();
    updateScreen(dt);
    if (Role* runner = getRole()) runner->update(dt);
    if (Pet* pet = getPet()) pet->update(dt);
    checkRunnerOut();
    if (GameUILayer* hud = GameScene::shareUILayer()) {
        const GlobalData* state = GlobalData::getInstance();
        hud->updateDistanceNum(state->runDistance);
        hud->updateScoreNum(static_cast<int>(state->runScore));
    }
    playEffectInMap(dt);
    // courseEnd is measured from the layer's origin, and adding the layer's x turns it into a
    // screen position. With the layer at -3000 and the course ending at 4000, the end is at 1000;
    // a 960-point window then asks for more course if kCourseLead is above 40.
    if (getPositionX() + courseEnd < screenSize.width + kCourseLead) {
        // Comes before createMap, so that a won roll has already changed runPhases when the course
        // is extended.
        rollForBoss();
        createMap();
    }
    liftForTutorial();
}

// When the phase forbids a roll or the runner is in either flight, it returns before bossRoll is
// called, so bossRoll sees only the attempts that count. With no runner the roll still goes ahead.
void GameLayer::rollForBoss() {
    if (!runPhases.mayRollForBoss()) return;
    const Role* runner = getRole();
    if (runner && (runner->getStartFlyTrue() || runner->getDeathFlyTrue())) return;
    if (bossRoll.roll(GlobalData::getInstance()->runDistance, coursePlan.isSecondHalfPending()) !=
        BossRoll::Outcome::Won)
        return;
    runPhases.bossRollWon();
}

// Runs each frame, yet a chunk speeds the runner up only once, because M, H and D each act from a
// single tier and then leave it. Chunks E, M, H, D, H give tiers 0, 1, 2, 1, 2 and four speed-ups.
// An H straight after an E does nothing, as the tier is still 0.
void GameLayer::updateSpeedTier() {
    const float runnerX = getRunnerX();
    for (engine::TileMap* map : laidMaps) {
        const float left = map->getPositionX();
        // Both edges count as inside, so a runner exactly on a seam is in two chunks, and both are
        // handled in the order of laidMaps.
        if (runnerX < left || runnerX > left + map->getContentSize().width) continue;
        const std::string& name = map->getFileName();
        // "Maps/" takes up the first five characters, so a name no longer than that has no letter
        // to read.
        if (name.size() <= kFamilyLetterAt) continue;
        switch (name[kFamilyLetterAt]) {
            case 'E':
                // Only the tier goes back; the runner's speed is not changed here, and the next M
                // adds to it again.
                speedTier = 0;
                break;
            case 'M':
                if (speedTier == 0) {
                    speedUp();
                    speedTier = 1;
                }
                break;
            case 'H':
                if (speedTier == 1) {
                    speedUp();
                    speedTier = 2;
                }
                break;
            // Back to 1, not on to 3: a later H chunk speeds up again.
            case 'D':
                if (speedTier == 2) {
                    speedUp();
                    speedTier = 1;
                }
                break;
            default:
                break;
        }
    }
}

void GameLayer::speedUp() {
    // Done before the banner checks, so the runner speeds up even when no banner can be shown.
    if (Role* runner = getRole()) runner->accelerate();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!speedUpBanner || !scene) return;
    // A banner still showing from the last speed-up starts over rather than gaining a second parent.
    if (speedUpBanner->getParent()) speedUpBanner->removeFromParent();
    speedUpBanner->setPosition(kSpeedUpBannerX * screenSize.width, kSpeedUpBannerY * screenSize.height);
    // Added to the scene because this layer would carry the banner off to the left as it scrolls.
    scene->addChild(speedUpBanner.get(), kSpeedUpBannerZ);
    speedUpBanner->play("jiasu");
}

void GameLayer::updateScreen(float dt) {
    // A dead runner halts the scroll, the distance and the team pickups together.
    if (const Role* runner = getRole(); runner && runner->getState() == Role::PState::Dead) return;
    const int speed = getScrollSpeed();
    // scrollStop holds only the layer and the background still; the distance below goes on
    // growing.
    if (!scrollStop) {
        setPositionX(getPositionX() - static_cast<float>(speed));
        if (BackgroundLayer* background = GameScene::shareBackgroundLayer()) background->update(dt);
    }
    // In other modes the world scrolls on without adding to the distance.
    if (const RunMode mode = getRunMode(); mode == RunMode::Normal || mode == RunMode::Tutorial) {
        GlobalData::getInstance()->pixelDistance += static_cast<float>(speed);
    }
    spawnTeamPickups();
}

void GameLayer::endRelife(int kind) {
    // An offer is taken while the run is paused, and a paused layer runs no timers:
    // the delays run on the run scene, which is never paused.
    engine::Node* clock = GameScene::shareGameScene();
    if (!clock) clock = this;
    switch (kind) {
        case LiveRun::kReviveNow:
            // Calls the click handler as if the revive button had just been released, with no
            // delay, unlike the two cases below.
            ClickedEvent(kClickRevive, static_cast<int>(engine::ui::TouchEventType::Ended));
            break;
        case LiveRun::kShowResult:
            // The callback captures nothing, so it does not need this layer to exist when the
            // delay is over; addMesh looks up the scene and the layer itself.
            clock->scheduleOnce([](float) { addMesh(); }, kRelifeDelay, "show_result");
            break;
        case LiveRun::kShowGiftOffer:
            clock->scheduleOnce([](float) { addNotification(); }, kRelifeDelay, "show_gift");
            break;
        default:
            break;
    }
}

void GameLayer::addMesh() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The run may have ended during the delay. Without its layer, neither the sound nor the result
    // card should turn up over whatever scene is running then.
    if (!scene || !GameScene::shareGameLayer()) return;
    SoundManager::sharedSoundManager()->playResultSound(false);
    if (ResultLayer* result = ResultLayer::create()) scene->addChild(result, ResultLayer::kZOrder);
}

void GameLayer::addNotification() {
    // The name is the only link to whoever shows the offer, so it has to match the observer's
    // string exactly.
    engine::NotificationCenter::getInstance()->postNotification("notification_show_gift");
}
