// The renderer leaves out what cannot show, copies opaque pictures without
// blending, keeps stretched rectangles and fills flat rectangles from kept
// textures: each must give exactly the pixels that SDL's software renderer draws
// from the same triangles on its own.
#include <SDL2/SDL.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/TestPictures.h"

using namespace engine;

namespace {

constexpr int kWidth = 96, kHeight = 64;  // pixels = design points
constexpr int kFrames = 3;                // stretched pictures are kept from the second frame on
// Indexes the corners in the order quad() makes them: bottom left, bottom right, top right, top
// left. The triangles 0 1 3 and 1 2 3 share the diagonal from bottom right to top left and
// together cover the quad once.
constexpr int kQuadLayout[6] = {0, 1, 3, 1, 2, 3};

// A picture with every alpha in use, or an opaque one; colours vary per pixel so
// that a texel off by one shows.
Texture* makePicture(int width, int height, bool opaque) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by the pitch in bytes, not by width, since a surface may pad its rows;
        // only then is the row read as 32-bit pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            // The two factors make alpha jump between neighbours and wrap at 256: pixel (7, 0)
            // gets 259 % 256 = 3, while (6, 0) has 222.
            const uint32_t alpha = opaque ? 255 : uint32_t((x * 37 + y * 11) % 256);
            row[x] = alpha << 24 | uint32_t(x * 255 / width) << 16 | uint32_t(y * 255 / height) << 8 | 90;
        }
    }
    return Texture::createWithSurface(surface);
}

// A quad of `size` points centred on `centre`, scaled by (sx, sy) and turned
// clockwise, laid out as sprites lay theirs out, showing texture part (u0..u1, v0..v1).
std::vector<Vertex> quad(Vec2 centre, Size size, float sx, float sy, float degrees, Color4B colour,
                         Vec2 uvFrom = {0, 0}, Vec2 uvTo = {1, 1}) {
    // The angle is negated because y points up here and the rotation below turns counter-clockwise
    // for positive angles. At 90 degrees c is 0 and s is -1, so a corner at (10, 0) goes to (0,
    // -10), which is clockwise.
    const float radians = -degrees * 3.14159265f / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vec2 corners[4] = {{-size.width / 2, -size.height / 2},
                             {size.width / 2, -size.height / 2},
                             {size.width / 2, size.height / 2},
                             {-size.width / 2, size.height / 2}};
    // Texture v runs down the picture while the corners start at the bottom, so the two bottom
    // corners take uvTo.y and the two top ones uvFrom.y.
    const Vec2 uv[4] = {{uvFrom.x, uvTo.y}, {uvTo.x, uvTo.y}, {uvTo.x, uvFrom.y}, {uvFrom.x, uvFrom.y}};
    std::vector<Vertex> vertices;
    for (int k = 0; k < 4; ++k) {
        // Scaling comes before turning, so it acts along the picture's own axes. A negative factor
        // swaps corners but leaves their texture coordinates, which mirrors the picture and
        // reverses the winding of its triangles.
        const float x = corners[k].x * sx, y = corners[k].y * sy;
        vertices.push_back({{centre.x + c * x - s * y, centre.y + s * x + c * y}, colour, uv[k]});
    }
    return vertices;
}

/// One call of triangles: a picture (null: flat colour) and its triangles.
struct DrawCall {
    // Not owned: the picture must stay alive for as long as the call is drawn.
    Texture* texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

// SDL's software renderer on a surface of its own, drawing the same triangles.
class ReferenceRenderer {
public:
    ReferenceRenderer()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {
        // Geometry without a texture blends by the renderer's draw mode, whose default is no
        // blending; flat translucent fills would overwrite the backdrop without this.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    // The textures go first because destroying the renderer also frees those that belong to it,
    // and the surface goes last because the renderer draws into it.
    ~ReferenceRenderer() {
        for (auto& [texture, sdl] : textures_) SDL_DestroyTexture(sdl);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void frame(const std::vector<DrawCall>& calls, const SDL_Rect* clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        // This colour serves the clear only; the triangles take theirs from the vertices.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderSetClipRect(renderer_, clip);
        for (const DrawCall& call : calls) {
            std::vector<SDL_Vertex> pixels;
            // Design points count y upwards and SDL counts it downwards, so y is taken from the
            // height: a vertex at y 62 lands 2 pixels below the top. The x values and texture
            // coordinates pass unchanged.
            for (const Vertex& v : call.vertices)
                pixels.push_back({{v.position.x, float(kHeight) - v.position.y},
                                  {v.color.r, v.color.g, v.color.b, v.color.a},
                                  {v.texCoord.x, v.texCoord.y}});
            SDL_RenderGeometry(renderer_, call.texture ? sdlTexture(call.texture) : nullptr, pixels.data(),
                               int(pixels.size()), call.indices.data(), int(call.indices.size()));
        }
        // SDL may queue drawing commands. Without the flush, pixel() could read the surface before
        // the triangles have reached it.
        SDL_RenderFlush(renderer_);
    }
    // Counts y from the top and checks no bounds; callers stay within kWidth and kHeight. The
    // value has alpha in its top byte, the same layout argb() makes.
    uint32_t pixel(int x, int y) const {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                 y * surface_->pitch)[x];
    }

private:
    // Converts a picture on first use and finds it by address afterwards, so the frames of a
    // comparison share one SDL texture.
    SDL_Texture* sdlTexture(Texture* texture) {
        for (auto& [known, sdl] : textures_)
            if (known == texture) return sdl;
        SDL_Texture* sdl = SDL_CreateTextureFromSurface(renderer_, texture->getSurface());
        // Blending is on for opaque pictures too: this is the plain path whose result an unblended
        // copy has to equal.
        SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
        // SDL's default is nearest-pixel sampling, which would give other colours wherever a
        // picture is stretched, turned or placed between pixels.
        SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
        textures_.emplace_back(texture, sdl);
        return sdl;
    }
    // Members are initialised in the order of declaration, and renderer_ is created from surface_,
    // so the surface has to stay declared first.
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::vector<std::pair<Texture*, SDL_Texture*>> textures_;
};

// Packs a colour as an ARGB8888 pixel, for filling surfaces and for comparing with pixel(). The
// casts come before the shifts because a byte promotes to int, and 255 << 24 does not fit in a
// signed 32-bit int.
uint32_t argb(Color4B c) {
    return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

// Holds one renderer of each kind, both of the same size, and feeds them the same triangles. A
// renderer lives for a whole test, so what it keeps from one case is still there in the next.
class SdlRendererShortcutsTest : public RenderTest {
protected:
    // Frames drawn both ways; the first pixel that differs, if any.
    ::testing::AssertionResult sameAsSdl(const std::vector<std::vector<Vertex>>& quads, Texture* texture,
                                         const Rect* clipPoints = nullptr) {
        // All the quads go into a single call, so leaving some out has to work within one batch as
        // well.
        DrawCall call{texture, {}, {}};
        for (const std::vector<Vertex>& q : quads) {
            // Each quad's indices are shifted by the number of vertices already there, so they
            // must be added before its own vertices: the second quad gets 4 5 7 5 6 7.
            for (int i : kQuadLayout) call.indices.push_back(int(call.vertices.size()) + i);
            call.vertices.insert(call.vertices.end(), q.begin(), q.end());
        }
        return sameAsSdl({call}, clipPoints);
    }
    ::testing::AssertionResult sameAsSdl(const std::vector<DrawCall>& calls, const Rect* clipPoints = nullptr) {
        SDL_Rect clipPixels{};
        if (clipPoints) {
            // The clip's top row comes from its largest y. Rect(40, 20, 30, 30) reaches up to y
            // 50, so it starts at row 64 - 50 = 14 and covers rows 14 to 43. The sizes are cut to
            // integers, so clips given here should have whole sizes.
            clipPixels = {int(std::floor(clipPoints->getMinX())), kHeight - int(std::ceil(clipPoints->getMaxY())),
                          int(clipPoints->size.width), int(clipPoints->size.height)};
        }
        // Every frame is compared, not just the last, so the direct drawing of the first frame and
        // the kept pictures of later ones are both held to SDL's result. The frame number in the
        // failure tells which of them went wrong.
        for (int frame = 0; frame < kFrames; ++frame) {
            ours.beginFrame();
            if (clipPoints) ours.pushClipRect(*clipPoints);
            for (const DrawCall& call : calls)
                ours.drawTriangles(call.texture, call.vertices.data(), int(call.vertices.size()), call.indices.data(),
                                   int(call.indices.size()));
            if (clipPoints) ours.popClipRect();
            ours.endFrame();
            reference.frame(calls, clipPoints ? &clipPixels : nullptr);
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    // Both sides count y from the top, and the colours must be equal to the bit,
                    // with no tolerance for rounding.
                    const uint32_t drawn = argb(ours.readPixel(x, y)), sdl = reference.pixel(x, y);
                    if (drawn != sdl)
                        return ::testing::AssertionFailure() << "frame " << frame << " pixel (" << x << ", " << y
                                                             << "): " << std::hex << drawn << " instead of " << sdl;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Has to stay declared before the reference below, which is bound to the object it points to.
    std::unique_ptr<SdlRenderer> oursOwned = SdlRenderer::createHeadless(kWidth, kHeight);
    SdlRenderer& ours = *oursOwned;
    ReferenceRenderer reference;
};

TEST_F(SdlRendererShortcutsTest, QuadsDrawAsSdlDrawsThem) {
    struct Case {
        const char* name;
        Vec2 centre;
        float sx, sy, degrees;
        Color4B colour;
    };
    const Color4B white{255, 255, 255, 255}, tint{200, 120, 60, 255}, faded{255, 255, 255, 128};
    // The positions are chosen around the shortcuts' limits. The picture is 20 by 16, so the one
    // just off the right edge is 30 wide, centred at 111.5, and starts at 96.5, half a pixel past
    // the frame. The one across the top is 48 high and spans y 38 to 86, of which only the part
    // below 64 shows.
    const Case cases[] = {
        {"1:1 inside", {48, 32}, 1, 1, 0, white},
        {"1:1 half alpha", {48, 32}, 1, 1, 0, faded},
        {"stretched inside", {48, 32}, 2.5f, 1.5f, 0, white},
        {"stretched and tinted", {48, 32}, 2.5f, 1.5f, 0, tint},
        {"stretched half alpha", {48, 32}, 2.5f, 1.5f, 0, faded},
        {"shrunk", {40.5f, 30.25f}, 0.6f, 0.7f, 0, white},
        {"stretched across the left edge", {4, 32}, 3, 1, 0, white},
        {"stretched across the top edge", {48, 62}, 1, 3, 0, tint},
        {"stretched over the whole frame", {48, 32}, 8, 5, 0, white},
        {"stretched just off the right edge", {kWidth + 15.5f, 32}, 1.5f, 1, 0, white},
        {"far off the left", {-200, 32}, 2, 2, 0, white},
        {"far below", {48, -300}, 1, 1, 0, white},
        {"turned", {48, 32}, 1.2f, 1, 30, white},
        {"turned across the bottom edge", {48, 2}, 1, 1, 200, tint},
        {"mirrored", {48, 32}, -2, 1, 0, white},
        {"upside down", {48, 32}, 1.5f, -1, 0, white},
    };
    // Both kinds of picture go through the same cases: an opaque one still has to blend when its
    // vertex colour is half transparent.
    for (bool opaque : {false, true}) {
        RefPtr<Texture> picture = makePicture(20, 16, opaque);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (opaque ? ", opaque picture" : ", translucent picture"));
            EXPECT_TRUE(sameAsSdl({quad(c.centre, {20, 16}, c.sx, c.sy, c.degrees, c.colour)}, picture.get()));
        }
    }
}

TEST_F(SdlRendererShortcutsTest, ClippedStretchesDrawAsSdlDrawsThem) {
    RefPtr<Texture> picture = makePicture(16, 16, true);
    struct Case {
        const char* name;
        Vec2 centre;
        Rect clip;  // design points
    };
    // The stretched picture is 40 by 28. In the first case it spans x 28 to 68 and y 18 to 46, so
    // the clip cuts its left and bottom. In the last it spans x -18 to 22: the surface cuts the
    // left side, the clip the right at 20 and the top at 40.
    const Case cases[] = {
        {"clip cuts a stretch inside the surface", {48, 32}, Rect(40, 20, 30, 30)},
        {"clip holds the whole stretch", {48, 32}, Rect(10, 5, 80, 55)},
        {"clip and the surface's edge both cut", {2, 32}, Rect(0, 10, 20, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(
            sameAsSdl({quad(c.centre, {16, 16}, 2.5f, 1.75f, 0, {255, 255, 255, 255})}, picture.get(), &c.clip));
    }
}

TEST_F(SdlRendererShortcutsTest, FlatRectanglesFillAsSdlFillsThem) {
    // Over a picture whose every pixel differs, so that a blend off by one shows.
    RefPtr<Texture> backdrop = makePicture(kWidth, kHeight, false);
    const DrawCall under{backdrop.get(), quad({kWidth / 2.0f, kHeight / 2.0f}, {kWidth, kHeight}, 1, 1, 0, kWhite),
                         std::vector<int>(std::begin(kQuadLayout), std::end(kQuadLayout))};
    struct Case {
        const char* name;
        Rect rect;  // design points
        Color4B colour;
    };
    const Color4B dim{0, 0, 0, 178};
    // The colours probe the blend's extremes: alpha 1 can move a channel by about one step at
    // most, so rounding shows, alpha 0 must leave the backdrop as it is, and alpha 255 must hide
    // it. The rectangle between pixels has edges at x 10.5 and y 6.25, where SDL's own rounding
    // decides which pixels are filled.
    const Case cases[] = {
        {"the whole frame dimmed", Rect(0, 0, kWidth, kHeight), dim},
        {"a part, half transparent", Rect(10, 6, 50, 30), {200, 30, 90, 128}},
        {"a pixel", Rect(20, 20, 1, 1), {255, 255, 255, 1}},
        {"opaque", Rect(40, 10, 30, 20), {40, 200, 90, 255}},
        {"clear", Rect(5, 5, 80, 50), {90, 90, 250, 0}},
        {"between pixels", Rect(10.5f, 6.25f, 40, 20), dim},
        {"across the edge", Rect(-10, 40, 50, 50), dim},
    };
    // Both diagonals: the colour layer's and the draw node's ways of splitting a rectangle.
    const std::vector<int> layouts[] = {{0, 1, 2, 2, 1, 3}, {0, 1, 3, 1, 3, 2}};
    for (const Case& c : cases) {
        for (const std::vector<int>& layout : layouts) {
            SCOPED_TRACE(testing::Message() << c.name << ", triangles " << layout[2] << layout[5]);
            const Rect& r = c.rect;
            const DrawCall fill{nullptr,
                                {{{r.getMinX(), r.getMinY()}, c.colour, {}},
                                 {{r.getMaxX(), r.getMinY()}, c.colour, {}},
                                 {{r.getMinX(), r.getMaxY()}, c.colour, {}},
                                 {{r.getMaxX(), r.getMaxY()}, c.colour, {}}},
                                layout};
            EXPECT_TRUE(sameAsSdl({under, fill}));
            // Covers x 20 to 60 and y 15 to 45, so it cuts the larger rectangles and holds the
            // single pixel whole.
            const Rect clip(20, 15, 40, 30);
            EXPECT_TRUE(sameAsSdl({under, fill}, &clip)) << "clipped";
        }
    }
}

TEST_F(SdlRendererShortcutsTest, ManyQuadsInOneCallKeepTheirOrder) {
    // Overlapping, some off the frame, some stretched: what is left out or drawn
    // from a kept picture must not change how the rest blend over each other.
    RefPtr<Texture> picture = makePicture(12, 12, true);
    RefPtr<Texture> translucent = makePicture(12, 12, false);
    std::vector<std::vector<Vertex>> quads;
    // The centres run from x -30 to 139, so the first two and the last three quads lie outside the
    // frame. Every third is stretched from 12 to 27 points, and numbers 4 and 9 are turned by 15
    // degrees; 9 is both stretched and turned.
    for (int i = 0; i < 14; ++i) {
        const float x = float(i * 13 - 30), y = float((i * 23) % 70);
        const float scale = i % 3 == 0 ? 2.25f : 1;
        quads.push_back(quad({x, y}, {12, 12}, scale, scale, i % 5 == 4 ? 15.0f : 0, {255, 255, 255, 255}));
    }
    EXPECT_TRUE(sameAsSdl(quads, picture.get()));
    EXPECT_TRUE(sameAsSdl(quads, translucent.get()));
}

TEST_F(SdlRendererShortcutsTest, WhatCannotShowNeverReachesSdl) {
    RefPtr<Texture> picture = makePicture(8, 8, false);
    struct Case {
        const char* name;
        std::vector<Vec2> centres;
        // Draw calls expected for the whole frame. The centres of a case share one drawTriangles
        // call, so this is 0 only if none of its quads is sent on.
        int calls;
    };
    // The quads are 8 wide. One centred at x -40 ends at -36 and is dropped, while one centred at
    // -5 ends at -1, only a point outside, and still counts.
    const Case cases[] = {
        {"all off the frame", {{-40, 10}, {kWidth + 40.0f, 10}, {20, -40}, {20, kHeight + 40.0f}}, 0},
        {"one inside", {{-40, 10}, {20, 20}}, 1},
        {"touching the edge from outside", {{-5, 10}}, 1},  // within SDL's rounding: still sent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        for (Vec2 centre : c.centres) {
            for (int i : kQuadLayout) indices.push_back(int(vertices.size()) + i);
            for (const Vertex& v : quad(centre, {8, 8}, 1, 1, 0, {255, 255, 255, 255})) vertices.push_back(v);
        }
        ours.beginFrame();
        ours.drawTriangles(picture.get(), vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
        ours.endFrame();
        EXPECT_EQ(ours.getLastFrameDrawCalls(), c.calls);
    }
}

TEST_F(SdlRendererShortcutsTest, AKeptStretchNeverShowsAnotherPicture) {
    // A texture made after another died may get its address: the kept stretch of
    // the first must not be drawn for the second.
    const std::vector<Vertex> stretched = quad({48, 32}, {10, 10}, 3, 2, 0, {255, 255, 255, 255});
    const std::vector<int> indices(std::begin(kQuadLayout), std::end(kQuadLayout));
    for (Color4B colour : {kRed, kBlue, kGreen}) {
        SCOPED_TRACE(colour.b ? "blue" : colour.g ? "green" : "red");
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, argb(colour));
        RefPtr<Texture> picture = Texture::createWithSurface(surface);
        // The 10 by 10 picture is drawn at 30 by 20 for enough frames that a kept stretch exists
        // when its texture dies. A pixel is read directly instead of calling sameAsSdl, because
        // the reference also finds textures by address and could confuse them itself.
        for (int frame = 0; frame < kFrames; ++frame) {
            ours.beginFrame();
            ours.drawTriangles(picture.get(), stretched.data(), 4, indices.data(), 6);
            ours.endFrame();
            EXPECT_TRUE(colorNear(ours.readPixelAtPoint({48, 32}), colour, 0));
        }
        // The test's own reference has to go before the pool is drained, or the texture would
        // outlive the drain and its address could not be used again.
        picture.reset();
        AutoreleasePool::current().drain();  // frees the texture: the next may take its address
    }
}

TEST_F(SdlRendererShortcutsTest, TextureOpacityIsThatOfEveryPixel) {
    struct Case {
        const char* name;
        Color4B everywhere, corner;
        bool opaque;
    };
    // Alpha 254 already counts as not opaque: copying such a pixel without blending would give a
    // slightly wrong colour.
    const Case cases[] = {
        {"all opaque", kRed, kBlue, true},
        {"one translucent pixel", kRed, {0, 0, 255, 254}, false},
        {"one clear pixel", kRed, {0, 0, 0, 0}, false},
        {"all clear", {0, 0, 0, 0}, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, argb(c.everywhere));
        // The last pixel of the 5 by 3 surface, so a check that stops before the end misses it.
        // SDL_FillRect writes the colour without blending, so a clear corner really gets alpha 0.
        const SDL_Rect corner{4, 2, 1, 1};
        SDL_FillRect(surface, &corner, argb(c.corner));
        RefPtr<Texture> texture = Texture::createWithSurface(surface);
        EXPECT_EQ(texture->isOpaque(), c.opaque);
    }
}

}  // namespace
