#pragma once

#include "engine/base/Value.h"

/// A platform or bridge of the course (type 0 or 1 in a map's "objects" group) as
/// the collision queries read it: its rectangle in layer coordinates. Plain numbers
/// rather than the map object's dictionary, because every actor's step tests many.
struct CourseSurface {
    int type = 0;
    float x = 0, y = 0, width = 0, height = 0;

    /// The surface of a map object, moved right by `dx` (the course end it is laid at).
    static CourseSurface fromObject(const engine::ValueMap& object, float dx = 0) {
        auto number = [&](const char* key) { return engine::valueAt(object, key).asFloat(); };
        return {engine::valueAt(object, "type").asInt(), number("x") + dx, number("y"), number("width"),
                number("height")};
    }
    float right() const { return x + width; }
    float top() const { return y + height; }
};
