#pragma once

#include <functional>

#include "engine/input/EventListener.h"

namespace engine {

class Event;
class Touch;

/// Hears touches one at a time. Answering true from `onTouchBegan` claims the
/// touch: only then does this listener hear its moves and its end. A claiming
/// listener that swallows hides the touch from every listener after it.
class TouchListenerOneByOne : public EventListener {
public:
    static TouchListenerOneByOne* create();
    bool init() { return true; }

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    /// No handler means the touch is not claimed.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    /// The touch ended without a release (its listener set was torn down, or the host cancelled it).
    std::function<void(Touch*, Event*)> onTouchCancelled;

    TouchListenerOneByOne() : EventListener(Kind::TouchOneByOne) {}

private:
    bool swallow_ = false;
};

}  // namespace engine
