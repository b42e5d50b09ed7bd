#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

/// Pose of one bone at one frame of a movement. Values are absolute, in the
/// armature's content space (origin at the lower-left corner of its content box).
struct BonePose {
    Vec2 position;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;   ///< degrees, clockwise
    float opacity = 255;  ///< 0..255
    int picture = 0;      ///< index into the bone's pictures; -1 hides the bone
};

struct BoneKeyframe {
    int frame = 0;
    BonePose pose;
};

/// A bone is one picture-holding part of an armature, drawn as a sprite.
struct BoneData {
    std::string name;
    std::vector<std::string> pictures;  ///< sprite frame names
    int z = 0;                          ///< drawing order among the bones
    BonePose rest;                      ///< pose used where a movement has no track for the bone
};

struct MovementData {
    std::string name;
    int length = 1;  ///< frames
    bool loop = false;
    int blendFrames = 0;  ///< frames over which the previous pose fades into this movement
    /// One track per bone (same index as ArmatureData::bones); an empty track keeps the rest pose.
    std::vector<std::vector<BoneKeyframe>> tracks;

    /// The bone's pose at `frame` (0..length); linear between keyframes, the picture steps.
    BonePose poseAt(size_t bone, float frame, const BonePose& rest) const;
};

struct ArmatureData {
    std::string name;
    Size contentSize;
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;

    const MovementData* findMovement(const std::string& movementName) const;
};

/// Everything one animation file holds.
struct ArmatureFileData {
    std::string path;
    std::vector<std::string> spriteSheets;  ///< plist files whose frames the bones use
    std::vector<ArmatureData> armatures;

    const ArmatureData* findArmature(const std::string& armatureName) const;
};

}  // namespace engine
