/*
 * Creates runner 110009 and logs its reviveFlyCount once both init steps have succeeded.
 */
#include "Actors/Role9.h"

#include "engine/base/Log.h"

Role9* Role9::create() {
    return engine::createObject<Role9>();
}

bool Role9::init() {
    if (!Role::init() || !initRole(kRoleId)) return false;
    engine::log("--info.relifeFly.count = %d", info.reviveFlyCount);
    return true;
}
