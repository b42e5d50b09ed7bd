/*
 * Creates key listeners through createObject, like the touch listeners' factories.
 */
#include "engine/input/KeyListener.h"

namespace engine {

KeyListener* KeyListener::create() {
    return createObject<KeyListener>();
}

}  // namespace engine
