#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

/// The shared modal dialog: a dimmed screen that swallows every touch while shown.
/// The caller adds it to a scene; the dialog removes itself when answered.
class PopLayer : public engine::LayerColor {
public:
    enum PopKind {
        kMessage = -1,     ///< the text and a confirm button that closes it
        kGuideReward = 201,  ///< end of the guided run: take the tutorial reward or play the run again
        kGuidePause = 202,   ///< the guided run paused: go on or leave the tutorial
    };
    static constexpr int kRewardButtonTag = 104;
    static constexpr int kReplayButtonTag = 105;
    static constexpr const char* kGuidePauseLayout = "UI/xinshou.json";
    static constexpr const char* kGuidePauseIntro = "xinshou";

    /// `a` and `b` are the kind's two numbers (-1 when unused). Null when building fails.
    static PopLayer* create(const std::string& text, const int& kind, const int& a, const int& b);
    using engine::LayerColor::init;
    bool init(const std::string& text, const int& kind, const int& a, const int& b);

    int getKind() const { return kind; }
    /// The guided-run pause prompt's buttons (null for other kinds).
    engine::ui::Widget* getContinueButton() const { return continueButton; }
    engine::ui::Widget* getLeaveButton() const { return leaveButton; }

    /// Handlers of the guided-run pause prompt's buttons.
    void continueClicked(engine::Ref* sender, engine::ui::TouchEventType type);
    void leaveClicked(engine::Ref* sender, engine::ui::TouchEventType type);
    /// Handler of the reward prompt's two buttons (tags 104 and 105), on release.
    void rewardChoice(int buttonTag);

protected:
    PopLayer() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

private:
    bool buildMessage(const std::string& text);
    bool buildGuidePause();
    bool buildGuideReward();
    void swallowTouches();

    int kind = kMessage;
    engine::ui::Widget* continueButton = nullptr;
    engine::ui::Widget* leaveButton = nullptr;
};
