// 200 live particles updated and drawn for one frame on a headless 960 x 640
// renderer. Goal: under 2 ms per frame (together with 50 playing armatures).

#include <benchmark/benchmark.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"

namespace {

// Times one update and draw of a particle system that is built, filled and positioned before the
// timed loop, so creation and texture loading stay out of the result. Each timed iteration is one
// full frame, from beginFrame to endFrame, on a renderer that lives for the whole run.
constexpr int kParticles = 200;
constexpr float kFrameSeconds = 1.0f / 60;

void BM_Particles200UpdateAndDraw(benchmark::State& state) {
    auto renderer = engine::SdlRenderer::createHeadless(960, 640);
    if (!renderer) {
        state.SkipWithError("no headless renderer");
        return;
    }
    engine::ParticleConfig config;
    config.maxParticles = kParticles;
    config.life = 2;
    config.lifeVariance = 0.3f;
    // 400 a second for about 2 s each would be some 800 alive, so the cap of 200 is what limits
    // the count.
    config.emissionRate = 2 * kParticles;  // stays full
    config.speed = 80;
    config.speedVariance = 30;
    config.angleVariance = 180;
    config.gravity = {0, -40};
    config.startSize = 16;
    config.endSize = 4;
    config.startColor = {1, 0.9f, 0.3f, 1};
    config.endColor = {1, 0.3f, 0, 0};
    engine::ParticleSystem* system = engine::ParticleSystem::createWithConfig(config);
    system->retain();
    system->setTexture(engine::TextureCache::getInstance()->addImage(ANIMALRUN_SOURCE_DIR
                                                                     "/tests/engine/particles/fixtures/star.png"));
    system->setPosition(480, 320);
    // 180 steps of 1/60 s make 3 s, well past the 0.5 s that 200 particles need at this rate.
    for (int i = 0; i < 180; ++i) system->update(kFrameSeconds);
    // Taken once, as the system has no parent and does not move during the loop.
    const engine::Affine world = system->getNodeToParentTransform();
    for (auto _ : state) {
        renderer->beginFrame();
        system->update(kFrameSeconds);
        system->draw(*renderer, world);
        renderer->endFrame();
    }
    // Read before the release below, while the system is still held.
    state.counters["particles"] = double(system->getParticleCount());
    system->release();
    engine::AutoreleasePool::current().drain();
}
BENCHMARK(BM_Particles200UpdateAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
