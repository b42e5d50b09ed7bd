#pragma once

#include <functional>
#include <vector>

#include "engine/input/EventListener.h"

namespace engine {

class Event;
class Touch;

/// Hears every touch that no one-by-one listener swallowed, from start to end.
class TouchListenerAllAtOnce : public EventListener {
public:
    static TouchListenerAllAtOnce* create();
    bool init() { return true; }

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

    TouchListenerAllAtOnce() : EventListener(Kind::TouchAllAtOnce) {}
};

}  // namespace engine
