/*
 * Sets up what the modal dialogs have in common: a dimmed window, one layout tree, and listeners
 * that stop keys and touches at this layer. initModal runs first and fills layoutFile and
 * layoutRoot, which the widget search, button binding and action calls all read afterwards.
 * playEntrance sets the entering flag, which holds back the key answer until the entrance ends.
 * close comes last in a layer's life.
 */
#include "Scenes/Shared/ModalLayer.h"

#include "Main/GameApp.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyListener.h"
#include "engine/input/TouchListenerOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/ui/ActionPlayer.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"

namespace {

constexpr const char* kLeaveKey = "modal_leave_without_layout";

}  // namespace

bool ModalLayer::initModal(const Frame& frame) {
    auto* director = engine::Director::getInstance();
    const engine::Size window = director->getWinSize();
    if (!initWithColor(frame.dim, window.width, window.height)) return false;

    if (frame.layout) {
        // The name is stored before the load, so that a failed load can still be logged with it
        // and later action calls can use it.
        layoutFile = frame.layout;
        layoutRoot = engine::ui::LayoutReader::widgetFromFile(layoutFile);
        if (layoutRoot) {
            addChild(layoutRoot, 0);
            // Centred moves the anchor as well as the position; the design frame leaves the anchor
            // as the layout file gives it.
            if (frame.placement == Placement::Centred) {
                layoutRoot->setAnchorPoint({0.5f, 0.5f});
                layoutRoot->setPosition(window.width / 2, window.height / 2);
            } else {
                layoutRoot->setPosition(GameApp::designFrameOrigin());
            }
        } else {
            // Scheduled work waits until the layer is shown, so its owner has added it by then.
            scheduleOnce([this](float) { leaveWithoutLayout(); }, 0, kLeaveKey);
        }
    }

    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    auto* keys = engine::KeyListener::create();
    keys->setSwallowKeys(true);
    keys->onKeyReleased = [this](engine::KeyCode, engine::Event*) {
        // During the entrance the key is still swallowed, but it gets no answer and is not kept
        // for later.
        if (!entering) onBackKey();
    };
    dispatcher->addListenerWithSceneGraphPriority(keys, this);

    // From here on it is only about touches: a frame that does not swallow them never has
    // claimsTouch asked.
    if (!frame.swallowTouches) return true;
    auto* touches = engine::TouchListenerOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return claimsTouch(touch); };
    dispatcher->addListenerWithSceneGraphPriority(touches, this);
    return true;
}

bool ModalLayer::claimsTouch(engine::Touch*) {
    return true;
}

void ModalLayer::leaveWithoutLayout() {
    engine::log("%s cannot be shown; its layer closes", layoutFile.c_str());
    close();
}

engine::ui::Widget* ModalLayer::findWidget(const char* name) const {
    // Without a layout the result is null and nothing is logged here, since the missing layout
    // gets its own log line.
    engine::ui::Widget* widget = layoutRoot ? engine::ui::WidgetSearch::seekWidgetByName(layoutRoot, name) : nullptr;
    if (!widget && layoutRoot) engine::log("%s: no widget %s", layoutFile.c_str(), name);
    return widget;
}

engine::ui::Widget* ModalLayer::bindButton(const char* name, int tag, Handler handler) {
    engine::ui::Widget* button = findWidget(name);
    if (!button) return nullptr;
    if (tag != kLayoutTag) button->setTag(tag);
    button->addTouchEventListener(std::move(handler));
    button->setTouchEnabled(true);
    return button;
}

// Whether playAction starts decides entering. If it does not, onEnd runs before this method
// returns, so callers must have finished whatever onEnd relies on before they call it.
void ModalLayer::playEntrance(const char* action, std::function<void()> onEnd) {
    // The end callback dies with the layout tree, so it never outlives the layer.
    entering = layoutRoot && engine::ui::ActionPlayer::getInstance()->playAction(layoutFile, action, [this, onEnd] {
        // Cleared before onEnd runs, so that onEnd already finds isEntering false and the back key
        // answered again.
        entering = false;
        if (onEnd) onEnd();
    });
    if (entering) return;
    engine::log("%s: the entrance %s cannot play; it ends at once", layoutFile.c_str(), action);
    if (onEnd) onEnd();
}

void ModalLayer::playDecoration(const char* action) {
    // One that cannot play has been logged by the player; nothing waits for it.
    static_cast<void>(engine::ui::ActionPlayer::getInstance()->playAction(layoutFile, action));
}

void ModalLayer::removeLayout() {
    if (!layoutRoot) return;
    removeChild(layoutRoot);
    // With the pointer cleared, findWidget and bindButton return null, isReady turns false, and a
    // second call does nothing.
    layoutRoot = nullptr;
}

void ModalLayer::close() {
    removeFromParent();
}
