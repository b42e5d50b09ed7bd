#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

/// The byte `progress` of the way from `from` to `to`, rounded and kept in 0..255
/// (eases may pass progress outside 0..1).
inline uint8_t blendByte(uint8_t from, uint8_t to, float progress) {
    float value = from + (float(to) - float(from)) * progress;
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace engine
