/*
 * Parses the JSON text of an animation file and checks it while building the armature data. The
 * reading descends from file to armature, then to bones and movements, then to tracks and
 * keyframes, with one JsonFieldReader passed through all levels to hold the first error. Bones are
 * read before movements, because tracks refer to bones by name and are checked against their
 * pictures. Each level extends a path such as armatures[0].movements[1].tracks.arm[2].frame, which
 * the error message shows. After any error the partly built result is discarded and the caller
 * gets null.
 */
#include "engine/armature/ArmatureFileReader.h"

#include <set>

#include "engine/armature/JsonFieldReader.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

using rapidjson::Value;

// Fields absent from v take their value from base, so the caller decides what is inherited:
// built-in defaults for a bone's rest pose, the preceding pose for a keyframe.
BonePose readPose(JsonFieldReader& in, const Value& v, const BonePose& base, const std::string& path) {
    BonePose p;
    p.position = {in.number(v, "x", base.position.x, path), in.number(v, "y", base.position.y, path)};
    p.scaleX = in.number(v, "scaleX", base.scaleX, path);
    p.scaleY = in.number(v, "scaleY", base.scaleY, path);
    p.rotation = in.number(v, "rotation", base.rotation, path);
    p.opacity = in.number(v, "opacity", base.opacity, path);
    p.picture = in.integer(v, "picture", base.picture, path);
    if (p.opacity < 0 || p.opacity > 255) in.fail(JsonFieldReader::join(path, "opacity"), "not within 0..255");
    return p;
}

void checkPicture(JsonFieldReader& in, const BonePose& p, const BoneData& bone, const std::string& path) {
    // -1 is allowed as the hidden state; otherwise the index must exist. A bone with 2 pictures
    // accepts -1, 0 and 1.
    if (p.picture < -1 || p.picture >= static_cast<int>(bone.pictures.size()))
        in.fail(JsonFieldReader::join(path, "picture"), "no such picture of bone \"" + bone.name + "\"");
}

BoneData readBone(JsonFieldReader& in, const Value& v, const std::string& path) {
    BoneData bone;
    // An entry that is not an object is caught here too, because no name can be found in it and
    // the field is reported as missing.
    bone.name = in.name(v, "name", path);
    bone.z = in.integer(v, "z", 0, path);
    if (const Value* pictures = in.array(v, "pictures", true, path)) {
        for (rapidjson::SizeType i = 0; i < pictures->Size(); ++i) {
            const Value& p = (*pictures)[i];
            if (!p.IsString() || p.GetStringLength() == 0) {
                in.fail(JsonFieldReader::index(JsonFieldReader::join(path, "pictures"), i), "not a frame name");
                break;
            }
            bone.pictures.emplace_back(p.GetString(), p.GetStringLength());
        }
    }
    BonePose base;
    // A bone without pictures must default to hidden, since picture 0 would fail the check below.
    base.picture = bone.pictures.empty() ? -1 : 0;
    bone.rest = readPose(in, v, base, path);
    checkPicture(in, bone.rest, bone, path);
    return bone;
}

// Reads one bone's keyframes in ascending order. The strict growth enforced here is what
// MovementData::poseAt relies on for its binary search and its division by the frame gap.
std::vector<BoneKeyframe> readTrack(JsonFieldReader& in, const Value& keys, const BoneData& bone, int length,
                                    const std::string& path) {
    std::vector<BoneKeyframe> track;
    if (!keys.IsArray()) {
        in.fail(path, "not an array of keyframes");
        return track;
    }
    // Each key inherits from the one before it, and the first from the rest pose. If key 0 sets x
    // to 10 and key 1 gives just a rotation, key 1 keeps x at 10.
    BonePose previous = bone.rest;
    for (rapidjson::SizeType i = 0; i < keys.Size() && in.ok(); ++i) {
        std::string keyPath = JsonFieldReader::index(path, i);
        const Value& k = keys[i];
        if (!k.IsObject()) {
            in.fail(keyPath, "not an object");
            break;
        }
        BoneKeyframe key;
        // The fallback -1 lies outside the valid range, so a missing frame is rejected by the next
        // check. The end is inclusive: length 30 allows keys at 0 to 30.
        key.frame = in.integer(k, "frame", -1, keyPath);
        if (in.ok() && (key.frame < 0 || key.frame > length))
            in.fail(JsonFieldReader::join(keyPath, "frame"), "missing or outside 0..length");
        if (in.ok() && !track.empty() && key.frame <= track.back().frame)
            in.fail(JsonFieldReader::join(keyPath, "frame"), "frames must grow");
        key.pose = readPose(in, k, previous, keyPath);
        checkPicture(in, key.pose, bone, keyPath);
        previous = key.pose;
        track.push_back(key);
    }
    return track;
}

MovementData readMovement(JsonFieldReader& in, const Value& v, const ArmatureData& armature, const std::string& path) {
    MovementData m;
    m.name = in.name(v, "name", path);
    // The fallback 0 makes a missing length fail the minimum of 1.
    m.length = in.integer(v, "length", 0, path);
    if (in.ok() && m.length < 1) in.fail(JsonFieldReader::join(path, "length"), "missing or below 1");
    m.loop = in.boolean(v, "loop", false, path);
    m.blendFrames = in.integer(v, "blend", 0, path);
    if (in.ok() && m.blendFrames < 0) in.fail(JsonFieldReader::join(path, "blend"), "negative");
    // Sized before the early return, so that a movement without tracks still has one empty track
    // per bone and indices match the armature's bones.
    m.tracks.resize(armature.bones.size());
    const Value* tracks = in.object(v, "tracks", false, path);
    if (!tracks || !in.ok()) return m;
    std::string tracksPath = JsonFieldReader::join(path, "tracks");
    for (auto it = tracks->MemberBegin(); it != tracks->MemberEnd() && in.ok(); ++it) {
        std::string boneName(it->name.GetString(), it->name.GetStringLength());
        std::string trackPath = tracksPath + "." + boneName;
        // Tracks are keyed by bone name in the file but stored by bone index, hence this search.
        // Reaching the end means the name is unknown.
        size_t bone = 0;
        while (bone < armature.bones.size() && armature.bones[bone].name != boneName) ++bone;
        if (bone == armature.bones.size()) {
            in.fail(trackPath, "no such bone");
            break;
        }
        m.tracks[bone] = readTrack(in, it->value, armature.bones[bone], m.length, trackPath);
    }
    return m;
}

ArmatureData readArmature(JsonFieldReader& in, const Value& v, const std::string& path) {
    ArmatureData a;
    a.name = in.name(v, "name", path);
    Vec2 size = in.pair(v, "size", {0, 0}, path);
    // A missing size is accepted as 0 by 0; just negative values are errors.
    if (size.x < 0 || size.y < 0) in.fail(JsonFieldReader::join(path, "size"), "negative");
    a.contentSize = {size.x, size.y};
    std::set<std::string> seen;
    if (const Value* bones = in.array(v, "bones", true, path)) {
        for (rapidjson::SizeType i = 0; i < bones->Size() && in.ok(); ++i) {
            std::string bonePath = JsonFieldReader::index(JsonFieldReader::join(path, "bones"), i);
            a.bones.push_back(readBone(in, (*bones)[i], bonePath));
            // Bone names must be unique because the track lookup takes the first match, which
            // would leave a second bone of that name unreachable.
            if (in.ok() && !seen.insert(a.bones.back().name).second) in.fail(bonePath, "bone name used twice");
        }
    }
    // Cleared so that a movement may share its name with a bone; uniqueness applies within each
    // kind.
    seen.clear();
    if (const Value* movements = in.array(v, "movements", true, path)) {
        for (rapidjson::SizeType i = 0; i < movements->Size() && in.ok(); ++i) {
            std::string movementPath = JsonFieldReader::index(JsonFieldReader::join(path, "movements"), i);
            a.movements.push_back(readMovement(in, (*movements)[i], a, movementPath));
            if (in.ok() && !seen.insert(a.movements.back().name).second)
                in.fail(movementPath, "movement name used twice");
        }
    }
    return a;
}

}  // namespace

std::shared_ptr<ArmatureFileData> ArmatureFileReader::read(const std::string& text, const std::string& path) {
    JsonFieldReader in;
    rapidjson::Document doc;
    auto file = std::make_shared<ArmatureFileData>();
    file->path = path;
    // A parse failure skips all reading and falls through to the common error exit below.
    if (in.parse(text, doc)) {
        if (const Value* sheets = in.array(doc, "sheets", false, "")) {
            for (rapidjson::SizeType i = 0; i < sheets->Size(); ++i) {
                if (!(*sheets)[i].IsString() || (*sheets)[i].GetStringLength() == 0) {
                    in.fail(JsonFieldReader::index("sheets", i), "not a file name");
                    break;
                }
                // Strings are copied out with their lengths, since the JSON document is destroyed
                // when this function returns.
                file->spriteSheets.emplace_back((*sheets)[i].GetString(), (*sheets)[i].GetStringLength());
            }
        }
        std::set<std::string> seen;
        if (const Value* armatures = in.array(doc, "armatures", true, "")) {
            // A file must define at least one armature, whereas an armature may have empty bones
            // and movements arrays.
            if (in.ok() && armatures->Empty()) in.fail("armatures", "empty");
            for (rapidjson::SizeType i = 0; i < armatures->Size() && in.ok(); ++i) {
                std::string armaturePath = JsonFieldReader::index("armatures", i);
                file->armatures.push_back(readArmature(in, (*armatures)[i], armaturePath));
                if (in.ok() && !seen.insert(file->armatures.back().name).second)
                    in.fail(armaturePath, "armature name used twice");
            }
        }
    }
    // The single exit for every failure, whatever its depth, which is why the readers above can
    // return half-filled values once an error is recorded.
    if (!in.ok()) {
        log("armature file %s is malformed: %s", path.c_str(), in.error().c_str());
        return nullptr;
    }
    return file;
}

}  // namespace engine
