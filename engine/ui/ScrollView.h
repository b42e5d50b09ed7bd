#pragma once

#include "engine/ui/Panel.h"

namespace engine::ui {

/// A clipping window onto a larger inner container that a finger drags.
///
/// Children added to the scroll view go into the inner container. A drag that
/// moves farther than kScrollStartDistance starts scrolling; a child widget
/// (say a button in a row) that held that touch gets Cancelled and the rest of
/// the touch scrolls. With bounce on, the content may be dragged past its ends
/// and springs back on release; without, it stops at the ends.
class ScrollView : public Panel {
public:
    enum class Direction { Vertical, Horizontal };
    static constexpr float kScrollStartDistance = 10;  ///< points
    static constexpr float kBounceBackSeconds = 0.2f;  ///< time to spring back to the nearest end

    static ScrollView* create();
    bool init() override;

    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    Panel* getInnerContainer() const { return inner_; }
    /// The inner container's size; never smaller than the view.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }

    /// 0 shows the top of the content, 100 its bottom (clamped to 0..100).
    void jumpToPercentVertical(float percent);
    /// 0 shows the left end of the content, 100 its right end (clamped to 0..100).
    void jumpToPercentHorizontal(float percent);
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }

    void addChild(Node* child) override;
    void addChild(Node* child, int localZ) override;
    void addChild(Node* child, int localZ, int tag) override;
    void addChild(Node* child, int localZ, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void setContentSize(const Size& size) override;
    void update(float dt) override;

    // The drag of a touch held by this view or by a widget inside it.
    /// False when another touch is already dragging.
    bool beginDrag(const Vec2& worldPoint);
    /// Follows the finger; true once the drag is scrolling.
    bool dragTo(const Vec2& worldPoint);
    void endDrag();
    bool isScrolling() const { return scrolling_; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* original) override;
    bool isCloneableChild(const Node* child) const override { return false; }
    /// Lowest and highest allowed inner container position along the scroll axis.
    float minOffset() const;
    float maxOffset() const { return 0; }
    /// Called after the inner container got a new size (list views lay their items out).
    virtual void onInnerSizeChanged() {}

private:
    float axis(const Vec2& v) const { return direction_ == Direction::Vertical ? v.y : v.x; }
    float offset() const;
    void setOffset(float value);
    void clampOffset();

    Panel* inner_ = nullptr;
    Direction direction_ = Direction::Vertical;
    bool bounce_ = false;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vec2 dragStart_;
    float offsetAtDragStart_ = 0;
    float bounceFrom_ = 0, bounceTo_ = 0, bounceTime_ = -1;
};

}  // namespace engine::ui
