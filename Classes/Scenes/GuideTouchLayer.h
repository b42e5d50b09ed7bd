#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace engine {
class Touch;
}

/// The tutorial overlay of a run: it dims the screen except for a hole over its
/// touch-through area, shows a bubble text, and points at the spot with a bobbing
/// finger and a guide animation. While it is up the HUD items and world nodes it
/// speaks of sit above the dim; it puts them back and lets the run go on when its
/// hint is answered, then removes itself. Added to the running scene by the HUD.
class GuideTouchLayer : public engine::Layer {
public:
    enum GuideKind {
        kRunTap = 1,     ///< tap the lifted right button
        kRunHold = 2,    ///< press the lifted left button
        kRunHint = 4,    ///< any touch goes on; variants 1, 2, 3, 5, 6 say what is lifted
        kPanelTour = 5,  ///< one part of the daily-task tour over the pause overlay (variants 1..3)
        kBubble = 6,     ///< any touch goes on and reaches what lies below
    };
    static constexpr float kPanelTourLock = 0.5f;  ///< seconds a tour part ignores touches after it appears
    static constexpr int kMarkZ = 10000;           ///< the finger and guide animation, above lifted world nodes

    /// `factorX` and `factorY` are accepted and not used. Null for a kind that is not
    /// one of the above. The anchor and the area are in screen points.
    static GuideTouchLayer* create(const int& guideKind, const engine::Rect& touchArea, const engine::Vec2& anchor,
                                   const std::string& picture, const std::string& textKey, const float& factorX,
                                   const float& factorY, const int& guideVariant);
    using engine::Layer::init;
    bool init(const int& guideKind, const engine::Rect& touchArea, const engine::Vec2& anchor,
              const std::string& picture, const std::string& textKey, const float& factorX, const float& factorY,
              const int& guideVariant);
    ~GuideTouchLayer() override;
    /// The finger and the guide animation join the running scene with the overlay and leave with it.
    void onEnter() override;
    void onExit() override;

    /// The start-prop hint was answered by a start-prop button: the run goes on, the
    /// tutorial is finished ("GUIDE_KEY" 100) and the overlay goes.
    void propCallBack();
    /// Touch handler of the lifted run button (right for kRunTap, left for kRunHold).
    void ButtonCallBack(engine::Ref* sender, engine::ui::TouchEventType type);

    int getGuideKind() const { return guideKind; }
    int getGuideVariant() const { return guideVariant; }
    const engine::Rect& getTouchArea() const { return touchArea; }
    const engine::Vec2& getAnchor() const { return anchor; }
    const std::string& getPicture() const { return picture; }
    const std::string& getTextKey() const { return textKey; }
    /// True while a tour part still ignores touches.
    bool isInputLocked() const { return inputLocked; }
    /// Null when the kind shows none, or once taken off the scene.
    engine::Node* getFinger() const { return finger.get(); }
    engine::Node* getGuideAnimation() const { return guideAnimation.get(); }

protected:
    GuideTouchLayer() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

private:
    void buildDim();
    void buildBubble();
    void buildMarks();
    void removeMarks();
    /// What the run hint lifts and flags as it opens.
    void openRunHint();
    bool onTouchBegan(engine::Touch* touch);
    void endRunHint();
    void endTourPart();
    void endBubble();

    int guideKind = 0;
    int guideVariant = 0;
    engine::Rect touchArea;
    engine::Vec2 anchor;
    std::string picture;
    std::string textKey;
    bool inputLocked = false;
    int liftedItem = 0;   ///< HUD item this hint lifted (0 none)
    int liftedWhich = 0;  ///< course nodes this hint lifted (0 none)
    bool setRaiseRole = false;
    bool setRaisePet = false;
    bool setRaiseProp = false;
    bool closed = false;  ///< the hint was answered; later touches in flight do nothing
    engine::RefPtr<engine::Node> finger;
    engine::RefPtr<engine::Node> guideAnimation;
};
