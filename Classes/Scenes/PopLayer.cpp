#include "Scenes/PopLayer.h"

#include "Data/DBManager.h"
#include "Scenes/TextButton.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListenerOneByOne.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"

namespace {

constexpr engine::Color4B kDim{0, 0, 0, 178};
constexpr engine::Color4B kPanel{255, 244, 222, 255};
constexpr engine::Color4B kConfirmColour{242, 160, 16, 255};
constexpr engine::Size kPanelSize{560, 320};  // points

}  // namespace

PopLayer* PopLayer::create(const std::string& text, const int& kind, const int& a, const int& b) {
    auto* layer = new PopLayer();
    if (!layer->init(text, kind, a, b)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool PopLayer::init(const std::string& text, const int& popKind, const int&, const int&) {
    auto* director = engine::Director::getInstance();
    engine::Size size = director->getWinSize();
    if (!initWithColor(kDim, size.width, size.height)) return false;
    kind = popKind;

    auto* panel = engine::LayerColor::create(kPanel, kPanelSize.width, kPanelSize.height);
    auto* message = engine::Label::createWithSystemFont(text, "", 28, kPanelSize.width - 60);
    std::string confirm;
    DBManager::getInstance()->getLanguageByKey("confirm_1", confirm);
    auto* button = TextButton::create(confirm, {180, 64}, kConfirmColour, [this] { removeFromParent(); });
    if (!panel || !message || !button) return false;
    panel->setPosition((size.width - kPanelSize.width) / 2, (size.height - kPanelSize.height) / 2);
    addChild(panel);
    message->setPosition(kPanelSize.width / 2, kPanelSize.height * 0.62f);
    message->setTextColor({92, 35, 32, 255});
    panel->addChild(message);
    button->setPosition(kPanelSize.width / 2, 60);
    panel->addChild(button);

    // Modal: nothing below hears a touch while the dialog is up.
    auto* swallow = engine::TouchListenerOneByOne::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    director->getEventDispatcher()->addListenerWithSceneGraphPriority(swallow, this);
    return true;
}
