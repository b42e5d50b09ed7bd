#pragma once

#include <string>
#include <vector>

#include "Scenes/Shared/ModalLayer.h"
#include "engine/ui/Widget.h"

namespace engine {
class DrawNode;
class Label;
}  // namespace engine

/// The tutorial overlay's behaviours (its creators pass them as plain ints).
struct GuideKind {
    enum : int {
        MenuHole = 0,        ///< a menu button under a hole: a tap in it moves the step on and reaches the button
        RunTap = 1,          ///< the run's right button above the dim: tapping it jumps and ends the hint
        RunHold = 2,         ///< the run's left button above the dim: pressing it slides and ends the hint
        MenuRect = 3,        ///< the team screen's back button: MenuHole mirrored, with a rectangular hole
        RunHint = 4,         ///< the bonus bar or a run actor above the dim (variant: the hint 1..6); any touch ends it
        PanelTour = 5,       ///< one part (variant 1..3) of the daily-task tour over the pause panel
        Bubble = 6,          ///< the start-prop hint: a bubble only; a touch ends it and reaches what lies below
        MenuHoleNotify = 7,  ///< MenuHole that also posts "notification_update_guide" before the touch goes on
    };
};

/// The tutorial overlay: it dims the screen except for one place (a hole in the dim,
/// or HUD items and run actors lifted above it), shows a text bubble, usually a
/// bobbing finger and a looping guide animation, and lets through only the touches
/// its kind allows. Every touch in its first 0.5 s on screen is swallowed.
///
/// Menu screens add it to their layer at z 125; the run's HUD adds its hints to the
/// running scene. The hole and the anchor (the point bubble, finger and animation are
/// arranged around) are in scene points. A bubble or finger whose place would leave the
/// window goes to the anchor's other side, turned to face it; a bubble that still does
/// not fit is moved just inside. The overlay closes itself when its hint is answered.
class GuideTouchLayer : public ModalLayer {
public:
    static constexpr float kInputLock = 0.5f;     ///< seconds a new overlay swallows every touch
    static constexpr int kOverlayMarkZ = 19;      ///< bubble, finger and guide animation on the overlay
    static constexpr int kSceneAnimationZ = 126;  ///< the run buttons' guide animation on the running scene
    static constexpr int kSceneFingerZ = 130;     ///< their finger, above the lifted button (128)

    /// How the bubble's or the finger's picture is turned: mirrored left to right, or flipped upside down.
    enum class Flip { None, Mirrored, Flipped };

    /// `picture`, `factor1` and `factor2` are kept and not used. Null for a kind outside
    /// GuideKind (such an overlay would swallow every touch for ever).
    static GuideTouchLayer* create(const int& guideKind, const engine::Rect& hole, const engine::Vec2& anchor,
                                   const std::string& picture, const std::string& textKey, const float& factor1,
                                   const float& factor2, const int& guideVariant);
    using engine::LayerColor::init;
    virtual bool init(const int& guideKind, const engine::Rect& hole, const engine::Vec2& anchor,
                      const std::string& picture, const std::string& textKey, const float& factor1,
                      const float& factor2, const int& guideVariant);
    ~GuideTouchLayer() override;
    /// Marks that stand on the running scene join it with the overlay and leave with it.
    void onEnter() override;
    void onExit() override;

    /// Ends the input lock.
    void DelayOver(float dt);
    /// Touch handler of the HUD button lifted above a RunTap or RunHold overlay.
    void ButtonCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    /// A start-prop button was released under the start-prop hint: the run goes on, the
    /// tutorial is finished ("GUIDE_KEY" 100) and the overlay closes.
    void propCallBack();
    /// For a hole over a back or return button: the back key then taps the hole's centre,
    /// so that it leads on as the tap the hint asks for. Any other overlay keeps the key.
    void setBackKeyTapsHole(bool taps) { backKeyTapsHole = taps; }

    int getGuideKind() const { return guideKind; }
    int getGuideVariant() const { return guideVariant; }
    /// The hole as given; `getHoleRect` is where a touch meets the kind's hole rule.
    const engine::Rect& getTouchArea() const { return touchArea; }
    const engine::Rect& getHoleRect() const { return holeRect; }
    const engine::Vec2& getAnchor() const { return anchor; }
    const std::string& getPicture() const { return picture; }
    const std::string& getTextKey() const { return textKey; }
    /// RunHint: the hint shown (1..6); PanelTour: its guide index (16..18); else 16.
    int getGuideSubStep() const { return guideSubStep; }
    bool isInputLocked() const { return inputLocked; }
    /// Null when the kind shows none.
    engine::Node* getBubble() const { return bubble; }
    engine::Label* getBubbleText() const { return bubbleText; }
    engine::Node* getFinger() const { return fingerSprite; }
    engine::Node* getGuideAnimation() const { return guideArmature; }

protected:
    GuideTouchLayer() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

    /// The kind's touch rule: true swallows the touch, false lets it go on below.
    bool claimsTouch(engine::Touch* touch) override;
    void onBackKey() override;

private:
    /// A bubble's place: its centre at anchor + offset, its text at the bubble's centre + textOffset.
    struct BubblePlace {
        engine::Vec2 offset;
        engine::Vec2 textOffset;
        Flip flip = Flip::None;
        float textSize = 20;  ///< points
        bool wraps = true;    ///< false: one line however long
    };

    // Common pieces (GuideTouchLayer.cpp).
    void addDim(bool withHole);
    void cutRectangle(const engine::Rect& rect);
    void cutCircle(const engine::Vec2& centre, float radius);
    void addBubble(const BubblePlace& place);
    /// Which axes a place was turned round the anchor on.
    struct Turn {
        bool x = false;
        bool y = false;
    };
    /// Where a node of `size` goes: at anchor + offset when that lies in the window, else on
    /// the anchor's far side along each axis that leaves it (when it fits there); with
    /// `keepInside`, then moved just inside the window.
    engine::Vec2 fitInWindow(const engine::Vec2& offset, const engine::Size& size, bool keepInside, Turn& turn) const;
    /// A null `parent`: the mark stands on the running scene while the overlay is shown.
    void addFinger(const engine::Vec2& offset, bool mirrored, engine::Node* parent, int z);
    void addAnimation(const engine::Vec2& offset, engine::Node* parent, int z);
    void placeMark(engine::Node* mark, const engine::Vec2& offset, engine::Node* parent, int z);
    void takeMarksOffScene();
    bool inHole(engine::Touch* touch) const;

    // Menu kinds (GuideTouchLayerMenu.cpp).
    void buildMenuHole();
    void buildMenuRect();
    bool menuTouch(engine::Touch* touch);

    // Run kinds (GuideTouchLayerRun.cpp).
    void buildRunButton();
    void buildRunHint();
    void liftRunHintTarget();
    void buildPanelTour();
    void buildBubbleHint();
    bool runTouch(engine::Touch* touch);
    void endRunHint();
    void endTourPart();
    void endBubble();
    void endHoldHint();

    int guideKind = 0;
    int guideVariant = 0;
    int shownStep = 0;  ///< the tutorial's step when the overlay was made: the step its hole moves on
    engine::Rect touchArea;
    engine::Rect holeRect;
    engine::Vec2 anchor;
    std::string picture;
    std::string textKey;
    int guideSubStep = 16;
    bool inputLocked = true;
    bool backKeyTapsHole = false;
    bool closed = false;  ///< answered: a lifted button's later events do nothing

    engine::DrawNode* holeStencil = nullptr;  ///< the hole's shapes (kept by the clipping node)
    engine::Node* bubble = nullptr;           ///< child of the overlay
    engine::Label* bubbleText = nullptr;
    engine::Node* fingerSprite = nullptr;  ///< on the overlay or on the running scene
    engine::Node* guideArmature = nullptr;
    std::vector<std::pair<engine::RefPtr<engine::Node>, int>> sceneMarks;  ///< marks for the running scene, with z

    // What a run hint lifted, to hand back when it ends.
    int liftedItem = 0;   ///< HUD item (GameUILayer::changeImageLayer), 0 none
    int liftedWhich = 0;  ///< course nodes (GameLayer::changePropLayer), 0 none
    bool setRaiseRole = false;
    bool setRaisePet = false;
    bool setRaiseProp = false;
};
