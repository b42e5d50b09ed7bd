#pragma once

#include <functional>

#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Event;

/// Hears key presses and releases, in the dispatcher's order. A listener that swallows
/// keeps every key it hears from the listeners after it (for a scene-graph listener:
/// those of the nodes drawn below its node), so that the layer on top answers alone.
class KeyListener : public EventListener {
public:
    static KeyListener* create();
    bool init() { return true; }

    void setSwallowKeys(bool swallow) { swallow_ = swallow; }
    bool isSwallowKeys() const { return swallow_; }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

    KeyListener() : EventListener(Kind::Key) {}

private:
    bool swallow_ = false;
};

}  // namespace engine
