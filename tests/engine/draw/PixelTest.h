#pragma once

// Shared by the draw, clip, tile-map and particle tests: a headless screen and
// colour checks at design points.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessRenderer.h"

namespace pixeltest {

inline constexpr engine::Color4B kRed{255, 0, 0, 255};
inline constexpr engine::Color4B kGreen{0, 255, 0, 255};
inline constexpr engine::Color4B kBlue{0, 0, 255, 255};
inline constexpr engine::Color4B kWhite{255, 255, 255, 255};
inline constexpr engine::Color4B kBlack{0, 0, 0, 255};

inline ::testing::AssertionResult colorNear(engine::Color4B actual, engine::Color4B expected, int tolerance = 3) {
    auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "colour (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << ", " << int(actual.a) << "), expected (" << int(expected.r)
                                         << ", " << int(expected.g) << ", " << int(expected.b) << ", "
                                         << int(expected.a) << ")";
}

/// A running empty scene on a 100 x 100 headless screen, one point per pixel, black background.
class PixelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        screen = std::make_unique<HeadlessRenderer>(100, 100);
        scene = runEmptyScene();
    }
    void TearDown() override {
        screen.reset();
        EngineTest::TearDown();
    }
    /// The colour at a design point (y up) after drawing one frame.
    engine::Color4B at(float x, float y) const { return screen->pixelAtPoint(engine::Vec2(x, y)); }
    /// Whether a pixel within one pixel of the design point has the colour (for one-point lines,
    /// whose pixels depend on the rasteriser's rounding).
    bool nearby(float x, float y, engine::Color4B color) const {
        for (float dy : {-1.0f, 0.0f, 1.0f}) {
            for (float dx : {-1.0f, 0.0f, 1.0f}) {
                if (colorNear(at(x + dx, y + dy), color)) return true;
            }
        }
        return false;
    }

    std::unique_ptr<HeadlessRenderer> screen;
    engine::Scene* scene = nullptr;
};

}  // namespace pixeltest
