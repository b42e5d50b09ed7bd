/*
 * Shows one start-prop button and removes itself when its time is up. init loads the layout, ties
 * the button to the prop index and starts the per-frame update, which adds up unpaused time until
 * dismiss takes the layer off. Taps go straight to the game layer, which reads the sender.
 */
#include "Scenes/Run/PropLayer.h"

#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"

namespace {

constexpr const char* kLayoutFile = "UI/daojuanniu.json";
constexpr const char* kContainerName = "gameScene_cengrongqi_0";
constexpr const char* kButtonName = "gameScene_daojuanniu_0";
constexpr const char* kIconName = "gameScene_feixingdaoju_0";

/// The icon frame of a prop index, or null to keep the layout's own picture.
const char* iconFrame(int propIndex) {
    // Indices 3 to 6 share one picture.
    switch (propIndex) {
        case 1:
            return "swfx.png";
        case 2:
            return "swfx2.png";
        case 3:
        case 4:
        case 5:
        case 6:
            return "dj_fx.png";
        default:
            return nullptr;
    }
}

}  // namespace

PropLayer* PropLayer::create(int propIndex) {
    return engine::createObject<PropLayer>(propIndex);
}

bool PropLayer::init(int propIndex) {
    if (!Layer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::ui::Widget* layout = engine::ui::LayoutReader::widgetFromFile(kLayoutFile);
    if (layout) {
        addChild(layout, layout->getLocalZOrder());
        layout->setAnchorPoint({0.5f, 0.5f});
        layout->setPosition(window.width / 2, window.height / 2);
        engine::Node* container = layout->getChildByName(kContainerName);
        auto* button = container ? dynamic_cast<engine::ui::Button*>(container->getChildByName(kButtonName)) : nullptr;
        if (button) {
            button->setTag(propIndex);
            // Captures nothing and looks the game layer up at touch time, so the listener depends
            // neither on this layer nor on a run that may have ended.
            button->addTouchEventListener([](engine::Ref* sender, engine::ui::TouchEventType type) {
                if (GameLayer* run = GameScene::shareGameLayer()) run->propsClick(sender, type);
            });
        } else {
            engine::log("%s: no start-prop button", kLayoutFile);
        }
        auto* icon = container ? dynamic_cast<engine::ui::ImageView*>(container->getChildByName(kIconName)) : nullptr;
        if (icon && iconFrame(propIndex)) icon->loadTexture(iconFrame(propIndex), true);
    }
    // Scheduled even when the layout failed to load, so that an empty layer still removes itself.
    scheduleUpdate();
    return true;
}

void PropLayer::update(float dt) {
    const GameLayer* run = GameScene::shareGameLayer();
    // With no game layer the time keeps counting, so the layer cannot stay for good.
    if (run && run->isRunPaused()) return;
    // At 60 frames a second each step adds about 0.0167, so the limit of 4 is reached after some
    // 240 unpaused frames.
    elapsed += dt;
    if (elapsed >= kLifetime) dismiss(0);
}

void PropLayer::dismiss(float) {
    // Must come before the removal, which may destroy the layer.
    unscheduleUpdate();
    removeFromParent();
}
