/*
 * Checks the renderer from the mapping of design points to pixels, through drawing, batching,
 * blending and clipping, to reading frames back and saving them. Some tests go through
 * HeadlessRenderer with a scene and stepped frames; others drive an SdlRenderer directly, with
 * drawing placed between beginFrame and endFrame. Points count y upwards from the bottom, while
 * pixels count it downwards from the top, so many expected values are flipped. The last tests
 * cover a real window and unusable input.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/TestPictures.h"

using namespace engine;

namespace {

class SdlRendererTest : public RenderTest {
protected:
    Sprite* redSquare(float x, float y) {
        Sprite* sprite = Sprite::create(files.writeSolidPng("red.png", 10, 10, kRed));
        // With the anchor at the lower-left corner, x and y name that corner, and the square
        // covers ten points right and up from it.
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(x, y);
        return sprite;
    }
};

TEST_F(SdlRendererTest, DesignPointsMapUniformlyWithYUp) {
    struct Case {
        const char* name;
        int pixelWidth, pixelHeight;
        Size design;
        Vec2 point, pixel;
    };
    // The scale is the smaller of the two ratios, and the rest is split evenly. For 200 x 100
    // pixels and a 100 x 100 design, it is min(2, 1) = 1, leaving (200 - 100) / 2 = 50 pixels at
    // each side. In the doubled case y becomes 640 - 10 * 2 = 620.
    const Case cases[] = {
        {"same size", 100, 80, {100, 80}, {10, 10}, {10, 70}},
        {"double", 960, 640, {480, 320}, {10, 10}, {20, 620}},
        {"top-right corner", 960, 640, {480, 320}, {480, 320}, {960, 0}},
        {"wider surface is letterboxed", 200, 100, {100, 100}, {0, 0}, {50, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto renderer = SdlRenderer::createHeadless(c.pixelWidth, c.pixelHeight);
        ASSERT_TRUE(renderer);
        renderer->setProjection(c.design, Size(float(c.pixelWidth), float(c.pixelHeight)));
        Vec2 pixel = renderer->pointToPixel(c.point);
        EXPECT_FLOAT_EQ(pixel.x, c.pixel.x);
        EXPECT_FLOAT_EQ(pixel.y, c.pixel.y);
    }
}

TEST_F(SdlRendererTest, ScaledDesignDrawsAtPixelScale) {
    HeadlessRenderer screen(960, 640, Size(480, 320));
    Scene* scene = runEmptyScene();
    scene->addChild(redSquare(10, 10));  // design 10..20 -> pixels x 20..40, y 600..620 from the top
    stepFrames(1);
    // The samples lie one pixel inside two opposite corners, then just beyond the right and top
    // edges, so a shift or a wrong scale of a few pixels is noticed.
    EXPECT_TRUE(colorNear(screen.pixel(21, 619), kRed));
    EXPECT_TRUE(colorNear(screen.pixel(39, 601), kRed));
    EXPECT_TRUE(colorNear(screen.pixel(41, 610), kBlack));
    EXPECT_TRUE(colorNear(screen.pixel(30, 598), kBlack));
    EXPECT_TRUE(colorNear(screen.pixelAtPoint(Vec2(15, 15)), kRed));
}

TEST_F(SdlRendererTest, AVisibleAreaOfTheSurfacesShapeIsDrawnToTheLastPixel) {
    struct Case {
        int pixelWidth, pixelHeight;
        ResolutionPolicy policy;
    };
    // The fitted side is often no whole number: 640 points of height on 1920 x 1080 need 640 *
    // 1920 / 1080, about 1137.8 points of width. Rounding there could leave a strip of background
    // at the far edge, which is why the corner pixels are read.
    const Case cases[] = {{1920, 1080, ResolutionPolicy::FixedHeight},
                          {1024, 768, ResolutionPolicy::FixedWidth},
                          {1366, 768, ResolutionPolicy::FixedHeight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixelWidth);
        HeadlessRenderer screen(c.pixelWidth, c.pixelHeight, Size(960, 640), c.policy);
        Scene* scene = runEmptyScene();
        Sprite* cover = redSquare(0, 0);
        // The size is read only after the screen has been set up, because it depends on the
        // surface and the policy of this case.
        const Size visible = Director::getInstance()->getWinSize();
        cover->setScaleX(visible.width / 10);
        cover->setScaleY(visible.height / 10);
        scene->addChild(cover);
        stepFrames(1);
        for (int x : {0, c.pixelWidth - 1})
            for (int y : {0, c.pixelHeight - 1})
                EXPECT_TRUE(colorNear(screen.pixel(x, y), kRed)) << "pixel " << x << ", " << y;
    }
}

TEST_F(SdlRendererTest, ConsecutiveTrianglesOfOneTextureGoInOneCall) {
    HeadlessRenderer screen(100, 100);
    Scene* scene = runEmptyScene();
    std::string red = files.writeSolidPng("red.png", 4, 4, kRed);
    std::string blue = files.writeSolidPng("blue.png", 4, 4, kBlue);
    struct Case {
        const char* name;
        std::vector<int> pictures;  // 0 red, 1 blue, in drawing order
        int calls;
    };
    // Only neighbours in drawing order may be joined, since reordering could change what covers
    // what. Red, blue, red, blue therefore costs four calls, although two textures are in use.
    const Case cases[] = {
        {"one texture", {0, 0, 0, 0, 0, 0}, 1},
        {"two runs", {0, 0, 0, 1, 1, 1}, 2},
        {"alternating", {0, 1, 0, 1}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        for (size_t i = 0; i < c.pictures.size(); ++i) {
            Sprite* sprite = Sprite::create(c.pictures[i] ? blue : red);
            // The sprites are 4 points wide and 10 apart, so they never overlap, and each centre
            // shows its own picture.
            sprite->setPosition(float(10 + 10 * i), 50);
            scene->addChild(sprite);
        }
        stepFrames(1);
        EXPECT_EQ(screen.renderer().getLastFrameDrawCalls(), c.calls);
        for (size_t i = 0; i < c.pictures.size(); ++i)
            EXPECT_TRUE(colorNear(screen.pixelAtPoint(Vec2(float(10 + 10 * i), 50)), c.pictures[i] ? kBlue : kRed));
    }
}

TEST_F(SdlRendererTest, FlatColourTrianglesBlend) {
    HeadlessRenderer screen(50, 50);
    screen.renderer().setClearColor(kWhite);
    Scene* scene = runEmptyScene();
    scene->addChild(LayerColor::create(Color4B{0, 0, 0, 128}));
    stepFrames(1);
    // Black at alpha 128 leaves 255 * (1 - 128 / 255) = 127 of the white below.
    EXPECT_TRUE(colorNear(screen.pixel(25, 25), {127, 127, 127, 255}));
}

TEST_F(SdlRendererTest, ScreenshotHoldsTheLastFrame) {
    HeadlessRenderer screen(40, 30);
    // No frame has been drawn yet, so there is nothing to save and the call must report failure.
    EXPECT_FALSE(screen.renderer().saveLastFrame(files.path() + "/early.png"));
    Scene* scene = runEmptyScene();
    scene->addChild(redSquare(0, 0));
    stepFrames(1);
    std::string shot = files.path() + "/shot.png";
    ASSERT_TRUE(screen.renderer().saveLastFrame(shot));
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 40);
    EXPECT_EQ(loaded->h, 30);
    // The loaded file may have another pixel layout. Converting it to 32-bit ARGB makes the read
    // of one uint32_t per pixel below valid.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    auto pixelAt = [argb](int x, int y) {
        // Rows are pitch bytes apart, which may be more than width * 4, so the row is found in
        // bytes before the pointer is turned into 32-bit pixels.
        uint32_t p = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(argb->pixels) + y * argb->pitch)[x];
        Color4B c;
        SDL_GetRGBA(p, argb->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    };
    EXPECT_TRUE(colorNear(pixelAt(2, 27), kRed));  // bottom-left corner of the design
    EXPECT_TRUE(colorNear(pixelAt(20, 10), kBlack));
    // The conversion made a second surface, so both have to be freed.
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    EXPECT_FALSE(screen.renderer().saveLastFrame(files.path() + "/no/such/folder/shot.png"));
}

TEST_F(SdlRendererTest, TexturesOutliveRenderersAndServeTheNextOne) {
    // Loaded before any renderer exists.
    Texture* texture = TextureCache::getInstance()->addImage(files.writeSolidPng("red.png", 10, 10, kRed));
    ASSERT_NE(texture, nullptr);
    // The RefPtr keeps the sprite alive between rounds, when no scene holds it.
    RefPtr<Sprite> sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(25, 25);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // This renderer is destroyed at the end of each round, and SDL destroys a renderer's
        // textures with it. The second and third rounds show that the same Texture can be drawn
        // again by a new renderer.
        HeadlessRenderer screen(50, 50);
        Scene* scene = runEmptyScene();
        scene->addChild(sprite.get());
        stepFrames(1);
        EXPECT_TRUE(colorNear(screen.pixel(25, 25), kRed));
        // The sprite leaves its scene before the director is reset, so it is free to join the next
        // round's scene.
        sprite->removeFromParent();
        director().reset();
    }
}

// Draws a full-frame red quad under whatever clip rectangles are pushed.
void fillRed(SdlRenderer& renderer) {
    // Corners 0, 1, 3 and 1, 2, 3 form two triangles that share a diagonal and cover 100 x 100
    // points. No texture is passed, so the vertex colour alone fills them. On a smaller surface,
    // the quad simply reaches past the edges.
    const Vertex corners[4] = {{{0, 0}, kRed, {}}, {{100, 0}, kRed, {}}, {{100, 100}, kRed, {}}, {{0, 100}, kRed, {}}};
    const int indices[6] = {0, 1, 3, 1, 2, 3};
    renderer.drawTriangles(nullptr, corners, 4, indices, 6);
}

TEST_F(SdlRendererTest, ClipRectanglesNestAndPop) {
    auto renderer = SdlRenderer::createHeadless(100, 100);
    struct Case {
        const char* name;
        std::vector<Rect> pushed;
        int pops;
        Vec2 inside, outside;  // design points (y up)
    };
    // A pushed rectangle only narrows the one before it: 10..50 and 30..70 leave 30..50, so (40,
    // 40) is red and (20, 20) is not. After one pop, 10..50 applies again and (20, 20) turns red.
    // An inside point of (-1, -1) means that no point should be painted.
    const Case cases[] = {
        {"one rectangle", {Rect(10, 10, 20, 20)}, 0, {15, 15}, {35, 15}},
        {"nested ones intersect", {Rect(10, 10, 40, 40), Rect(30, 30, 40, 40)}, 0, {40, 40}, {20, 20}},
        {"pop restores the outer one", {Rect(10, 10, 40, 40), Rect(30, 30, 40, 40)}, 1, {20, 20}, {60, 60}},
        {"disjoint ones draw nothing", {Rect(0, 0, 10, 10), Rect(50, 50, 10, 10)}, 0, {-1, -1}, {5, 5}},
        {"empty rectangle draws nothing", {Rect(20, 20, 0, 0)}, 0, {-1, -1}, {20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases leave their rectangles pushed, so every case relies on beginFrame to drop
        // those of the one before.
        renderer->beginFrame();
        for (const Rect& r : c.pushed) renderer->pushClipRect(r);
        for (int i = 0; i < c.pops; ++i) renderer->popClipRect();
        fillRed(*renderer);
        renderer->endFrame();
        if (c.inside.x >= 0) {
            EXPECT_TRUE(colorNear(renderer->readPixelAtPoint(c.inside), kRed));
        }
        EXPECT_TRUE(colorNear(renderer->readPixelAtPoint(c.outside), kBlack));
    }
    // A new frame starts unclipped.
    renderer->beginFrame();
    fillRed(*renderer);
    renderer->endFrame();
    EXPECT_TRUE(colorNear(renderer->readPixelAtPoint({90, 90}), kRed));
}

TEST_F(SdlRendererTest, FramePixelsRoundTrip) {
    auto renderer = SdlRenderer::createHeadless(8, 4);
    renderer->beginFrame();
    renderer->pushClipRect(Rect(0, 0, 4, 4));  // clipping must not limit writing the frame back
    fillRed(*renderer);
    // The quad was clipped to the left four columns, so the 8 x 4 frame is half red and half
    // black. Values are 0xAARRGGBB, row by row from the top, which puts index 0 in the red half
    // and index 7, the end of the first row, in the black one.
    std::vector<uint32_t> pixels;
    const PixelArea whole{0, 0, 8, 4};
    ASSERT_TRUE(renderer->readFramePixels(whole, pixels));
    ASSERT_EQ(pixels.size(), 32u);
    EXPECT_EQ(pixels[0], 0xFFFF0000u);
    EXPECT_EQ(pixels[7], 0xFF000000u);
    // Red becomes blue and the rest green. The green half lies outside the clip rectangle that is
    // still pushed, so it appears only if writing back takes no notice of clipping.
    for (uint32_t& p : pixels) p = p == 0xFFFF0000u ? 0xFF0000FFu : 0xFF00FF00u;
    renderer->writeFramePixels(whole, pixels);
    // 6 + 3 goes past the width of 8 and 2 + 3 past the height of 4. The write is dropped as a
    // whole, not cut to fit.
    renderer->writeFramePixels({6, 2, 3, 3}, pixels);  // reaches past the surface: ignored

    // A part of the frame: a column of two pixels at (5, 1) made white.
    const PixelArea part{5, 1, 1, 2};
    // Reading resizes the vector to the area asked for, from 32 values to 2, and already sees the
    // green written before endFrame.
    ASSERT_TRUE(renderer->readFramePixels(part, pixels));
    ASSERT_EQ(pixels.size(), 2u);
    EXPECT_EQ(pixels[0], 0xFF00FF00u);
    renderer->writeFramePixels(part, {0xFFFFFFFFu, 0xFFFFFFFFu});
    renderer->endFrame();
    EXPECT_TRUE(colorNear(renderer->readPixel(1, 1), kBlue));
    EXPECT_TRUE(colorNear(renderer->readPixel(6, 1), kGreen));
    EXPECT_TRUE(colorNear(renderer->readPixel(5, 1), {255, 255, 255, 255}));
    EXPECT_TRUE(colorNear(renderer->readPixel(5, 2), {255, 255, 255, 255}));
    // The pixel just below the two white ones keeps its green, so the write covered no more than
    // its area.
    EXPECT_TRUE(colorNear(renderer->readPixel(5, 3), kGreen));
}

TEST_F(SdlRendererTest, APixelAreaHoldsWhatTrianglesInItsRectangleCanReach) {
    auto renderer = SdlRenderer::createHeadless(100, 50);
    renderer->setProjection(Size(200, 100), Size(100, 50));  // two points a pixel
    struct Case {
        Rect world;
        PixelArea area;
    };
    // In the first case the points are halved: x 20..60 becomes 10..30, and y 40..60 becomes
    // 20..30 from the bottom, which is also 20..30 from the top of 50 rows. Two more pixels on
    // each side give x 8..32 and y 18..32, so 24 x 14.
    const Case cases[] = {
        {Rect(20, 40, 40, 20), {8, 18, 24, 14}},      // (10..30, 20..30) widened by two pixels
        {Rect(-50, -50, 500, 500), {0, 0, 100, 50}},  // cut to the surface
        {Rect(400, 10, 5, 5), {}},                    // off the surface: empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.origin.x << ", " << c.world.origin.y);
        PixelArea area;
        // The call succeeds even for a rectangle off the surface; emptiness is reported by the
        // area, not by the result.
        ASSERT_TRUE(renderer->pixelAreaOf(c.world, area));
        EXPECT_EQ(area.empty(), c.area.empty());
        // For an empty area only its emptiness is fixed, so its other numbers are not compared.
        if (c.area.empty()) continue;
        EXPECT_EQ(area.x, c.area.x);
        EXPECT_EQ(area.y, c.area.y);
        EXPECT_EQ(area.width, c.area.width);
        EXPECT_EQ(area.height, c.area.height);
    }
}

TEST_F(SdlRendererTest, WindowRendererKeepsFramesOnlyWhenAsked) {
    // SDL's dummy video driver: the offscreen one loads GL drivers whose
    // allocations the leak checker reports.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_VideoInit("dummy"), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 32, 24, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        testing::internal::CaptureStderr();
        // The renderer lives in its own block, so it is gone before SDL_DestroyWindow takes away
        // the window it draws to. Stderr is captured around its creation, since the choice of SDL
        // renderer is reported there.
        auto renderer = SdlRenderer::createForWindow(window);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(renderer);
        // The dummy driver has no GL, so no accelerated renderer.
        EXPECT_NE(
            said.find("SdlRenderer: the window draws through SDL's software renderer: SDL has no accelerated one"),
            std::string::npos)
            << said;
        EXPECT_EQ(renderer->getPixelWidth(), 32);
        renderer->setClearColor(kGreen);
        renderer->beginFrame();
        renderer->endFrame();
        // Without keeping frames, a read gives all zeros instead of the green just drawn, and
        // saving fails.
        EXPECT_EQ(renderer->readPixel(1, 1), (Color4B{0, 0, 0, 0}));
        EXPECT_FALSE(renderer->saveLastFrame(files.path() + "/none.png"));
        // The setting does not bring back the frame already shown; a new one has to be drawn
        // before it can be read or saved.
        renderer->setKeepLastFrame(true);
        renderer->beginFrame();
        renderer->endFrame();
        EXPECT_TRUE(colorNear(renderer->readPixel(1, 1), kGreen));
        EXPECT_TRUE(renderer->saveLastFrame(files.path() + "/window.png"));
    }
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
    // The hint was set with override priority, so it is reset here to leave later tests with their
    // usual video driver.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

TEST_F(SdlRendererTest, BadInputIsHarmless) {
    auto renderer = SdlRenderer::createHeadless(20, 20);
    renderer->beginFrame();
    const Vertex vertices[3] = {{{0, 0}, kRed, {}}, {{20, 0}, kRed, {}}, {{0, 20}, kRed, {}}};
    // Index 7 points past the three vertices, so the whole call must draw nothing. With valid
    // indices the triangle would cover pixel (2, 17), near the lower-left corner, and turn it red.
    const int badIndices[3] = {0, 1, 7};
    renderer->drawTriangles(nullptr, vertices, 3, badIndices, 3);
    renderer->drawTriangles(nullptr, vertices, 0, nullptr, 0);
    renderer->endFrame();
    EXPECT_TRUE(colorNear(renderer->readPixel(2, 17), kBlack));
    EXPECT_EQ(renderer->readPixel(-1, 0), (Color4B{0, 0, 0, 0}));
    // Rows run from 0 to 19, so 20 is the first one outside. Reads beyond the surface return all
    // zeros, which differs from opaque black.
    EXPECT_EQ(renderer->readPixel(0, 20), (Color4B{0, 0, 0, 0}));
    // Sizes below one are raised to one, so a renderer is still created.
    EXPECT_EQ(SdlRenderer::createHeadless(-5, 0)->getPixelWidth(), 1);
}

}  // namespace
