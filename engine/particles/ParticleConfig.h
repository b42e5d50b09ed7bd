#pragma once

#include <optional>
#include <string>

#include "engine/base/Types.h"
#include "engine/base/Value.h"

namespace engine {

/// Colour with channels 0..1 (particle colours change smoothly over a life).
struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
};

/// A gravity-mode emitter as written in a particle property list (the keys are
/// listed in engine/README.md, "Particles"). Times in seconds, distances in
/// points, angles in degrees counter-clockwise from +x. Each `...Variance` widens
/// its value to value ± variance, drawn per particle.
struct ParticleConfig {
    enum class PositionType {
        Free,      ///< particles stay where they were emitted when the emitter moves
        Relative,  ///< particles move with the emitter
    };

    int maxParticles = 0;
    float duration = -1;     ///< emitting time; -1 for ever
    float emissionRate = 0;  ///< particles per second
    float life = 1, lifeVariance = 0;
    float speed = 0, speedVariance = 0;
    float angle = 90, angleVariance = 0;
    Vec2 gravity;  ///< points per second squared
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    float startSize = 8, startSizeVariance = 0;
    float endSize = -1, endSizeVariance = 0;  ///< endSize -1: keep the start size
    ParticleColor startColor, startColorVariance{0, 0, 0, 0};
    ParticleColor endColor, endColorVariance{0, 0, 0, 0};
    Vec2 positionVariance;
    PositionType positionType = PositionType::Free;
    std::string textureFile;  ///< as written in the file; "" draws flat squares

    /// Reads the dictionary of a particle file; nothing (logged with `fileName`)
    /// when it is not a dictionary or a value is missing, not finite or out of range.
    static std::optional<ParticleConfig> fromValue(const Value& dictionary, const std::string& fileName);
};

}  // namespace engine
