/*
 * Opens surfaces, headless and with a real window, and checks that the current surface and the
 * director's renderer and frame size stay in step. Opening attaches a surface to the director,
 * opening again replaces it, and closing detaches it. Since both are global, the fixture closes
 * the surface and resets the director after each test.
 */
#include "engine/app/Surface.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using engine::Director;
using engine::Surface;

namespace {

class SurfaceTest : public testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early, so no open surface reaches the next one.
    void TearDown() override {
        Surface::close();
        Director::getInstance()->reset();
    }
    // Options for a surface without a window, which therefore needs no display.
    static engine::SurfaceOptions headless(int width, int height) {
        engine::SurfaceOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        return options;
    }
};

TEST_F(SurfaceTest, HeadlessSurfaceIsAttachedToTheDirector) {
    Surface* surface = Surface::open(headless(1024, 768));
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->isHeadless());
    EXPECT_EQ(surface->getWindow(), nullptr);
    EXPECT_EQ(Surface::getCurrent(), surface);
    EXPECT_EQ(surface->getPixelWidth(), 1024);
    EXPECT_EQ(surface->getPixelHeight(), 768);
    EXPECT_EQ(Director::getInstance()->getRenderer(), surface->getRenderer());
    EXPECT_EQ(Director::getInstance()->getFrameSize(), engine::Size(1024, 768));

    Surface::close();
    EXPECT_EQ(Surface::getCurrent(), nullptr);
    EXPECT_EQ(Director::getInstance()->getRenderer(), nullptr) << "the director must not keep a dead renderer";
    Surface::close();  // closing twice is harmless
}

TEST_F(SurfaceTest, OpeningAgainReplacesTheSurface) {
    // The first pointer is not kept, because the second open replaces that surface.
    ASSERT_NE(Surface::open(headless(960, 640)), nullptr);
    Surface* second = Surface::open(headless(1920, 1080));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Surface::getCurrent(), second);
    EXPECT_EQ(Director::getInstance()->getRenderer(), second->getRenderer());
    EXPECT_EQ(Director::getInstance()->getFrameSize(), engine::Size(1920, 1080));
}

TEST_F(SurfaceTest, ScreenshotNeedsADrawnFrame) {
    TempFolder folder;
    const fs::path file = folder.file("shot.png");
    Surface* surface = Surface::open(headless(64, 32));
    ASSERT_NE(surface, nullptr);
    // A frame has to be drawn first, so that there is a picture to save.
    Director::getInstance()->drawFrame();
    ASSERT_TRUE(surface->saveScreenshot(file.string()));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    // The file is read back with SDL_image, which proves that it is a readable picture of the
    // surface's size, 64 by 32.
    EXPECT_EQ(png->w, 64);
    EXPECT_EQ(png->h, 32);
    SDL_FreeSurface(png);
    // A path that cannot be written must be reported as false.
    EXPECT_FALSE(surface->saveScreenshot("/nonexistent/dir/x.png"));
}

// SDL's offscreen video driver gives real windows without a display.
TEST_F(SurfaceTest, WindowSurfaceHasTheTitleAndSize) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the GL libraries behind SDL's offscreen windows leak at exit";
#endif
    engine::SurfaceOptions options;
    options.title = "Animal Run";
    options.width = 320;
    options.height = 200;
    Surface* surface = Surface::open(options);
    // Null means that this machine cannot make a window, which skips the test instead of failing
    // it.
    if (!surface) GTEST_SKIP() << "no window possible with this SDL video driver";
    ASSERT_NE(surface->getWindow(), nullptr);
    EXPECT_FALSE(surface->isHeadless());
    EXPECT_STREQ(SDL_GetWindowTitle(surface->getWindow()), "Animal Run");
    EXPECT_EQ(surface->getPixelWidth(), 320);
    EXPECT_EQ(surface->getPixelHeight(), 200);
    EXPECT_EQ(Director::getInstance()->getRenderer(), surface->getRenderer());
}

}  // namespace
