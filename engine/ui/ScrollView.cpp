/*
 * Moves an inner panel along one axis behind a clipping box. The scroll state is simply the inner
 * panel's position, kept between minOffset and 0 except during a bouncing drag and the spring
 * back. Touches arrive as beginDrag, dragTo and endDrag; endDrag may start a timed return that
 * update carries out. Child calls are forwarded to the inner panel, so internal nodes must be
 * added through Node::addChild.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

Size atLeast(const Size& s, const Size& minimum) {
    return {std::max(s.width, minimum.width), std::max(s.height, minimum.height)};
}

}  // namespace

ScrollView* ScrollView::create() {
    return createObject<ScrollView>();
}

Widget* ScrollView::createCloneInstance() const {
    return ScrollView::create();
}

bool ScrollView::init() {
    if (!Panel::init()) return false;
    inner_ = Panel::create();
    inner_->setAnchorPoint({0, 0});
    Node::addChild(inner_, 0);  // above the view itself, so its widgets hear touches first
    setClippingEnabled(true);
    return true;
}

void ScrollView::copySpecialProperties(const Widget* original) {
    Panel::copySpecialProperties(original);
    auto* o = static_cast<const ScrollView*>(original);
    direction_ = o->direction_;
    bounce_ = o->bounce_;
    // The base clone loop skips a scroll view's direct children, so the content widgets are cloned
    // here from one inner panel to the other.
    for (Node* child : o->inner_->getChildren())
        if (auto* w = dynamic_cast<Widget*>(child)) inner_->addChild(w->clone(), child->getLocalZOrder());
    setInnerContainerSize(o->getInnerContainerSize());
    // Comes last, since setting the inner size clamps the position.
    inner_->setPosition(o->inner_->getPosition());
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    clampOffset();
}

void ScrollView::setInnerContainerSize(const Size& size) {
    // A 300 by 200 view asked for 100 by 500 gets 300 by 500.
    inner_->setContentSize(atLeast(size, getContentSize()));
    clampOffset();
    onInnerSizeChanged();
}

const Size& ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

void ScrollView::setContentSize(const Size& size) {
    Panel::setContentSize(size);
    // Passing the current inner size back in widens it if the view grew; a shrinking view leaves
    // it as it is. The check covers a size set before init has made inner_.
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

// Never above 0, which keeps the bounds valid for std::clamp. A view 200 high with content 500
// high gives -300; content shorter than the view gives 0, so it cannot scroll.
float ScrollView::minOffset() const {
    const Size& view = getContentSize();
    const Size& content = inner_->getContentSize();
    return direction_ == Direction::Vertical ? std::min(0.0f, view.height - content.height)
                                             : std::min(0.0f, view.width - content.width);
}

float ScrollView::offset() const {
    return axis(inner_->getPosition());
}

// The other axis is reset to 0, so changing direction leaves no sideways shift behind.
void ScrollView::setOffset(float value) {
    if (direction_ == Direction::Vertical)
        inner_->setPosition(0, value);
    else
        inner_->setPosition(value, 0);
}

void ScrollView::clampOffset() {
    if (!inner_) return;
    setOffset(std::clamp(offset(), minOffset(), maxOffset()));
}

void ScrollView::jumpToPercentVertical(float percent) {
    if (direction_ != Direction::Vertical) return;
    bounceTime_ = -1;
    // With y pointing up, the top of the content shows at the lowest offset. For a minOffset of
    // -300, 0 percent gives -300, 25 gives -225 and 100 gives 0.
    setOffset(minOffset() * (1 - std::clamp(percent, 0.0f, 100.0f) / 100));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    if (direction_ != Direction::Horizontal) return;
    bounceTime_ = -1;
    setOffset(minOffset() * std::clamp(percent, 0.0f, 100.0f) / 100);
}

void ScrollView::addChild(Node* child) {
    inner_->addChild(child);
}
void ScrollView::addChild(Node* child, int localZ) {
    inner_->addChild(child, localZ);
}
void ScrollView::addChild(Node* child, int localZ, int tag) {
    inner_->addChild(child, localZ, tag);
}
void ScrollView::addChild(Node* child, int localZ, const std::string& name) {
    inner_->addChild(child, localZ, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == inner_)
        inner_->removeChild(child, cleanup);
    else
        Panel::removeChild(child, cleanup);
}

// Empties the inner panel only; the panel itself and the background sprite stay.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    inner_->removeAllChildrenWithCleanup(cleanup);
}

bool ScrollView::beginDrag(const Vec2& worldPoint) {
    if (dragging_) return false;
    dragging_ = true;
    scrolling_ = false;
    // Stops a spring back in progress, so the finger catches the content where it is.
    bounceTime_ = -1;
    dragStart_ = worldPoint;
    offsetAtDragStart_ = offset();
    return true;
}

bool ScrollView::dragTo(const Vec2& worldPoint) {
    if (!dragging_) return false;
    // Both points are converted to node space, so the distance is right for a scaled or turned
    // view.
    float moved = axis(convertToNodeSpace(worldPoint)) - axis(convertToNodeSpace(dragStart_));
    // Exactly 10 points is not yet a scroll. Once scrolling, the drag stays so even if the finger
    // returns to its start.
    if (!scrolling_ && std::fabs(moved) <= kScrollStartDistance) return false;
    scrolling_ = true;
    float wanted = offsetAtDragStart_ + moved;
    float low = minOffset(), high = maxOffset();
    if (!bounce_) {
        wanted = std::clamp(wanted, low, high);
    } else {
        // Past an end the content follows the finger at half speed, at most one view length.
        float reach = axis(Vec2(getContentSize().width, getContentSize().height));
        // With a view length of 200, a finger 60 past the end shows 30 of overshoot, and 400 or
        // more shows 200.
        if (wanted > high) wanted = high + std::min((wanted - high) / 2, reach);
        if (wanted < low) wanted = low - std::min((low - wanted) / 2, reach);
    }
    setOffset(wanted);
    return true;
}

void ScrollView::endDrag() {
    if (!dragging_) return;
    dragging_ = false;
    scrolling_ = false;
    float now = offset();
    float target = std::clamp(now, minOffset(), maxOffset());
    if (target == now) return;
    // Outside a running scene no updates would move the content, so it goes to the end at once.
    if (!isRunning()) {
        setOffset(target);
        return;
    }
    bounceFrom_ = now;
    bounceTo_ = target;
    bounceTime_ = 0;
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    // A new drag or a jump marks the spring back as ended with -1; the next tick then stops the
    // updates.
    if (bounceTime_ < 0) {
        unscheduleUpdate();
        return;
    }
    bounceTime_ += dt;
    float t = std::min(1.0f, bounceTime_ / kBounceBackSeconds);
    // From 30 to 0, after 0.05 of the 0.2 seconds, t is 0.25 and the offset 22.5.
    setOffset(bounceFrom_ + (bounceTo_ - bounceFrom_) * t);
    if (t >= 1) {
        bounceTime_ = -1;
        unscheduleUpdate();
    }
}

}  // namespace engine::ui
