// One frame of 1,000 sprites drawn headless through the scene graph, next to
// the same quads drawn by plain SDL calls on the same kind of renderer.
// Goal: the scene graph's frame costs at most 1.15 x the direct SDL frame.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kSprites = 1000;
constexpr int kFrameWidth = 960, kFrameHeight = 640;  // pixels = design points
constexpr int kPictureSize = 32;                      // pixels

// A round picture with transparent corners, so that blending matters.
SDL_Surface* makePicture() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kPictureSize, kPictureSize, 32, SDL_PIXELFORMAT_ARGB8888);
    const float radius = kPictureSize / 2.0f;
    for (int y = 0; y < kPictureSize; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kPictureSize; ++x) {
            float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
            bool inside = dx * dx + dy * dy <= radius * radius;
            row[x] = inside ? SDL_MapRGBA(surface->format, 240, uint8_t(x * 8), uint8_t(y * 8), 255) : 0;
        }
    }
    return surface;
}

// Pixels not left black: both ways must have drawn the same picture.
double coveredPixels(const std::function<bool(int x, int y)>& isBlack) {
    double count = 0;
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x) count += isBlack(x, y) ? 0 : 1;
    return count;
}

// Deterministic centres spread over the frame (design points, y up).
std::vector<SDL_FPoint> spriteCentres() {
    std::vector<SDL_FPoint> centres;
    uint32_t state = 12345;
    auto next = [&state](int range) {
        state = state * 1664525u + 1013904223u;
        return float((state >> 8) % uint32_t(range));
    };
    for (int i = 0; i < kSprites; ++i) centres.push_back({next(kFrameWidth), next(kFrameHeight)});
    return centres;
}

// The director running a scene of the sprites on a headless renderer.
struct SceneGraphTarget {
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::createHeadless(kFrameWidth, kFrameHeight);
    engine::Director* director = engine::Director::getInstance();

    SceneGraphTarget() {
        director->reset();
        director->setRenderer(renderer.get());
        director->setFrameSize(engine::Size(kFrameWidth, kFrameHeight));
        director->setDesignResolutionSize(engine::Size(kFrameWidth, kFrameHeight),
                                          engine::ResolutionPolicy::FixedHeight);
        engine::Texture* texture = engine::Texture::createWithSurface(makePicture());
        engine::Scene* scene = engine::Scene::create();
        for (const SDL_FPoint& centre : spriteCentres()) {
            engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
            sprite->setPosition(centre.x, centre.y);
            scene->addChild(sprite);
        }
        director->runWithScene(scene);
        director->drawFrame();
    }
    ~SceneGraphTarget() { director->reset(); }
    void frame() const { director->drawFrame(); }
    double covered() const {
        return coveredPixels([this](int x, int y) {
            engine::Color4B c = renderer->readPixel(x, y);
            return c.r == 0 && c.g == 0 && c.b == 0;
        });
    }
};

void BM_SceneGraphFrame(benchmark::State& state) {
    SceneGraphTarget target;
    for (auto _ : state) target.frame();
    state.counters["drawCalls"] = target.renderer->getLastFrameDrawCalls();
    state.counters["coveredPixels"] = target.covered();
}
BENCHMARK(BM_SceneGraphFrame)->Unit(benchmark::kMicrosecond);

struct DirectTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kFrameWidth, kFrameHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* texture = nullptr;
    DirectTarget() {
        SDL_Surface* picture = makePicture();
        texture = SDL_CreateTextureFromSurface(renderer, picture);
        SDL_FreeSurface(picture);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    ~DirectTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    double covered() const {
        return coveredPixels([this](int x, int y) {
            uint32_t p =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch)[x];
            return (p & 0xFFFFFF) == 0;
        });
    }
    void clear() const {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
};

// One SDL_RenderCopyF per sprite.
struct DirectCopy : DirectTarget {
    std::vector<SDL_FRect> quads;
    DirectCopy() {
        for (const SDL_FPoint& c : spriteCentres())
            quads.push_back({c.x - kPictureSize / 2.0f, kFrameHeight - c.y - kPictureSize / 2.0f, float(kPictureSize),
                             float(kPictureSize)});
    }
    void frame() const {
        clear();
        for (const SDL_FRect& quad : quads) SDL_RenderCopyF(renderer, texture, nullptr, &quad);
        SDL_RenderFlush(renderer);
    }
};

void BM_DirectSdlCopyFrame(benchmark::State& state) {
    DirectCopy target;
    for (auto _ : state) target.frame();
    state.counters["coveredPixels"] = target.covered();
}
BENCHMARK(BM_DirectSdlCopyFrame)->Unit(benchmark::kMicrosecond);

// All quads in one SDL_RenderGeometry call, prepared once.
struct DirectGeometry : DirectTarget {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    DirectGeometry() {
        const SDL_Color white{255, 255, 255, 255};
        for (const SDL_FPoint& c : spriteCentres()) {
            float left = c.x - kPictureSize / 2.0f, top = kFrameHeight - c.y - kPictureSize / 2.0f;
            float right = left + kPictureSize, bottom = top + kPictureSize;
            int base = int(vertices.size());
            vertices.push_back({{left, bottom}, white, {0, 1}});
            vertices.push_back({{right, bottom}, white, {1, 1}});
            vertices.push_back({{right, top}, white, {1, 0}});
            vertices.push_back({{left, top}, white, {0, 0}});
            for (int i : {0, 1, 3, 1, 2, 3}) indices.push_back(base + i);
        }
    }
    void frame() const {
        clear();
        SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), indices.data(),
                           int(indices.size()));
        SDL_RenderFlush(renderer);
    }
};

void BM_DirectSdlGeometryFrame(benchmark::State& state) {
    DirectGeometry target;
    for (auto _ : state) target.frame();
    state.counters["coveredPixels"] = target.covered();
}
BENCHMARK(BM_DirectSdlGeometryFrame)->Unit(benchmark::kMicrosecond);

// A run's kind of frame: an opaque sky stretched over the whole frame, and a
// course of sprites twice the frame's width that scrolls through it, so that most
// of it lies outside. What cannot show is left out before SDL, and the sky's
// stretch is kept instead of redone each frame.
constexpr int kSkyWidth = 64;         // pixels, stretched over the frame's width
constexpr int kCourseSprites = 600;   // spread over twice the frame's width
constexpr float kScrollPerFrame = 6;  // points

void BM_StretchedSkyAndScrollingCourseFrame(benchmark::State& state) {
    auto renderer = engine::SdlRenderer::createHeadless(kFrameWidth, kFrameHeight);
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setRenderer(renderer.get());
    director->setFrameSize(engine::Size(kFrameWidth, kFrameHeight));
    director->setDesignResolutionSize(engine::Size(kFrameWidth, kFrameHeight), engine::ResolutionPolicy::FixedHeight);
    SDL_Surface* skyPixels = SDL_CreateRGBSurfaceWithFormat(0, kSkyWidth, kFrameHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kSkyWidth; ++x)
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(skyPixels->pixels) + y * skyPixels->pitch)[x] =
                SDL_MapRGBA(skyPixels->format, 40, uint8_t(y * 255 / kFrameHeight), 200, 255);
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* sky = engine::Sprite::createWithTexture(engine::Texture::createWithSurface(skyPixels));
    sky->setAnchorPoint(engine::Vec2(0, 0));
    sky->setScaleX(float(kFrameWidth) / kSkyWidth);
    scene->addChild(sky);
    engine::Node* course = engine::Node::create();
    engine::Texture* picture = engine::Texture::createWithSurface(makePicture());
    std::vector<SDL_FPoint> centres = spriteCentres();
    for (int i = 0; i < kCourseSprites; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(picture);
        sprite->setPosition(centres[size_t(i)].x * 2, centres[size_t(i)].y);
        course->addChild(sprite);
    }
    scene->addChild(course);
    director->runWithScene(scene);
    director->drawFrame();
    float scrolled = 0;
    for (auto _ : state) {
        scrolled = std::fmod(scrolled + kScrollPerFrame, float(kFrameWidth));
        course->setPositionX(-scrolled);
        director->drawFrame();
    }
    state.counters["drawCalls"] = renderer->getLastFrameDrawCalls();
    director->reset();
}
BENCHMARK(BM_StretchedSkyAndScrollingCourseFrame)->Unit(benchmark::kMicrosecond);

// The three ways in turn within each iteration, so that the machine's load
// affects them alike; the counters are mean microseconds per frame and the
// scene graph's cost relative to each direct way (goal: at most 1.15).
void BM_SceneGraphVersusDirectSdl(benchmark::State& state) {
    SceneGraphTarget sceneGraph;
    DirectCopy copy;
    DirectGeometry geometry;
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::micro> sceneTime{}, copyTime{}, geometryTime{};
    for (auto _ : state) {
        auto start = Clock::now();
        sceneGraph.frame();
        auto afterScene = Clock::now();
        copy.frame();
        auto afterCopy = Clock::now();
        geometry.frame();
        auto end = Clock::now();
        sceneTime += afterScene - start;
        copyTime += afterCopy - afterScene;
        geometryTime += end - afterCopy;
    }
    double frames = double(state.iterations());
    state.counters["sceneGraph_us"] = sceneTime.count() / frames;
    state.counters["directCopy_us"] = copyTime.count() / frames;
    state.counters["directGeometry_us"] = geometryTime.count() / frames;
    state.counters["vsCopy"] = sceneTime.count() / copyTime.count();
    state.counters["vsGeometry"] = sceneTime.count() / geometryTime.count();
}
BENCHMARK(BM_SceneGraphVersusDirectSdl)->Unit(benchmark::kMillisecond);

}  // namespace
