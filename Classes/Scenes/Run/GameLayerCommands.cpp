// GameLayer: the commands that steer a run from outside its frame step, its pause
// and resume, and the in-place replay of the tutorial run.

#include <cstdlib>

#include "Actors/Boss.h"
#include "Actors/Monster.h"
#include "Actors/Pet.h"
#include "Actors/Role.h"
#include "Data/GlobalData.h"
#include "Data/GuideStep.h"
#include "Run/RunRules.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Run/GameUILayer.h"
#include "Scenes/Run/PauseLayer.h"
#include "Scenes/Shop/PopLayer.h"
#include "Services/GameClock.h"
#include "Services/SoundManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyListener.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

namespace {

// Registration in listenForCommands and removal in the observer's destructor both use this name,
// so the two stay paired.
constexpr const char* kBackgroundNotification = "notification_game_resume";
constexpr int kGuidePausePromptZ = 125;

// Touch phases are kept as ints because ClickedEvent takes its touch event as an int; a phase
// other than these two is dropped there.
constexpr int kBegan = static_cast<int>(engine::ui::TouchEventType::Began);
constexpr int kEnded = static_cast<int>(engine::ui::TouchEventType::Ended);

}  // namespace

// The registered callback captures the layer's raw pointer, so the registration must end with the
// layer. An observer whose layer was never set has nothing to remove.
GameLayer::BackgroundObserver::~BackgroundObserver() {
    if (layer) engine::NotificationCenter::getInstance()->removeObserver(layer, kBackgroundNotification);
}

// The observer's layer pointer doubles as the "already registered" mark, so a second call adds
// neither another notification callback nor another key listener.
void GameLayer::listenForCommands() {
    if (!backgroundObserver.layer) {
        backgroundObserver.layer = this;
        engine::NotificationCenter::getInstance()->addObserver(this, kBackgroundNotification,
                                                               [this] { EnterBackgroundPause(nullptr); });
        auto* keys = engine::KeyListener::create();
        keys->onKeyReleased = [this](engine::KeyCode, engine::Event*) { onKeyReleased(); };
        engine::Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(keys, this);
    }
}

// Passes the pause on as a finished touch, because ClickedEvent ignores the began phase for this
// command. The paused test keeps a second notification from stacking another overlay.
void GameLayer::EnterBackgroundPause(engine::Ref*) {
    // A layer kept alive after its run left the stage has nothing to pause.
    if (!paused && isRunning()) ClickedEvent(kClickPause, kEnded);
}

// The listener drops the key code, so releasing whichever key pauses the run. While the run is
// already paused a key does nothing.
void GameLayer::onKeyReleased() {
    if (!paused) ClickedEvent(kClickPause, kEnded);
}

// Slide and jump need both phases, since the runner is told when the touch begins and when it
// ends. Pause, revive and resume act on the end alone, so one tap runs them once. The pause case
// does not test the flag itself; the two handlers above do that before calling.
void GameLayer::ClickedEvent(int command, int touchEvent) {
    if (touchEvent != kBegan && touchEvent != kEnded) return;
    const bool began = touchEvent == kBegan;
    switch (command) {
        case kClickSlide:
        case kClickJump:
            if (Role* runner = getRole()) {
                const bool slide = command == kClickSlide;
                if (began)
                    runner->TouchBegan(slide);
                else
                    runner->TouchEnd(slide);
            }
            break;
        case kClickPause:
            if (began) break;
            paused = true;
            gamePause();
            openPauseOverlay();
            break;
        case kClickRevive:
            if (!began) revive();
            break;
        case kClickResume:
            if (began) break;
            paused = false;
            gameResume();
            break;
        default:
            break;
    }
}

// The overlay becomes a child of the running scene, not of this layer, so it does not move with
// the layer's scrolling.
void GameLayer::openPauseOverlay() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    // The guided run, and its replay at the team step, get the tutorial's own prompt.
    if (GlobalData::getInstance()->guideStep <= GuideStep::TeamIntro) {
        if (PopLayer* prompt = PopLayer::create("", PopKind::GuidePause, -1, -1))
            scene->addChild(prompt, kGuidePausePromptZ);
        return;
    }
    if (PauseLayer* overlay = PauseLayer::create()) scene->addChild(overlay, PauseLayer::kZOrder);
}

// Calls addRoleTeam once for each team slot before takeOver(1). The paused flag is cleared last,
// so until then the key and background handlers still treat the run as paused.
void GameLayer::revive() {
    for (int i = 0; i < kTeamSlots; ++i) addRoleTeam();
    gameResume();
    takeOver(1);
    paused = false;
}

// Actors are paused one by one through their own methods, beside the layer's own pause. The paused
// flag is not touched here: callers set it themselves, and gameResume has to mirror each actor
// group handled here.
void GameLayer::gamePause() {
    // The blocks, the laid maps, the banners, the background and the HUD keep going.
    pause();
    if (Role* runner = getRole()) runner->rolePause();
    if (Pet* pet = getPet()) pet->petPause();
    if (roleIsinBossMap()) {
        // The boss is looked up by tag, apart from the monsters list. The cast gives null when no
        // child has the tag, so a boss map without its boss is simply passed over.
        if (auto* boss = dynamic_cast<Monster*>(getChildByTag(Boss::kLayerTag))) boss->pauseMonster();
    }
    for (Monster* actor : monsters) actor->pauseMonster();
    for (Monster* actor : props) actor->pauseMonster();
}

// Leaves the paused flag alone; resume, revive and the tutorial replay each clear it themselves.
void GameLayer::gameResume() {
    SoundManager::sharedSoundManager()->resumeMusic();
    resume();
    if (Role* runner = getRole()) runner->roleResume();
    if (Pet* pet = getPet()) pet->petResume();
    if (roleIsinBossMap()) {
        if (auto* boss = dynamic_cast<Monster*>(getChildByTag(Boss::kLayerTag))) boss->resumeMonster();
    }
    for (Monster* actor : monsters) actor->resumeMonster();
    for (Monster* actor : props) actor->resumeMonster();
}

// A layer without a runner counts as not dead.
bool GameLayer::isRunnerDead() const {
    const Role* runner = getRole();
    return runner && runner->getState() == Role::PState::Dead;
}

// Restarts the tutorial inside the same layer. The old course has to be cleared before createMap,
// because clearing also empties the spawn queue that laying a map fills.
void GameLayer::restartGuide() {
    srand48(static_cast<long>(GameClock::now()));
    runPhases.replayTutorial();
    GlobalData::getInstance()->resetGlobalNum();
    coursePlan.beginSpecialCourse();
    coursePlan.restartTutorial();
    // generateMap lays at courseEnd, so zero here and the layer's return to x 0 below belong
    // together: the first map then starts at the left screen edge.
    courseEnd = 0;
    clearNowMap();
    createMap();
    scrollStop = false;
    setPositionX(0);
    // With the layer at x 0, layer and screen coordinates agree, so the runner's place needs no
    // correction for scrolling.
    if (Role* runner = getRole()) runner->setPosition(run_rules::kRunnerScreenShare * screenSize.width, kRunnerStartY);
    if (GameUILayer* hud = GameScene::shareUILayer()) {
        hud->showScoreRank();
        hud->dimAllUI();
        hud->setDistanceFrozen(false);
    }
    paused = false;
    gameResume();
}
