// Feeds arbitrary bytes to the animation-file reader and samples every pose it accepts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/armature/ArmatureFileReader.h"

namespace {
volatile float resultSink;  // keeps the sampling from being optimised away
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto file = engine::ArmatureFileReader::read(text, "fuzz/armature.ExportJson");
    if (!file) return 0;
    float sum = 0;
    for (const auto& armature : file->armatures) {
        for (const auto& movement : armature.movements) {
            for (size_t bone = 0; bone < armature.bones.size(); ++bone) {
                for (float frame :
                     {-1.0f, 0.0f, 0.5f, movement.length / 3.0f, float(movement.length), movement.length + 1.0f}) {
                    engine::BonePose p = movement.poseAt(bone, frame, armature.bones[bone].rest);
                    sum += p.position.x + p.opacity + static_cast<float>(p.picture);
                }
            }
        }
    }
    resultSink = sum;
    return 0;
}
