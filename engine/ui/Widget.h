#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class TouchListenerOneByOne;
}  // namespace engine

namespace engine::ui {

class ScrollView;

/// What happened to the touch a widget holds; the numbers are part of the contract.
enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

/// Base of every widget: a node that can take touches, has a bright (normal)
/// or dim look, a pressed (highlighted) look while held, and can be copied.
///
/// Touch rules: a touch is claimed only when it starts inside the widget's
/// content box, the widget takes touches and is enabled, it and every ancestor
/// are visible, and no clipping ancestor hides the point. The claimed touch is
/// the widget's alone (it does not reach listeners behind). Moves follow; the
/// release reports Ended when it is inside the widget and Cancelled otherwise.
/// Switching touches off during a touch drops the rest of that touch.
/// Widgets take part in the engine's touch order: each touch-enabled widget has
/// a one-by-one listener at its scene-graph priority.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    static Widget* create();
    Widget();  ///< use create(); public for createObject
    bool init() override;
    ~Widget() override;

    /// A deep copy of this widget and its widget children (autoreleased), without callbacks.
    Widget* clone() const;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// A disabled widget takes no touches and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// False shows the dim (disabled) look without changing whether touches work.
    virtual void setBright(bool bright);
    bool isBright() const { return bright_; }
    /// The pressed look; set while a claimed touch is inside the widget.
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }

    /// Called on began, moved, ended and cancelled of a claimed touch.
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    /// Called when a claimed touch is released inside the widget (after the Ended touch event).
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    /// Whether the world point lies in the content box (edges count).
    bool hitTest(const Vec2& worldPoint) const;
    /// Whether the widget would claim a touch starting at this world point now.
    bool canClaimTouchAt(const Vec2& worldPoint) const;

    /// Clipping widgets hide the parts of their children outside their box (and their touches).
    bool isClippingEnabled() const { return clipping_; }
    virtual void setClippingEnabled(bool clipping) { clipping_ = clipping; }

    void onEnter() override;
    void onExit() override;

    // The touch a widget holds, driven by its listener (public for the scroll views).
    bool handleTouchBegan(const Vec2& worldPoint);
    void handleTouchMoved(const Vec2& worldPoint);
    void handleTouchEnded(const Vec2& worldPoint);
    void handleTouchCancelled();
    /// Set by the layout reader on the roots it loads (their actions must forget them when they die).
    void markAsLayoutRoot() { layoutRoot_ = true; }

    /// A scroll view above took over the held touch: it is cancelled here.
    void loseTouchToScrollView();

    /// Where the held touch started and where it is now (world points).
    const Vec2& getTouchBeganPosition() const { return touchBegan_; }
    const Vec2& getTouchMovePosition() const { return touchNow_; }

protected:
    /// A fresh, initialised widget of the same class (autoreleased).
    virtual Widget* createCloneInstance() const;
    /// Copies what the subclass adds; called on the copy with the original.
    virtual void copySpecialProperties(const Widget* original) {}
    /// The look changed (bright, enabled or highlighted).
    virtual void onLookChanged() {}
    /// Internal drawing nodes are added with this z, below every user child.
    static constexpr int kRendererZ = -100000;
    /// Children a copy must not take over (internal drawing nodes) answer false.
    virtual bool isCloneableChild(const Node* child) const;
    /// The showing look: disabled when not enabled or not bright, pressed when highlighted.
    bool showsDisabledLook() const { return !enabled_ || !bright_; }

private:
    void copyProperties(const Widget* original);
    void updateListener();
    void dropListener();
    void sendTouchEvent(TouchEventType type);
    /// Ends the held touch (and a drag it started) without telling the callbacks.
    void handleTouchCancelledSilently();
    void finishTouch();
    ScrollView* findScrollViewAbove() const;

    bool layoutRoot_ = false;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool clipping_ = false;
    bool holdingTouch_ = false;
    bool touchTakenByScrollView_ = false;
    Vec2 touchBegan_, touchNow_;
    ScrollView* touchScrollView_ = nullptr;  // retained while the touch lasts
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    TouchListenerOneByOne* listener_ = nullptr;  // retained
};

}  // namespace engine::ui
