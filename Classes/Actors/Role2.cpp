/*
 * Creates runner 110002; the base init must succeed before initRole.
 */
#include "Actors/Role2.h"

Role2* Role2::create() {
    return engine::createObject<Role2>();
}

bool Role2::init() {
    return Role::init() && initRole(kRoleId);
}
