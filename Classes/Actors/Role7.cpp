/*
 * Creates runner 110007; the base init must succeed before initRole.
 */
#include "Actors/Role7.h"

Role7* Role7::create() {
    return engine::createObject<Role7>();
}

bool Role7::init() {
    return Role::init() && initRole(kRoleId);
}
