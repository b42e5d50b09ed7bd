/*
 * Plays skeletal movements: play() selects one and resets its clock, update() advances the clock
 * and sends events, applyPose() turns the clock into bone poses, and draw() turns each pose into a
 * textured quad. Event callbacks may call play() or stop() or drop the node, so update() holds a
 * reference to the node and compares playCount_ after each event. Bones are kept in drawing order,
 * while movement data is indexed in the order of the armature data.
 */
#include "engine/armature/Armature.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

namespace {

// A huge step (a long stall, a big speed scale) reports at most this many loops.
constexpr int kMaxLoopEventsPerUpdate = 8;

float mix(float a, float b, float t) {
    return a + (b - a) * t;
}

BonePose blend(const BonePose& from, const BonePose& to, float t) {
    // Starting from the target pose means fields not mixed below, such as the picture, switch at
    // once instead of fading.
    BonePose p = to;
    p.position = {mix(from.position.x, to.position.x, t), mix(from.position.y, to.position.y, t)};
    p.scaleX = mix(from.scaleX, to.scaleX, t);
    p.scaleY = mix(from.scaleY, to.scaleY, t);
    p.rotation = mix(from.rotation, to.rotation, t);
    p.opacity = mix(from.opacity, to.opacity, t);
    return p;
}

// Gives getCurrentMovementName() a string that outlives the call, as it returns a reference.
const std::string kNoMovement;

}  // namespace

Armature* Armature::create(const std::string& name) {
    return createObject<Armature>(name);
}

Armature* Armature::create(const std::string& name, const std::string& path) {
    return createObject<Armature>(name, path);
}

bool Armature::init(const std::string& name) {
    // data_ shares ownership of the armature data, which keeps the raw pointers in bones_ and
    // movement_ valid for the node's life.
    data_ = ArmatureDataCache::getInstance()->findArmature(name);
    if (!data_) log("armature \"%s\" is not in any loaded animation file", name.c_str());
    return data_ && initWithData(name);
}

bool Armature::init(const std::string& name, const std::string& path) {
    data_ = ArmatureDataCache::getInstance()->findArmature(name, path);
    if (!data_) log("armature \"%s\" is not in the loaded animation file %s", name.c_str(), path.c_str());
    return data_ && initWithData(name);
}

bool Armature::initWithData(const std::string& name) {
    if (!Node::init()) return false;
    setName(name);
    setContentSize(data_->contentSize);
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (const BoneData& b : data_->bones) {
        Bone bone;
        bone.data = &b;
        bone.pose = b.rest;
        for (const std::string& picture : b.pictures) {
            SpriteFrame* frame = frames->getSpriteFrameByName(picture);
            if (!frame)
                log("armature \"%s\": bone \"%s\" lacks the frame %s", name.c_str(), b.name.c_str(), picture.c_str());
            // A missing frame is still stored, as null, so that positions in frames keep matching
            // the picture numbers in the poses; draw() skips it.
            bone.frames.emplace_back(frame);
        }
        bones_.push_back(std::move(bone));
    }
    // A stable sort keeps bones of equal z in their data order.
    std::stable_sort(bones_.begin(), bones_.end(), [](const Bone& a, const Bone& b) { return a.data->z < b.data->z; });
    return true;
}

bool Armature::play(const std::string& movementName, int blendFrames, int loop) {
    const MovementData* m = data_->findMovement(movementName);
    if (!m) {
        log("armature \"%s\" has no movement \"%s\"", data_->name.c_str(), movementName.c_str());
        return false;
    }
    int blendWanted = blendFrames < 0 ? m->blendFrames : blendFrames;
    blendFrom_.clear();
    // The first play() has no earlier pose to leave, so it starts unblended. Otherwise the poses
    // now shown are saved, even if they are themselves halfway through a blend, so the picture
    // does not jump.
    if (movement_ && blendWanted > 0) {
        for (const Bone& b : bones_) blendFrom_.push_back(b.pose);
    }
    blendFrames_ = static_cast<float>(blendWanted);
    blendElapsed_ = 0;
    movement_ = m;
    loop_ = loop < 0 ? m->loop : loop > 0;
    frame_ = 0;
    stopped_ = false;
    complete_ = false;
    startPending_ = true;
    // Tells an update() that is in the middle of an event that its movement was replaced, even
    // when the same movement is played again.
    ++playCount_;
    // Posed at once, so getBonePose() and draw() are right before the next update.
    applyPose();
    return true;
}

void Armature::stop() {
    stopped_ = true;
    // A movement stopped before its first update sends no Start event.
    startPending_ = false;
    ++playCount_;
}

void Armature::pause() {
    Node::pause();
    animationPaused_ = true;
}

void Armature::resume() {
    Node::resume();
    animationPaused_ = false;
}

void Armature::setSpeedScale(float scale) {
    // Scale 0 freezes the frame without stopping the movement; isPlaying() stays true.
    if (std::isfinite(scale)) speedScale_ = std::max(scale, 0.0f);
}

void Armature::setFrameInterval(float seconds) {
    // The interval is a divisor in update(), so it must stay above 0; NaN fails the first test.
    if (seconds > 0 && std::isfinite(seconds)) frameInterval_ = seconds;
}

const std::string& Armature::getCurrentMovementName() const {
    return movement_ ? movement_->name : kNoMovement;
}

BonePose Armature::getBonePose(const std::string& bone) const {
    for (const Bone& b : bones_)
        if (b.data->name == bone) return b.pose;
    return {};
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::deliver(MovementEventType type) {
    if (!callback_) return;
    // Keeps the node alive if the callback releases the last other reference to it.
    RefPtr<Armature> keep(this);
    MovementCallback callback = callback_;  // the callback may replace itself
    std::string name = movement_->name;
    callback(this, type, name);
}

void Armature::update(float dt) {
    if (!movement_ || stopped_ || animationPaused_) return;
    RefPtr<Armature> keep(this);
    unsigned run = playCount_;
    if (startPending_) {
        // Cleared before the event, so that a play() inside the callback can set it again and get
        // its own Start on the next update.
        startPending_ = false;
        deliver(MovementEventType::Start);
        if (run != playCount_) return;
    }
    if (complete_) return;
    // In frames: a dt of 1/30 s at 1/60 s per frame and speed 2 advances 4 frames.
    float advance = dt / frameInterval_ * speedScale_;
    frame_ = std::min(frame_ + advance, std::numeric_limits<float>::max());  // a tiny interval can overflow
    if (!blendFrom_.empty()) {
        blendElapsed_ += advance;
        // An empty blendFrom_ means no blend, so applyPose() uses the movement alone from here on.
        if (blendElapsed_ >= blendFrames_) blendFrom_.clear();
    }
    const float length = static_cast<float>(movement_->length);
    if (loop_) {
        // Length 10 and frame 25 give two LoopComplete events, at frames 15 and 5, and the
        // leftover 5 frames carry into the next pass.
        for (int events = 0; frame_ >= length; ++events) {
            if (events == kMaxLoopEventsPerUpdate) {
                // Subtracting would take for ever (or never end once a length is below the float's precision).
                frame_ = std::fmod(frame_, length);
                break;
            }
            frame_ -= length;
            // Posed before the event, so the callback sees the bones at the wrapped frame.
            applyPose();
            deliver(MovementEventType::LoopComplete);
            if (run != playCount_) return;
        }
    } else if (frame_ >= length) {
        frame_ = length;
        // Set before the event, so isPlaying() is already false in the callback; a play() there
        // clears it again, and the return below leaves that new state untouched.
        complete_ = true;
        applyPose();
        deliver(MovementEventType::Complete);
        return;
    }
    applyPose();
}

void Armature::applyPose() {
    const float t = blendFrom_.empty() ? 1 : std::clamp(blendElapsed_ / blendFrames_, 0.0f, 1.0f);
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& b = bones_[i];
        // bones_ is sorted by z, so the bone's place in the data comes from its pointer.
        // blendFrom_ was filled from bones_ and is indexed by i instead.
        size_t index = static_cast<size_t>(b.data - data_->bones.data());
        BonePose target = movement_->poseAt(index, frame_, b.data->rest);
        b.pose = t < 1 ? blend(blendFrom_[i], target, t) : target;
    }
}

void Armature::draw(Renderer& renderer, const Affine& nodeToWorld) {
    const Color3B& tint = getDisplayedColor();
    const float nodeAlpha = getDisplayedOpacity() / 255.0f;
    for (const Bone& b : bones_) {
        const BonePose& p = b.pose;
        // A picture number outside the list, such as a negative one, hides the bone for this pose.
        if (p.picture < 0 || p.picture >= static_cast<int>(b.frames.size()) || !b.frames[p.picture]) continue;
        SpriteFrame* frame = b.frames[p.picture].get();
        const float w = frame->getRect().size.width, h = frame->getRect().size.height;
        const Vec2 centre = frame->getOffset();
        // Bone space: the picture centred on the bone, scaled, turned clockwise, then moved to its place.
        const float radians = -p.rotation * 3.14159265f / 180;
        const float c = std::cos(radians), s = std::sin(radians);
        // At rotation 90, c is 0 and s is -1, so the picture's x axis points down: a clockwise
        // quarter turn with y up.
        Affine bone{c * p.scaleX, s * p.scaleX, -s * p.scaleY, c * p.scaleY, p.position.x, p.position.y};
        Affine toWorld = nodeToWorld * bone;
        // Bone opacity is clamped first because converting an out-of-range float to uint8_t is
        // undefined; nodeAlpha then scales it by the node's displayed opacity.
        const Color4B color{tint.r, tint.g, tint.b,
                            static_cast<uint8_t>(std::clamp(p.opacity, 0.0f, 255.0f) * nodeAlpha)};
        Vertex v[4];
        const float corners[4][2] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
        for (int k = 0; k < 4; ++k) {
            // The frame's offset shifts the corners before the bone transform, so it scales and
            // turns with the bone.
            v[k].position = toWorld.apply({centre.x + corners[k][0], centre.y + corners[k][1]});
            v[k].color = color;
            // Texture v runs down from the rect's top edge.
            v[k].texCoord = frame->texCoordAt(corners[k][0] + w / 2, h / 2 - corners[k][1]);
        }
        // The sprites' diagonal: SDL copies an unturned bone as a rectangle instead of rasterising it.
        static const int indices[6] = {0, 1, 3, 1, 2, 3};
        renderer.drawTriangles(frame->getTexture(), v, 4, indices, 6);
    }
}

}  // namespace engine
