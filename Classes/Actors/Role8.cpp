/*
 * Creates runner 110008; the base init must succeed before initRole.
 */
#include "Actors/Role8.h"

Role8* Role8::create() {
    return engine::createObject<Role8>();
}

bool Role8::init() {
    return Role::init() && initRole(kRoleId);
}
