// One headless frame (update and draw through the scene graph into the offscreen
// SdlRenderer) of a running course's animated content. Goal: 50 playing
// armatures together with 200 particles in under 2 ms per frame. The course's
// armatures are mostly coins ("gold"); the runner's body ("bear", a hundred times
// the pixels, rotating bones) is measured too, to show what the rasteriser costs.
// BM_AnimatedFrameNoPixels runs the same frame into a renderer that drops the
// triangles: the engine's own share, without SDL's software rasteriser.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

namespace {

struct Look {
    const char* file;
    const char* armature;
    const char* movement;
};
constexpr Look kLooks[] = {{"Armature/gold.ExportJson", "gold", "star"}, {"Armature/bear.ExportJson", "bear", "run"}};
constexpr int kParticles = 200;
const engine::Size kDesign{960, 640};

/// Takes the triangles and draws nothing.
class DroppingRenderer : public engine::Renderer {
public:
    void setProjection(const engine::Size&, const engine::Size&) override {}
    void beginFrame() override {}
    void endFrame() override {}
    void drawTriangles(engine::Texture*, const engine::Vertex* vertices, int vertexCount, const int*, int) override {
        benchmark::DoNotOptimize(vertices);
        vertices_ += vertexCount;
    }

private:
    long vertices_ = 0;
};

/// A running scene with `armatures` playing armatures of one look and an emitter holding `particles` particles.
class AnimatedScene {
public:
    AnimatedScene(const Look& look, int armatures, int particles, bool pixels)
        : look_(look), renderer_(engine::SdlRenderer::createHeadless(960, 640)) {
        engine::FileUtils::getInstance()->setResourceRoot(ANIMALRUN_SOURCE_DIR "/Resources");
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        if (!renderer_ || !engine::ArmatureDataCache::getInstance()->addArmatureFile(look_.file)) return;
        director->setRenderer(pixels ? static_cast<engine::Renderer*>(renderer_.get()) : &dropping_);
        director->setFrameSize(kDesign);
        director->setDesignResolutionSize(kDesign, engine::ResolutionPolicy::FixedHeight);
        renderer_->setProjection(director->getVisibleSize(), director->getFrameSize());
        engine::Scene* scene = engine::Scene::create();
        for (int i = 0; i < armatures; ++i) {
            engine::Armature* armature = engine::Armature::create(look_.armature);
            if (!armature) return;
            armature->setPosition(60 + float(i % 10) * 90, 80 + float(i / 10) * 110);
            armature->play(look_.movement);
            scene->addChild(armature);
        }
        if (particles > 0) scene->addChild(makeEmitter(particles));
        director->runWithScene(scene);
        // Past the first frames, with the emitter full.
        for (int i = 0; i < 90; ++i) director->drawFrame();
        ready_ = true;
    }
    ~AnimatedScene() {
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setRenderer(nullptr);
        engine::ArmatureDataCache::getInstance()->removeArmatureFile(look_.file);
    }
    bool ready() const { return ready_; }

private:
    // A fountain that keeps `count` particles alive: life 1 s, `count` per second.
    static engine::ParticleSystem* makeEmitter(int count) {
        engine::ParticleConfig config;
        config.maxParticles = count;
        config.emissionRate = float(count);
        config.life = 1;
        config.speed = 200;
        config.speedVariance = 50;
        config.angleVariance = 30;
        config.gravity = {0, -300};
        config.startSize = 24;
        config.endSize = 8;
        engine::ParticleSystem* emitter = engine::ParticleSystem::createWithConfig(config);
        emitter->setTexture(engine::TextureCache::getInstance()->addImage("UI/UI/LV.png"));
        emitter->setPosition(480, 100);
        return emitter;
    }

    Look look_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    DroppingRenderer dropping_;
    bool ready_ = false;
};

void runFrames(benchmark::State& state, bool pixels) {
    AnimatedScene scene(kLooks[state.range(2)], int(state.range(0)), int(state.range(1)), pixels);
    if (!scene.ready()) {
        state.SkipWithError("cannot set up the scene (see the log)");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) director->drawFrame();
}

void BM_AnimatedFrame(benchmark::State& state) {
    runFrames(state, true);
}
void BM_AnimatedFrameNoPixels(benchmark::State& state) {
    runFrames(state, false);
}

}  // namespace

// {armatures, particles, look}: each alone, then both (the goal: coins), then runner bodies.
BENCHMARK(BM_AnimatedFrame)
    ->Args({50, 0, 0})
    ->Args({0, kParticles, 0})
    ->Args({50, kParticles, 0})
    ->Args({50, kParticles, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimatedFrameNoPixels)
    ->Args({50, kParticles, 0})
    ->Args({50, kParticles, 1})
    ->Unit(benchmark::kMicrosecond);
