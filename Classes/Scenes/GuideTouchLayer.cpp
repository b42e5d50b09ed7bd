#include "Scenes/GuideTouchLayer.h"

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListenerOneByOne.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserSettings.h"

namespace {

constexpr engine::Color4B kDim{0, 0, 0, 150};
constexpr int kTutorialFinished = 100;

}  // namespace

GuideTouchLayer* GuideTouchLayer::create(const int& kind, const engine::Rect& area, const engine::Vec2& anchor,
                                         const std::string& picture, const std::string& textKey,
                                         const float& factorX, const float& factorY, const int& variant) {
    auto* layer = new GuideTouchLayer();
    if (!layer->init(kind, area, anchor, picture, textKey, factorX, factorY, variant)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GuideTouchLayer::init(const int& kind, const engine::Rect& area, const engine::Vec2& anchor,
                           const std::string&, const std::string& textKey, const float&, const float&,
                           const int& variant) {
    if (!Layer::init()) return false;
    guideKind = kind;
    guideVariant = variant;
    touchArea = area;
    auto* director = engine::Director::getInstance();
    engine::Size size = director->getWinSize();
    setContentSize(size);
    addChild(engine::LayerColor::create(kDim, size.width, size.height), -1);

    std::string hint;
    DBManager::getInstance()->getLanguageByKey(textKey, hint);
    if (auto* label = engine::Label::createWithSystemFont(hint, "", 28, 420)) {
        label->setPosition(anchor.x, anchor.y + 80);
        label->enableOutline({64, 121, 175, 255}, 3);
        addChild(label);
    }
    auto* touch = engine::TouchListenerOneByOne::create();
    touch->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
        // A touch inside the area goes through to what the hint points at.
        bool through = touchArea.containsPoint(t->getLocation());
        removeFromParent();
        return !through;
    };
    touch->setSwallowTouches(true);
    director->getEventDispatcher()->addListenerWithSceneGraphPriority(touch, this);
    return true;
}

void GuideTouchLayer::propCallBack() {
    GlobalData::getInstance()->guideStep = kTutorialFinished;
    engine::UserSettings::getInstance()->setIntegerForKey(GlobalData::kGuideStepSetting, kTutorialFinished);
    removeFromParent();
}
