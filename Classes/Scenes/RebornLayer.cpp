/*
 * Dims the window, centres the revive offer from its layout file and ties its two buttons to their
 * handlers. Both handlers play a click on press and act on release. Reviving takes a prop from the
 * profile and passes the event to the live run; cancelling puts the result overlay on the running
 * scene. Either way the overlay removes itself.
 */
#include "Scenes/RebornLayer.h"

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Scenes/GameLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/ResultLayer.h"
#include "Services/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"

namespace {

using engine::ui::TouchEventType;

constexpr engine::Color4B kDim{0, 0, 0, 178};
constexpr const char* kLayoutFile = "UI/restart1.json";

// A null holder, an unknown name and a child that is not a widget all end in null and a log line.
// A missing "Image_1" therefore shows up in the log as two missing buttons.
engine::ui::Widget* buttonIn(engine::Node* holder, const char* name) {
    auto* button = holder ? dynamic_cast<engine::ui::Widget*>(holder->getChildByName(name)) : nullptr;
    if (!button) engine::log("%s: no button %s", kLayoutFile, name);
    return button;
}

}  // namespace

RebornLayer* RebornLayer::create() {
    return engine::createObject<RebornLayer>();
}

RebornLayer::~RebornLayer() {
    engine::log("~rebornLayer");
}

bool RebornLayer::init() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (!initWithColor(kDim, window.width, window.height)) return false;
    layoutRoot = engine::ui::LayoutReader::widgetFromFile(kLayoutFile);
    if (layoutRoot) {
        addChild(layoutRoot, layoutRoot->getLocalZOrder());
        // With the anchor in its middle, half the window's size puts the layout at the centre.
        layoutRoot->setAnchorPoint({0.5f, 0.5f});
        layoutRoot->setPosition(window.width / 2, window.height / 2);
        engine::Node* offer = layoutRoot->getChildByName("Image_1");
        reviveButton = buttonIn(offer, "messagePanel1_anniu_0_0");
        if (reviveButton) {
            reviveButton->addTouchEventListener(
                [this](engine::Ref* sender, TouchEventType type) { rebornClicked(sender, type); });
            reviveButton->setTouchEnabled(true);
        }
        if (engine::ui::Widget* cancel = buttonIn(offer, "Button_2")) {
            cancel->addTouchEventListener(
                [this](engine::Ref* sender, TouchEventType type) { cancelClicked(sender, type); });
            cancel->setTouchEnabled(true);
        }
    }
    // Counts each overlay that is initialised, even if its layout did not load.
    GlobalData::getInstance()->reviveOfferCount += 1;
    return true;
}

void RebornLayer::rebornClicked(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::Began) {
        SoundManager::sharedSoundManager()->playBtnSound(false);
        return;
    }
    if (type != TouchEventType::Ended) return;
    // Saved with the next save of the profile (the result overlay saves at every run's end).
    DBManager::getInstance()->setPropNumByIndex(kReviveProp, -1);
    if (GameLayer* run = GameScene::shareGameLayer())
        run->ClickedEvent(GameLayer::kClickRevive, static_cast<int>(TouchEventType::Ended));
    removeFromParent();  // last: the overlay may be gone after this
}

void RebornLayer::cancelClicked(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::Began) {
        SoundManager::sharedSoundManager()->playBtnSound(false);
        return;
    }
    if (type != TouchEventType::Ended) return;
    // Fetched into a local before the removal, because the result overlay is added after this
    // object may be gone.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    removeFromParent();  // the overlay may be gone from here on
    SoundManager::sharedSoundManager()->playResultSound(false);
    if (!scene) return;
    if (ResultLayer* result = ResultLayer::create()) scene->addChild(result, ResultLayer::kZOrder);
}
