/*
 * Stores a duration and leaves the timing to ActionInterval, as its own update does nothing.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return createObject<DelayTime>(duration);
}

bool DelayTime::init(float duration) {
    setDuration(duration);
    return true;
}

DelayTime* DelayTime::clone() const {
    return create(getDuration());
}

}  // namespace engine
