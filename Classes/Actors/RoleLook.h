#pragma once

#include "engine/base/Types.h"

/// What tells the nine runner roles apart on screen: their skeletal animation
/// and where the body is anchored in each state, so that it sits in the box.
struct RoleLook {
    /// Body anchor by state. JumpUp has two: the ground jump and the extra jumps.
    struct Anchors {
        engine::Vec2 running, jumpFirst, jumpExtra, jumpDown, floating, slip, pop, dead, fly;
    };
    int roleId;
    const char* animationFile;
    const char* armatureName;
    Anchors anchors;

    /// The look of a role id 110001..110009, or null for any other id.
    static const RoleLook* find(int roleId);
};
