/*
 * Supplies the rendering tests with PNG files, a fixture with empty picture caches and a colour
 * comparison. Pictures are painted pixel by pixel into an SDL surface and saved to the test's
 * folder. The caches are shared by all tests, so the fixture empties them on both sides of each
 * one.
 */
#include "tests/engine/render/TestPictures.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>

#include "engine/render/BitmapFont.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

std::string TestFolder::writePng(const std::string& name, int width, int height,
                                 const std::function<engine::Color4B(int, int)>& colorAt) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by the pitch, in bytes, because SDL may pad a row beyond its pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            engine::Color4B c = colorAt(x, y);
            row[x] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
        }
    }
    std::string file = this->file(name);
    // The name may contain subfolders, which saving the PNG would not create.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    return file;
}

std::string TestFolder::writeSolidPng(const std::string& name, int width, int height, engine::Color4B color) const {
    return writePng(name, width, height, [color](int, int) { return color; });
}

void RenderTest::SetUp() {
    EngineTest::SetUp();
    clearCaches();
}

void RenderTest::TearDown() {
    // Mirrors SetUp: the caches are emptied while what the base fixture set up is still in place.
    clearCaches();
    EngineTest::TearDown();
}

void RenderTest::clearCaches() {
    // Frames hold on to their textures, so they are let go before the texture cache is emptied.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::BitmapFont::clearCache();
    engine::TextureCache::getInstance()->removeAllTextures();
}

::testing::AssertionResult colorNear(engine::Color4B actual, engine::Color4B expected, int tolerance) {
    // Taken as int so that a difference can go negative: 0 against 2 gives -2, which passes at a
    // tolerance of 2, while 0 against 3 fails.
    auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                         << "," << int(actual.a) << "), expected (" << int(expected.r) << ","
                                         << int(expected.g) << "," << int(expected.b) << "," << int(expected.a) << ")";
}
