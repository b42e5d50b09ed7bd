/*
 * Checks windowPixelToDesign, which turns a mouse pixel into a design point, against the
 * renderer's opposite mapping. The first test takes the visible size from the director and sends
 * pixels there and back; the second passes in sizes that leave a border.
 */
#include "host/WindowPoints.h"

#include <gtest/gtest.h>

#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"

namespace {

using engine::ResolutionPolicy;
using engine::Size;
using engine::Vec2;

// Mouse pixels must land on the design point the renderer drew there, for both
// resolution policies and for a letterboxed surface.
TEST(WindowPoints, InvertsTheRenderersMappingForBothPolicies) {
    struct Case {
        const char* name;
        int width, height;
        ResolutionPolicy policy;
    };
    const Case cases[] = {
        {"1920x1080 fixed height", 1920, 1080, ResolutionPolicy::FixedHeight},
        {"1024x768 fixed width", 1024, 768, ResolutionPolicy::FixedWidth},
        {"1440x960 fixed width", 1440, 960, ResolutionPolicy::FixedWidth},
        {"960x640 fixed height", 960, 640, ResolutionPolicy::FixedHeight},
    };
    engine::Director* director = engine::Director::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Size frame(float(c.width), float(c.height));
        director->setFrameSize(frame);
        director->setDesignResolutionSize(Size(960, 640), c.policy);
        // Read after both setters, since it follows from the two: 1920 x 1080 at fixed height
        // gives about 1137.8 x 640, and 1024 x 768 at fixed width gives 960 x 720.
        Size visible = director->getVisibleSize();
        auto renderer = engine::SdlRenderer::createHeadless(c.width, c.height);
        ASSERT_TRUE(renderer);
        renderer->setProjection(visible, frame);

        // Window pixels count down from the top and design points up from the bottom, so the pixel
        // at full height is design y 0.
        Vec2 bottomLeft = windowPixelToDesign({0, float(c.height)}, frame, visible);
        Vec2 topRight = windowPixelToDesign({float(c.width), 0}, frame, visible);
        EXPECT_NEAR(bottomLeft.x, 0, 1e-3);
        EXPECT_NEAR(bottomLeft.y, 0, 1e-3);
        EXPECT_NEAR(topRight.x, visible.width, 1e-3);
        EXPECT_NEAR(topRight.y, visible.height, 1e-3);
        if (c.policy == ResolutionPolicy::FixedHeight)
            EXPECT_NEAR(topRight.y, 640, 1e-3);
        else
            EXPECT_NEAR(topRight.x, 960, 1e-3);

        // The wider tolerance leaves room for float rounding over two conversions.
        for (Vec2 pixel : {Vec2(10, 20), Vec2(c.width / 2.0f, c.height / 3.0f), Vec2(c.width - 1.0f, 1)}) {
            Vec2 back = renderer->pointToPixel(windowPixelToDesign(pixel, frame, visible));
            EXPECT_NEAR(back.x, pixel.x, 1e-2);
            EXPECT_NEAR(back.y, pixel.y, 1e-2);
        }
    }
}

TEST(WindowPoints, LetterboxedSurfaceIsCentred) {
    // 960x640 points on 1000x500 pixels: scale 0.78125, 125 pixels of border left and right.
    Size frame(1000, 500), visible(960, 640);
    Vec2 corner = windowPixelToDesign({125, 500}, frame, visible);
    EXPECT_NEAR(corner.x, 0, 1e-3);
    EXPECT_NEAR(corner.y, 0, 1e-3);
    // Without the border, (500 - 125) / 0.78125 = 480 across and 250 / 0.78125 = 320 up.
    Vec2 centre = windowPixelToDesign({500, 250}, frame, visible);
    EXPECT_NEAR(centre.x, 480, 1e-3);
    EXPECT_NEAR(centre.y, 320, 1e-3);
}

}  // namespace
