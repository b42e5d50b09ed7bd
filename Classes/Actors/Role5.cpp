/*
 * Creates runner 110005; the base init must succeed before initRole.
 */
#include "Actors/Role5.h"

Role5* Role5::create() {
    return engine::createObject<Role5>();
}

bool Role5::init() {
    return Role::init() && initRole(kRoleId);
}
