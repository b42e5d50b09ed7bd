#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Movement events, delivered with the movement's name.
enum class MovementEventType {
    Start,         ///< a movement began (delivered on the first update after `play`)
    Complete,      ///< a non-looping movement reached its last frame
    LoopComplete,  ///< a looping movement finished one pass and starts again
};

/// A skeletal animation node made from an armature in the ArmatureDataCache.
///
/// The node's content size is the armature's declared size; it anchors at
/// (0.5, 0.5). Bones are drawn as sprites centred on their animated position,
/// in the order of their z. Time runs in animation frames: one frame takes the
/// frame interval (seconds) divided by the speed scale. The node advances in
/// its per-frame update while it is in the running scene and not paused.
class Armature : public Node {
public:
    using MovementCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& movement)>;
    static constexpr float kDefaultFrameInterval = 1.0f / 60;  ///< seconds per animation frame

    /// Null (with a log line) when no loaded file defines the armature.
    static Armature* create(const std::string& name);
    /// The armature of that name from the loaded file `path` only; null (logged)
    /// when that file is not loaded or lacks it.
    static Armature* create(const std::string& name, const std::string& path);
    bool init(const std::string& name);
    bool init(const std::string& name, const std::string& path);

    /// Starts a movement from its first frame. `blendFrames` and `loop` of -1 take
    /// the movement's own values; `loop` 0 plays once, above 0 loops. False (logged)
    /// for an unknown movement, which leaves the current one playing.
    bool play(const std::string& movement, int blendFrames = -1, int loop = -1);
    /// Stops advancing; the pose stays.
    void stop();
    void pause() override;
    void resume() override;

    /// Below 0 counts as 0; an infinite or NaN scale is ignored.
    void setSpeedScale(float scale);
    float getSpeedScale() const { return speedScale_; }
    /// Seconds per animation frame; values of 0 or below are ignored.
    void setFrameInterval(float seconds);
    float getFrameInterval() const { return frameInterval_; }

    /// The one receiver of movement events. It may remove this armature (or its
    /// parent) or play another movement: the node stays alive until it returns.
    void setMovementEventCallback(MovementCallback callback) { callback_ = std::move(callback); }

    const std::string& getArmatureName() const { return data_->name; }
    /// "" before the first `play`.
    const std::string& getCurrentMovementName() const;
    bool isPlaying() const { return movement_ && !stopped_ && !complete_; }
    bool isLooping() const { return loop_; }
    /// The current frame (0..length) of the movement.
    float getCurrentFrame() const { return frame_; }
    const ArmatureData& getArmatureData() const { return *data_; }
    /// The bone's current pose (rest pose for an unknown bone name).
    BonePose getBonePose(const std::string& bone) const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

protected:
    Armature() = default;
    using Node::init;
    template <class T, class... Args>
    friend T* createObject(Args&&... args);

private:
    bool initWithData(const std::string& name);
    struct Bone {
        const BoneData* data = nullptr;
        std::vector<RefPtr<SpriteFrame>> frames;  // by picture index; null when the cache lacks it
        BonePose pose;
    };
    void applyPose();
    void deliver(MovementEventType type);

    std::shared_ptr<const ArmatureData> data_;
    std::vector<Bone> bones_;          // in drawing order
    std::vector<BonePose> blendFrom_;  // by bone, when blending
    const MovementData* movement_ = nullptr;
    float frame_ = 0;
    bool loop_ = false;
    bool stopped_ = false;
    bool complete_ = false;
    bool animationPaused_ = false;
    bool startPending_ = false;
    unsigned playCount_ = 0;  // changes with every play/stop, so callbacks can tell
    float blendFrames_ = 0, blendElapsed_ = 0;
    float speedScale_ = 1;
    float frameInterval_ = kDefaultFrameInterval;
    MovementCallback callback_;
};

}  // namespace engine
