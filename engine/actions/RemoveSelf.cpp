/*
 * Takes the target out of its parent in a single step.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createObject<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

RemoveSelf* RemoveSelf::clone() const {
    return create(cleanup_);
}

void RemoveSelf::execute() {
    // With cleanup this can stop the running action itself, so no use of target_ should follow.
    target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
