/*
 * Shows the title with its cover animation, rising fireworks and a prompt, and opens the lobby on
 * a touch. The cover's entrance holds input back: its Complete event reaches animationEvent(),
 * which calls clickEnabled() to blink the prompt, start reading the lobby's pictures and listen
 * for touches. When the entrance cannot play, init() calls clickEnabled() itself. The fireworks
 * run apart from this on a timer set in init(), and each is removed at the end of its flight.
 */
#include "Scenes/Lobby/WelcomeScene.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "Data/GlobalData.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Services/RandomSource.h"
#include "Services/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListenerAllAtOnce.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kBackground = "pictures/title_bj.png";
constexpr const char* kPrompt = "pictures/title_djpm.png";
constexpr const char* kCoverArmature = "corver";
constexpr const char* kEntrance = "enter";
constexpr const char* kIdle = "normal";
constexpr const char* kFireworkKey = "updateFireworks";
constexpr const char* kPreloadKey = "preloadLobby";
constexpr int kBackgroundZ = -128;
constexpr int kFireworksZ = -100;
constexpr int kCoverZ = 100;
constexpr int kPromptZ = 128;
constexpr int kFireworkZ = 1;
constexpr float kPromptHeight = 0.07f;      // of the window height
constexpr float kFireworksBaseY = 100;      // points
constexpr float kPromptBlinkSeconds = 500;  // one blink a second
constexpr unsigned kPromptBlinks = 500;
constexpr float kFlightSeconds = 1;
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

engine::Scene* WelcomeScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    WelcomeScene* layer = create();
    if (scene && layer) scene->addChild(layer);
    return scene;
}

WelcomeScene* WelcomeScene::create() {
    return engine::createObject<WelcomeScene>();
}

WelcomeScene::~WelcomeScene() {
    // Undoes the load in init(), so the cover's data stays loaded for as long as the layer lives.
    engine::ArmatureDataCache::getInstance()->removeArmatureFile(kCoverFile);
}

bool WelcomeScene::init() {
    if (!initFullScreen()) return false;
    SoundManager::sharedSoundManager()->playWelcomeMusic();

    // The picture's own size gives the nine-slice's caps, so it fills any window shape.
    if (engine::Texture* picture = engine::TextureCache::getInstance()->addImage(kBackground)) {
        const engine::Size size = picture->getContentSize();
        // For a picture of 100 by 50 this is a rectangle at 1, 1 of size 98 by 48, leaving a
        // border of one point on each side.
        const engine::Rect caps(1, 1, size.width - 2, size.height - 2);
        if (auto* background = engine::NineSliceSprite::create(kBackground, caps)) {
            background->setContentSize(winSize);
            background->setPosition(winSize.width / 2, winSize.height / 2);
            addChild(background, kBackgroundZ);
        }
    }

    engine::ArmatureDataCache::getInstance()->addArmatureFile(kCoverFile);
    engine::Armature* cover = engine::Armature::create(kCoverArmature, kCoverFile);
    // True only when the cover exists and its entrance has started; this decides whether
    // animationEvent() or the end of init() opens the screen to touches.
    const bool entering = cover && cover->play(kEntrance);
    if (cover) {
        if (!entering) cover->play(kIdle);
        cover->setPosition(winSize.width / 2, winSize.height / 2);
        cover->setMovementEventCallback(
            [this](engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
                animationEvent(armature, type, movement);
            });
        addChild(cover, kCoverZ);
    }

    srand48(static_cast<long>(std::time(nullptr)));

    if (auto* prompt = engine::Sprite::create(kPrompt)) {
        prompt->setPosition(winSize.width / 2, winSize.height * kPromptHeight);
        // Hidden until clickEnabled() finds it by its tag and blinks it, so it does not invite a
        // tap that nothing hears yet.
        prompt->setVisible(false);
        addChild(prompt, kPromptZ, kPromptTag);
    }

    // Fireworks are placed relative to this node, so each flight starts at the middle of the
    // window's width, 100 points up.
    fireworks = engine::Node::create();
    fireworks->setPosition(winSize.width / 2, kFireworksBaseY);
    addChild(fireworks, kFireworksZ);
    schedule([this](float dt) { updateFireworks(dt); }, kFireworkKey, kFireworkInterval, kRepeatForeverTimes,
             kFirstFireworkDelay);

    // Without an entrance to wait for, the title must not stay deaf.
    if (!entering) clickEnabled();
    return true;
}

void WelcomeScene::onExit() {
    engine::TextureCache::getInstance()->removeAllTextures();
    FullScreen::onExit();
}

void WelcomeScene::onBackKey() {
    GlobalData::getInstance()->callExit();
}

void WelcomeScene::animationEvent(engine::Armature* armature, engine::MovementEventType type,
                                  const std::string& movement) {
    // The idle movement reports through this same callback; the name test keeps its events from
    // enabling the touches again.
    if (type != engine::MovementEventType::Complete || movement != kEntrance) return;
    armature->play(kIdle);
    clickEnabled();
}

void WelcomeScene::clickEnabled() {
    if (engine::Node* prompt = getChildByTag(kPromptTag))
        prompt->runAction(engine::Blink::create(kPromptBlinkSeconds, kPromptBlinks));
    // The listener doubles as the mark that this has run: a later call stops here and adds no
    // second preload timer or listener.
    if (tapListener) return;
    // While the player looks at the title, one part of the lobby a frame is read, so
    // that the tap opens the lobby without a stall.
    schedule(
        [this](float) {
            // Each frame asks for the next step, and the first false return ends the timer.
            if (!ReadyScene::preloadPictures(preloadStep++)) unschedule(kPreloadKey);
        },
        kPreloadKey);
    tapListener = engine::TouchListenerAllAtOnce::create();
    tapListener->onTouchesEnded = [this](const std::vector<engine::Touch*>&, engine::Event*) { onTouchesEnded(); };
    engine::Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(tapListener, this);
}

void WelcomeScene::onTouchesEnded() {
    // Two fingers lifted together open one lobby.
    leaveTo([] {
        // Set before the scene is built, so the flag already holds while ReadyScene::scene() runs.
        GlobalData::getInstance()->cameFromTitle = true;
        return ReadyScene::scene();
    });
}

// Launches one firework per timer tick: a random size, a random target above the launch point,
// then a flight that fades out on the way.
void WelcomeScene::updateFireworks(float) {
    engine::ui::Widget* firework = engine::ui::LayoutReader::widgetFromFile(kFireworkFile);
    if (!firework) return;
    const long scaleDraw = RandomSource::next();
    // Maps a non-negative draw to 0.3 up to 0.9 in steps of 0.1: a draw of 12 leaves 5, plus 3 is
    // 8, so the scale is 0.8.
    firework->setScale(static_cast<float>((scaleDraw % 7 + 3) * 0.1));
    fireworks->addChild(firework, kFireworkZ);
    // In a window 1000 high the remainder is 0 to 799, so y runs from 1000 down to 201 and the
    // flight goes upward. It counts from the fireworks node, so the highest targets lie above the
    // window's top edge.
    const float y = winSize.height - static_cast<float>(RandomSource::next() % static_cast<int>(0.8 * winSize.height));
    // Half the window's width at most, to either side of the centred node: 0 to 299 points for a
    // width of 600.
    const long reach = RandomSource::next() % static_cast<int>(0.5 * winSize.width);
    const long side = RandomSource::next() % 2 ? -1 : 1;
    // The sign sets the lean of the flight: x = 0 gives an angle of 90 degrees and a rotation of
    // 0, while x equal to y gives 45 and a turn of 45 to the right.
    const float x = static_cast<float>(reach * side);
    // Clockwise from up, so the firework's up axis points along its flight.
    firework->setRotation(90 - std::atan2(y, x) * kDegreesPerRadian);
    // Fade and move run together for the same second, and the removal waits for both; without it,
    // faded fireworks would pile up under the node.
    firework->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeOut::create(kFlightSeconds), engine::MoveTo::create(kFlightSeconds, {x, y})),
        engine::CallFuncN::create([this](engine::Node* node) { removeFileWorks(node); })));
}

void WelcomeScene::removeFileWorks(engine::Node* sender) {
    // Removes only a widget that is still a child of the fireworks node; anything else, null
    // included, is left alone.
    if (dynamic_cast<engine::ui::Widget*>(sender) && sender->getParent() == fireworks)
        fireworks->removeChild(sender, true);
}
