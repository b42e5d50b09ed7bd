#pragma once

#include <string>

#include "Scenes/Shared/Caption.h"
#include "Scenes/Shared/ModalLayer.h"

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
/// when answered. The tutorial kinds come in with the layout action "xinshou" and go
/// out with "xinshou 2", at whose end the released button's work is done.
class PopLayer : public ModalLayer {
public:
    // Button tags.
    static constexpr int kReturnTag = 100;
    static constexpr int kBuyTag = 101;
    static constexpr int kStartTag = 102;                           ///< GuideStart: play the guided run
    static constexpr int kSkipTag = 103;                            ///< GuideStart: skip the tutorial
    static constexpr int kRewardTag = 104;                          ///< GuideReward: take the reward card
    static constexpr int kReplayTag = 105;                          ///< GuideReward: play the guided run again
    static constexpr int kLeaveTag = 106;                           ///< GuidePause: leave for the lobby
    static constexpr int kContinueTag = 107;                        ///< GuidePause: go on with the run
    static constexpr float kStartDelay = 0.03f;                     ///< seconds from the exit's end to the guided run
    static constexpr int kRewardCardZ = 125;                        ///< the tutorial reward card on the run's HUD
    static constexpr const char* kGuideLayout = "UI/xinshou.json";  ///< the tutorial kinds' layout

    /// `a` and `b`: the shop prompt's panel and return target (ShopScene::scene); other
    /// kinds ignore them, and the tutorial kinds their text. Null when building fails.
    static PopLayer* create(const std::string& text, const int& kind, const int& a, const int& b);
    using engine::LayerColor::init;
    bool init(const std::string& text, const int& kind, const int& a, const int& b);

    /// The one handler of the dialog's buttons (and of its text plate).
    void ButtonClicked(engine::Ref* sender, engine::ui::TouchEventType type);
    /// The guided run's start: closes the dialog, sends "enter_guide" and replaces the
    /// running scene with a new run scene (the guided run while the step is 0).
    void replaceScene(float dt);

    int getKind() const { return kind; }
    const std::string& getText() const { return text; }

protected:
    PopLayer() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

    /// A tutorial kind without its layout answers so that the player goes on: the start
    /// prompt skips the tutorial, the reward prompt takes the reward, the pause prompt
    /// goes on with the run.
    void leaveWithoutLayout() override;
    /// A message or a shop prompt answers as its return button; a tutorial dialog keeps
    /// the key, so the tutorial goes on only by one of its buttons.
    void onBackKey() override;

private:
    /// The return button's work: "notification_show_gift", then the dialog closes.
    void answerReturn();
    void buildMessage();
    void buildShopPrompt();
    void addText(const char* plateName, float size, engine::Vec2 offset);

    // The tutorial kinds (PopLayerGuide.cpp).
    void buildGuide();
    /// Plays the exit action; at its end the button's work runs (a later release replaces it).
    void leaveThenDo(int buttonTag);
    void doGuideWork(int buttonTag);

    // Captions of every kind: the first button's, the second button's.
    static constexpr CaptionStyle kFirstCaption{26, {181, 60, 102, 255}};
    static constexpr CaptionStyle kSecondCaption{26, {242, 160, 16, 255}};
    static constexpr int kTextZ = 19;

    int kind = PopKind::Message;
    int a = -1;
    int b = -1;
    std::string text;
};
