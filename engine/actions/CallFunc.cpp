/*
 * Wraps a std::function as an instant action, one form calling it bare and the other handing it
 * the target. Since init refuses an empty function, execute calls it without a check.
 */
#include "engine/actions/CallFunc.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createObject<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
    if (!function) {
        log("CallFunc: no function given");
        return false;
    }
    function_ = std::move(function);
    return true;
}

CallFunc* CallFunc::clone() const {
    // The copy of the function also copies the state it captured by value, so clones share only
    // what was captured by pointer or reference.
    return create(function_);
}

void CallFunc::execute() {
    function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return createObject<CallFuncN>(std::move(function));
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    if (!function) {
        log("CallFuncN: no function given");
        return false;
    }
    function_ = std::move(function);
    return true;
}

CallFuncN* CallFuncN::clone() const {
    return create(function_);
}

void CallFuncN::execute() {
    // Reads target_ at call time, so a clone run on another node passes that node.
    function_(target_);
}

}  // namespace engine
