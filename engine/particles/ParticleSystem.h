#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/particles/ParticleConfig.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A gravity-mode particle emitter at the node's origin. It emits and moves its
/// particles in its per-frame update while it is in the running scene (hidden or
/// not: hiding only stops the drawing) and draws each particle as a square of
/// its texture, tinted by the particle's colour and the node's displayed colour
/// and opacity. Random draws come from the system's own generator with a fixed
/// seed, so a run is the same every time.
class ParticleSystem : public Node {
public:
    /// From a particle property list; null (logged with the file's name) when it
    /// is missing or malformed. A missing texture is logged and draws flat squares.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config);
    bool initWithConfig(const ParticleConfig& config, Texture* texture);

    /// Starts emitting again from the beginning (particles alive stay).
    void resetSystem();
    /// Stops emitting; live particles finish their lives.
    void stopSystem();
    /// Emitting (not yet past its duration, not stopped).
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    const ParticleConfig& getConfig() const { return config_; }
    Texture* getTexture() const { return texture_.get(); }
    /// Retained; null draws flat squares.
    void setTexture(Texture* texture) { texture_ = RefPtr<Texture>(texture); }

    /// Advances the simulation by `dt` seconds (called every frame while running).
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

protected:
    ParticleSystem() = default;

private:
    struct Particle {
        Vec2 position;  ///< from the emission point
        Vec2 origin;    ///< free mode: the emitter's world position at emission
        Vec2 velocity;
        float radialAccel = 0, tangentialAccel = 0;
        ParticleColor color, colorDelta;  ///< delta per second
        float size = 0, sizeDelta = 0;
        float timeToLive = 0;
    };
    void emit(const Vec2& worldOrigin);
    float randomMinus1To1();

    ParticleConfig config_;
    RefPtr<Texture> texture_;
    std::vector<Particle> particles_;
    bool active_ = true;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    std::minstd_rand random_;
    std::vector<Vertex> vertices_;  ///< scratch for drawing
    std::vector<int> indices_;
};

}  // namespace engine
