#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine::ui {

class Widget;

/// One keyframe of a layout action; absent values carry over from the previous keyframe.
struct LayoutKeyframe {
    int frame = 0;
    bool hasPosition = false, hasScale = false, hasRotation = false, hasOpacity = false, hasVisible = false;
    Vec2 position;
    float scaleX = 1, scaleY = 1, rotation = 0, opacity = 255;
    bool visible = true;
};

struct LayoutTrack {
    std::string widgetName;  ///< "" when the track names its widget by tag
    int widgetTag = -1;
    std::vector<LayoutKeyframe> keyframes;
};

/// A named animation of a layout file. Frames are 1/60 s.
struct LayoutActionData {
    static constexpr float kFrameSeconds = 1.0f / 60;
    std::string name;
    int length = 1;
    bool loop = false;
    std::vector<LayoutTrack> tracks;
};

/// Plays one layout action on a loaded tree (run on the tree's root).
/// The end callback runs once when a non-looping action reaches its end; it may stop or replay anything.
class LayoutAction : public Action {
public:
    static LayoutAction* create(std::shared_ptr<const LayoutActionData> data, Widget* root, bool loop,
                                std::function<void()> onEnd);
    bool init(std::shared_ptr<const LayoutActionData> data, Widget* root, bool loop, std::function<void()> onEnd);
    Action* clone() const override;
    /// Lets go of the tree, so that a finished or stopped action kept by the player holds nothing alive.
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    const std::string& getName() const { return data_->name; }

private:
    void apply(float frame);

    std::shared_ptr<const LayoutActionData> data_;
    std::vector<std::pair<RefPtr<Widget>, const LayoutTrack*>> targets_;
    RefPtr<Widget> root_;
    bool loop_ = false;
    bool done_ = false;
    float elapsed_ = 0;
    std::function<void()> onEnd_;
};

}  // namespace engine::ui
