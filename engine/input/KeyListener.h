#pragma once

#include <functional>

#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Event;

/// Hears key presses and releases; every registered key listener hears every key.
class KeyListener : public EventListener {
public:
    static KeyListener* create();
    bool init() { return true; }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

    KeyListener() : EventListener(Kind::Key) {}
};

}  // namespace engine
