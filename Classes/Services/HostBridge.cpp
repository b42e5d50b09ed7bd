/*
 * Holds the one installed bridge for the process and ends the director when the host reports a
 * confirmed exit.
 */
#include "Services/HostBridge.h"

#include <utility>

#include "engine/scene/Director.h"

namespace {

constexpr int kExitConfirmed = 2;

std::unique_ptr<HostBridge>& installed() {
    static std::unique_ptr<HostBridge> bridge;
    return bridge;
}

}  // namespace

void HostBridge::install(std::unique_ptr<HostBridge> bridge) {
    // The assignment destroys any earlier bridge, so pointers obtained from current() must not be
    // kept across an install.
    installed() = std::move(bridge);
}

HostBridge* HostBridge::current() {
    return installed().get();
}

void gameExit(int type) {
    if (type == kExitConfirmed) engine::Director::getInstance()->end();
}
