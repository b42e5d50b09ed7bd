/*
 * Creates runner 110001; the base init must succeed before initRole.
 */
#include "Actors/Role1.h"

Role1* Role1::create() {
    return engine::createObject<Role1>();
}

bool Role1::init() {
    return Role::init() && initRole(kRoleId);
}
