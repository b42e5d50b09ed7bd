/*
 * Creates runner 110003; the base init must succeed before initRole.
 */
#include "Actors/Role3.h"

Role3* Role3::create() {
    return engine::createObject<Role3>();
}

bool Role3::init() {
    return Role::init() && initRole(kRoleId);
}
