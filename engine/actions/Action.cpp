#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    // Zero is reserved for "not running", see currentRun().
    if (++runs_ == 0) runs_ = 1;
}

void Action::stop() {
    target_ = nullptr;
}

}  // namespace engine
