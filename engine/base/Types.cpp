/*
 * Computes the axis-aligned box around a transformed rectangle.
 */
#include "engine/base/Types.h"

#include <algorithm>

namespace engine {

Rect Affine::applyToRect(const Rect& r) const {
    // All four corners are needed, since rotation changes which are extreme: a quarter turn
    // anticlockwise takes {0, 0, 2, 1} to {-1, 0, 1, 2}.
    const Vec2 corners[] = {
        apply({r.getMinX(), r.getMinY()}),
        apply({r.getMaxX(), r.getMinY()}),
        apply({r.getMinX(), r.getMaxY()}),
        apply({r.getMaxX(), r.getMaxY()}),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
