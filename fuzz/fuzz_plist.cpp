// Feeds arbitrary bytes to the property-list reader and, when they make a
// particle file, runs and draws the particle system for a few frames.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/PropertyList.h"

namespace {

/// Checks what a renderer would be handed, without drawing.
class CheckingRenderer : public engine::Renderer {
public:
    void setProjection(const engine::Size&, const engine::Size&) override {}
    void beginFrame() override {}
    void endFrame() override {}
    void drawTriangles(engine::Texture*, const engine::Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override {
        for (int i = 0; i < indexCount; ++i) {
            if (indices[i] < 0 || indices[i] >= vertexCount) __builtin_trap();
            sink_ += vertices[indices[i]].color.a;
        }
    }

private:
    unsigned sink_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Value root = engine::PropertyList::parse(text, "fuzz.plist");
    auto config = engine::ParticleConfig::fromValue(root, "fuzz.plist");
    if (config) {
        engine::ParticleSystem* system = engine::ParticleSystem::createWithConfig(*config);
        CheckingRenderer renderer;
        for (int frame = 0; frame < 30 && system; ++frame) {
            system->update(1.0f / 60);
            system->draw(renderer, engine::Affine::identity());
        }
    }
    engine::AutoreleasePool::current().drain();
    return 0;
}
