/*
 * Creates all-at-once touch listeners through createObject, with no handlers set.
 */
#include "engine/input/TouchListenerAllAtOnce.h"

namespace engine {

TouchListenerAllAtOnce* TouchListenerAllAtOnce::create() {
    return createObject<TouchListenerAllAtOnce>();
}

}  // namespace engine
