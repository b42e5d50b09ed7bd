/*
 * Shows the title and a hint over a plain sky, and waits for input. A touch anywhere leads to the
 * lobby when it is released, while the release of a key asks GlobalData to exit. The welcome music
 * starts when the scene is entered, not when it is built.
 */
#include "Scenes/WelcomeScene.h"

#include <string>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Scenes/ReadyScene.h"
#include "Services/SoundManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyListener.h"
#include "engine/input/TouchListenerOneByOne.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"

namespace {

constexpr engine::Color4B kSkyColour{120, 196, 235, 255};
constexpr float kTitleSize = 72;  // points
constexpr float kHintSize = 30;

}  // namespace

engine::Scene* WelcomeScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    WelcomeScene* layer = create();
    if (scene && layer) scene->addChild(layer);
    return scene;
}

WelcomeScene* WelcomeScene::create() { return engine::createObject<WelcomeScene>(); }

bool WelcomeScene::init() {
    if (!Layer::init()) return false;
    auto* director = engine::Director::getInstance();
    engine::Size size = director->getWinSize();
    setContentSize(size);
    // The negative order keeps the sky behind the title and the hint.
    addChild(engine::LayerColor::create(kSkyColour, size.width, size.height), -1);

    if (auto* title = engine::Label::createWithSystemFont("动物跑酷", "", kTitleSize)) {
        title->setPosition(size.width / 2, size.height * 0.62f);
        title->enableOutline({150, 69, 47, 255}, 4);
        addChild(title);
    }
    std::string hint;
    DBManager::getInstance()->getLanguageByKey("click_1", hint);
    if (auto* label = engine::Label::createWithSystemFont(hint, "", kHintSize)) {
        label->setPosition(size.width / 2, size.height * 0.25f);
        label->enableOutline({242, 160, 16, 255}, 2);
        addChild(label);
    }

    auto* touch = engine::TouchListenerOneByOne::create();
    touch->setSwallowTouches(true);
    // Claims every touch wherever it lands, since only a claimed touch reports its end.
    touch->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    touch->onTouchEnded = [this](engine::Touch*, engine::Event*) { leaveForLobby(); };
    director->getEventDispatcher()->addListenerWithSceneGraphPriority(touch, this);

    auto* keys = engine::KeyListener::create();
    // The key code is ignored, so any key has this effect.
    keys->onKeyReleased = [](engine::KeyCode, engine::Event*) { GlobalData::getInstance()->callExit(); };
    director->getEventDispatcher()->addListenerWithSceneGraphPriority(keys, this);
    return true;
}

void WelcomeScene::onEnter() {
    // The base class must run first, as it brings the node and its children into the running
    // scene.
    Layer::onEnter();
    SoundManager::sharedSoundManager()->playWelcomeMusic();
}

void WelcomeScene::leaveForLobby() {
    // Set before the lobby is built, so the flag is already there for anything that reads it
    // during creation. If no lobby can be made, this scene stays and the next tap tries again.
    GlobalData::getInstance()->cameFromTitle = true;
    if (engine::Scene* lobby = ReadyScene::scene()) engine::Director::getInstance()->replaceScene(lobby);
}
