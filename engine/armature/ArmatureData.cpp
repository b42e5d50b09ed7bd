/*
 * Holds the lookups and interpolation that turn stored animation data into something drawable. A
 * caller finds an armature by name in a loaded file, then a movement in that armature, then asks
 * the movement for a bone's pose at a fractional frame. The lookups return pointers into the
 * owning vectors, so they are valid while that data stays alive and unchanged.
 */
#include "engine/armature/ArmatureData.h"

#include <algorithm>

namespace engine {

namespace {

float mix(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

BonePose MovementData::poseAt(size_t bone, float frame, const BonePose& rest) const {
    if (bone >= tracks.size() || tracks[bone].empty()) return rest;
    const std::vector<BoneKeyframe>& keys = tracks[bone];
    if (frame <= keys.front().frame) return keys.front().pose;
    if (frame >= keys.back().frame) return keys.back().pose;
    // The two range checks above leave a frame strictly inside the keys, so the result is neither
    // begin nor end and next - 1 exists.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](float f, const BoneKeyframe& k) { return f < static_cast<float>(k.frame); });
    const BoneKeyframe& b = *next;
    const BoneKeyframe& a = *(next - 1);
    // With keys at frames 10 and 20, frame 15 gives t = 0.5. Frames must strictly increase, or
    // this divides by zero.
    float t = (frame - a.frame) / static_cast<float>(b.frame - a.frame);
    BonePose p;
    p.position = {mix(a.pose.position.x, b.pose.position.x, t), mix(a.pose.position.y, b.pose.position.y, t)};
    p.scaleX = mix(a.pose.scaleX, b.pose.scaleX, t);
    p.scaleY = mix(a.pose.scaleY, b.pose.scaleY, t);
    p.rotation = mix(a.pose.rotation, b.pose.rotation, t);
    p.opacity = mix(a.pose.opacity, b.pose.opacity, t);
    p.picture = a.pose.picture;
    return p;
}

const MovementData* ArmatureData::findMovement(const std::string& movementName) const {
    for (const MovementData& m : movements)
        if (m.name == movementName) return &m;
    return nullptr;
}

const ArmatureData* ArmatureFileData::findArmature(const std::string& armatureName) const {
    for (const ArmatureData& a : armatures)
        if (a.name == armatureName) return &a;
    return nullptr;
}

}  // namespace engine
