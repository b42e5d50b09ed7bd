/*
 * Creates one-by-one touch listeners through createObject, with no handlers set.
 */
#include "engine/input/TouchListenerOneByOne.h"

namespace engine {

TouchListenerOneByOne* TouchListenerOneByOne::create() {
    return createObject<TouchListenerOneByOne>();
}

}  // namespace engine
