#pragma once

#include <string>

#include "Scenes/ModalLayer.h"

/// The shared dialog's kinds (its creators pass them as plain ints).
struct PopKind {
    enum : int {
        Message = -1,       ///< the caller's text and a return button that closes it
        GuideStart = 200,   ///< the lobby's offer of the guided first run
        GuideReward = 201,  ///< end of the guided run: take the tutorial reward or play the run again
        GuidePause = 202,   ///< the guided run paused: go on or leave the tutorial
        ShopPrompt = 203,   ///< the caller's text, a buy button that opens the shop and a return button
    };
};

/// The shared modal dialog, created with a text, a kind and two numbers; the caller
/// adds it to a scene or layer at a z-order of its choosing, and it closes itself
/// when answered.
class PopLayer : public ModalLayer {
public:
    // Button tags.
    static constexpr int kReturnTag = 100;
    static constexpr int kBuyTag = 101;
    static constexpr int kRewardButtonTag = 104;
    static constexpr int kReplayButtonTag = 105;

    /// `a` and `b`: the shop prompt's panel and return target (Shopscene::scene); other
    /// kinds ignore them. Null when building fails.
    static PopLayer* create(const std::string& text, const int& kind, const int& a, const int& b);
    using engine::LayerColor::init;
    bool init(const std::string& text, const int& kind, const int& a, const int& b);

    /// The one handler of the dialog's buttons (and of its text plate).
    void ButtonClicked(engine::Ref* sender, engine::ui::TouchEventType type);

    int getKind() const { return kind; }
    const std::string& getText() const { return text; }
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
    void buildMessage();
    void buildShopPrompt();
    void buildGuidePause();
    void buildGuideReward();
    void addText(const char* plateName, float size, engine::Vec2 offset);

    int kind = PopKind::Message;
    int a = -1;
    int b = -1;
    std::string text;
    engine::ui::Widget* continueButton = nullptr;
    engine::ui::Widget* leaveButton = nullptr;
};
