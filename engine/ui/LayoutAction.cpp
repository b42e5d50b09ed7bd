/*
 * Plays keyframed changes on a widget tree. Init looks up the widget of each track once, and each
 * step turns the elapsed seconds into a frame and writes the values mixed for it to those widgets.
 * Looping wraps the time; otherwise the final frame is applied, the action is marked done and the
 * end callback runs. Stopping releases the tree, after which there is nothing left to animate.
 */
#include "engine/ui/LayoutAction.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"

namespace engine::ui {

namespace {

float mix(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

LayoutAction* LayoutAction::create(std::shared_ptr<const LayoutActionData> data, Widget* root, bool loop,
                                   std::function<void()> onEnd) {
    auto* a = new LayoutAction();
    if (!a->init(std::move(data), root, loop, std::move(onEnd))) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

bool LayoutAction::init(std::shared_ptr<const LayoutActionData> data, Widget* root, bool loop,
                        std::function<void()> onEnd) {
    if (!data || !root) return false;
    data_ = std::move(data);
    root_ = root;
    loop_ = loop;
    onEnd_ = std::move(onEnd);
    for (const LayoutTrack& track : data_->tracks) {
        Widget* w = track.widgetName.empty() ? WidgetSearch::seekWidgetByTag(root, track.widgetTag)
                                             : WidgetSearch::seekWidgetByName(root, track.widgetName);
        // A track whose widget is not in the tree is dropped and the others still play. The stored
        // track pointer stays valid because data_ shares ownership of the tracks.
        if (w) targets_.emplace_back(w, &track);
    }
    return true;
}

Action* LayoutAction::clone() const {
    return create(data_, root_.get(), loop_, onEnd_);
}

void LayoutAction::stop() {
    Action::stop();
    targets_.clear();
    root_.reset();
}

void LayoutAction::step(float dt) {
    if (done_) return;
    elapsed_ += dt;
    float frame = elapsed_ / LayoutActionData::kFrameSeconds;
    const float length = static_cast<float>(data_->length);
    if (frame >= length) {
        if (loop_) {
            // The overshoot carries into the next round: with length 60 and 1.1 s elapsed, frame
            // 66 becomes 6 and the elapsed time 0.1 s.
            frame = std::fmod(frame, length);
            elapsed_ = frame * LayoutActionData::kFrameSeconds;
        } else {
            apply(length);
            done_ = true;
            if (onEnd_) {
                // Moving the callback out first means it cannot run twice. The extra reference
                // keeps this action alive if the callback stops it and the last other owner lets
                // go.
                std::function<void()> onEnd = std::move(onEnd_);
                onEnd_ = nullptr;
                RefPtr<LayoutAction> keep(this);
                onEnd();
            }
            return;
        }
    }
    apply(frame);
}

void LayoutAction::apply(float frame) {
    for (auto& [widget, track] : targets_) {
        const auto& keys = track->keyframes;
        if (keys.empty()) continue;
        // Finds the first key past the frame. With keys at 0, 10 and 30, frame 15 gives a = 10, b
        // = 30 and t = 0.25. Before the first key or from the last one on, a and b are the same
        // key and its values hold.
        auto next = std::find_if(keys.begin(), keys.end(), [&](const LayoutKeyframe& k) { return k.frame > frame; });
        const LayoutKeyframe& a = next == keys.begin() ? *next : *(next - 1);
        const LayoutKeyframe& b = next == keys.end() ? a : *next;
        float t = (&a == &b || b.frame == a.frame) ? 0 : (frame - a.frame) / float(b.frame - a.frame);
        t = std::clamp(t, 0.0f, 1.0f);
        if (a.hasPosition) widget->setPosition(mix(a.position.x, b.position.x, t), mix(a.position.y, b.position.y, t));
        if (a.hasScale) {
            widget->setScaleX(mix(a.scaleX, b.scaleX, t));
            widget->setScaleY(mix(a.scaleY, b.scaleY, t));
        }
        if (a.hasRotation) widget->setRotation(mix(a.rotation, b.rotation, t));
        if (a.hasOpacity)
            widget->setOpacity(static_cast<uint8_t>(std::clamp(mix(a.opacity, b.opacity, t), 0.0f, 255.0f)));
        // Visibility is not mixed; it switches when the frame reaches the key.
        if (a.hasVisible) widget->setVisible(a.visible);
    }
}

}  // namespace engine::ui
