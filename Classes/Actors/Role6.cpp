/*
 * Creates runner 110006; the base init must succeed before initRole.
 */
#include "Actors/Role6.h"

Role6* Role6::create() {
    return engine::createObject<Role6>();
}

bool Role6::init() {
    return Role::init() && initRole(kRoleId);
}
