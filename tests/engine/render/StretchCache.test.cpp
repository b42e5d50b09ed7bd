/*
 * Checks when a cache of stretched texture copies begins to keep one and when it lets go of it. A
 * test asks for a stretch with find, where null means that there is no copy to use, and closes
 * each frame by hand with endFrame instead of drawing. What counts is in which frames a stretch
 * was asked for, so the calls to endFrame matter as much as the asks.
 */
#include "engine/render/StretchCache.h"

#include <SDL2/SDL.h>

#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/TestPictures.h"

using namespace engine;

namespace {

class StretchCacheTest : public RenderTest {
protected:
    // Declared before the cache and the picture: the cache is built from its SDL renderer, and
    // members are destroyed in reverse order, so the renderer goes last.
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createHeadless(16, 16);
    StretchCache cache{renderer->getSdlRenderer()};
    RefPtr<Texture> picture =
        Texture::createWithSurface(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    const SDL_Rect whole{0, 0, 8, 4};
};

TEST_F(StretchCacheTest, KeepsWhatIsAskedForFrameAfterFrame) {
    struct Case {
        const char* name;
        std::vector<int> askedInFrames;  // frames (from 0) in which the stretch is asked for, once each
        std::vector<bool> kept;          // whether each ask finds a stretched copy
    };
    const Case cases[] = {
        {"kept from the second frame on", {0, 1, 2, 3}, {false, true, true, true}},
        {"a frame without it forgets it", {0, 1, 3, 4}, {false, true, false, true}},
        {"asked every other frame: never worth keeping", {0, 2, 4}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StretchCache fresh(renderer->getSdlRenderer());
        size_t ask = 0;
        for (int frame = 0; ask < c.askedInFrames.size(); ++frame) {
            if (c.askedInFrames[ask] == frame) {
                EXPECT_EQ(fresh.find(*picture, whole, 20, 10) != nullptr, c.kept[ask]) << "ask " << ask;
                ++ask;
            }
            // Frames without an ask end too. With asks in 0, 1, 3 and 4, frame 2 passes unused, so
            // the copy found in frame 1 is gone in 3 and back in 4.
            fresh.endFrame();
        }
    }
}

TEST_F(StretchCacheTest, EachPartSizeAndTextureHasItsOwnCopy) {
    RefPtr<Texture> other =
        Texture::createWithSurface(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    const SDL_Rect half{0, 0, 4, 4};
    // A first ask finds nothing, so two frames of asking are needed before the finds below return
    // copies.
    for (int frame = 0; frame < 2; ++frame) {
        cache.find(*picture, whole, 20, 10);
        cache.find(*picture, whole, 21, 10);
        cache.find(*picture, half, 20, 10);
        cache.find(*other, whole, 20, 10);
        cache.endFrame();
    }
    SDL_Texture* kept[] = {cache.find(*picture, whole, 20, 10), cache.find(*picture, whole, 21, 10),
                           cache.find(*picture, half, 20, 10), cache.find(*other, whole, 20, 10)};
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_NE(kept[i], nullptr) << i;
        for (size_t j = 0; j < i; ++j) EXPECT_NE(kept[i], kept[j]) << i << " and " << j;
    }
    int width = 0, height = 0;
    // Entry 1 is the 21 x 10 ask: a copy has the size asked for, not the 8 x 4 of its source.
    SDL_QueryTexture(kept[1], nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 21);
    EXPECT_EQ(height, 10);
}

TEST_F(StretchCacheTest, HugeStretchesAreNotKept) {
    // More than the cache holds: drawn by SDL each time instead.
    for (int frame = 0; frame < 3; ++frame) {
        // An ordinary stretch is found from the second frame on, so null in the second and third
        // frames comes from the size.
        EXPECT_EQ(cache.find(*picture, whole, 4000, 2000), nullptr);
        cache.endFrame();
    }
}

}  // namespace
