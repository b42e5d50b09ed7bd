/*
 * Checks that applying an affine transform to a rectangle gives the upright box around its four
 * transformed corners. One loop runs the table, comparing minimum corner and size within 1e-4 to
 * absorb float rounding in the rotation rows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Types.h"

namespace {

using engine::Affine;
using engine::Rect;

Affine rotationClockwise(float degrees) {
    const float r = degrees * static_cast<float>(M_PI) / 180.0f;
    // At 90 degrees this maps (x, y) to (y, -x), so the 4 x 2 rectangle lands on x 0..2 and y
    // -4..0.
    return {std::cos(r), -std::sin(r), std::sin(r), std::cos(r), 0, 0};
}

TEST(AffineTest, ApplyToRectGivesTheAxisAlignedBoundsOfAllCorners) {
    struct Case {
        const char* name;
        Affine transform;
        Rect rect;
        Rect expected;
    };
    // Mirroring turns x 1..4 into -4..-1: the new minimum comes from the old maximum, so
    // transforming only the origin would fail.
    const Case cases[] = {
        {"identity", Affine::identity(), {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"translate", {1, 0, 0, 1, 10, -5}, {0, 0, 2, 2}, {10, -5, 2, 2}},
        {"mirror x", {-1, 0, 0, 1, 0, 0}, {1, 0, 3, 1}, {-4, 0, 3, 1}},
        {"scale both", {2, 0, 0, 3, 0, 0}, {1, 1, 1, 1}, {2, 3, 2, 3}},
        {"quarter turn", rotationClockwise(90), {0, 0, 4, 2}, {0, -4, 2, 4}},
        {"eighth turn",
         rotationClockwise(45),
         {0, 0, 2, 2},
         {0, -std::sqrt(2.0f), 2 * std::sqrt(2.0f), 2 * std::sqrt(2.0f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect r = c.transform.applyToRect(c.rect);
        EXPECT_NEAR(r.getMinX(), c.expected.getMinX(), 1e-4);
        EXPECT_NEAR(r.getMinY(), c.expected.getMinY(), 1e-4);
        EXPECT_NEAR(r.size.width, c.expected.size.width, 1e-4);
        EXPECT_NEAR(r.size.height, c.expected.size.height, 1e-4);
    }
}

}  // namespace
