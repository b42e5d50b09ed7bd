/*
 * Creates runner 110004; the base init must succeed before initRole.
 */
#include "Actors/Role4.h"

Role4* Role4::create() {
    return engine::createObject<Role4>();
}

bool Role4::init() {
    return Role::init() && initRole(kRoleId);
}
