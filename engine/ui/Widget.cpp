/*
 * Gives a node touch handling, look flags and deep copying. While touches are enabled, a listener
 * feeds began, moved, ended and cancelled into the handlers, which track one touch at a time. A
 * touch that begins inside a scroll view also starts a drag there, and once that drag scrolls, the
 * widget reports Cancelled and merely passes the moves on. finishTouch clears the shared touch
 * state before the final callbacks run.
 */
#include "engine/ui/Widget.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListenerOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/ui/ActionPlayer.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

Widget::Widget() = default;

Widget::~Widget() {
    if (layoutRoot_) ActionPlayer::getInstance()->forgetRoot(this);
    // The listener's callbacks hold a plain pointer to this widget, so it must leave the
    // dispatcher before the widget is gone.
    dropListener();
    if (touchScrollView_) touchScrollView_->release();
}

Widget* Widget::create() {
    return createObject<Widget>();
}

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

Widget* Widget::createCloneInstance() const {
    return Widget::create();
}

// An override must answer true only for widgets, because clone casts the child without checking.
bool Widget::isCloneableChild(const Node* child) const {
    return dynamic_cast<const Widget*>(child) != nullptr && child->getLocalZOrder() != kRendererZ;
}

// The base properties go first, as subclasses build on them: a panel sizes its background sprite
// from the copied content size. A child whose own clone fails is left out.
Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    copy->copyProperties(this);
    copy->copySpecialProperties(this);
    for (Node* child : getChildren()) {
        if (!isCloneableChild(child)) continue;
        if (Widget* childCopy = static_cast<const Widget*>(child)->clone())
            copy->addChild(childCopy, child->getLocalZOrder());
    }
    return copy;
}

void Widget::copyProperties(const Widget* o) {
    setName(o->getName());
    setTag(o->getTag());
    setContentSize(o->getContentSize());
    setAnchorPoint(o->getAnchorPoint());
    setPosition(o->getPosition());
    setScaleX(o->getScaleX());
    setScaleY(o->getScaleY());
    setRotation(o->getRotation());
    setFlippedX(o->isFlippedX());
    setFlippedY(o->isFlippedY());
    setLocalZOrder(o->getLocalZOrder());
    setVisible(o->isVisible());
    setColor(o->getColor());
    setOpacity(o->getOpacity());
    setClippingEnabled(o->clipping_);
    setEnabled(o->enabled_);
    setBright(o->bright_);
    setTouchEnabled(o->touchEnabled_);
}

void Widget::setTouchEnabled(bool enabled) {
    // Done while the flag is still on; the touch is dropped without a Cancelled event.
    if (!enabled && holdingTouch_) handleTouchCancelledSilently();
    touchEnabled_ = enabled;
    updateListener();
}

void Widget::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    onLookChanged();
}

void Widget::setBright(bool bright) {
    if (bright_ == bright) return;
    bright_ = bright;
    onLookChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onLookChanged();
}

void Widget::onEnter() {
    Node::onEnter();
    // Registers again on entering a scene if the listener is absent or no longer registered.
    updateListener();
}

void Widget::onExit() {
    if (holdingTouch_) handleTouchCancelledSilently();
    Node::onExit();
}

void Widget::updateListener() {
    if (!touchEnabled_) {
        dropListener();
        return;
    }
    // Keeps a working listener, so repeated calls do not register twice.
    if (listener_ && listener_->isRegistered()) return;
    dropListener();
    auto* listener = TouchListenerOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t, Event*) { return handleTouchBegan(t->getLocation()); };
    listener->onTouchMoved = [this](Touch* t, Event*) { handleTouchMoved(t->getLocation()); };
    listener->onTouchEnded = [this](Touch* t, Event*) { handleTouchEnded(t->getLocation()); };
    listener->onTouchCancelled = [this](Touch*, Event*) { handleTouchCancelled(); };
    // Retained only once registered. Otherwise listener_ stays null and a later onEnter tries
    // again.
    if (Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener, this)) {
        listener->retain();
        listener_ = listener;
    }
}

void Widget::dropListener() {
    if (!listener_) return;
    if (listener_->isRegistered()) Director::getInstance()->getEventDispatcher()->removeListener(listener_);
    listener_->release();
    listener_ = nullptr;
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    Vec2 p = convertToNodeSpace(worldPoint);
    const Size& s = getContentSize();
    return Rect(0, 0, s.width, s.height).containsPoint(p);
}

bool Widget::canClaimTouchAt(const Vec2& worldPoint) const {
    if (!touchEnabled_ || !enabled_ || !hitTest(worldPoint)) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    // Starts at the parent because the widget's own box is already tested. A button scrolled out
    // of a clipping view's box cannot be pressed even though it is still visible by its flag.
    for (const Node* n = getParent(); n; n = n->getParent()) {
        const Widget* w = dynamic_cast<const Widget*>(n);
        if (w && w->clipping_ && !w->hitTest(worldPoint)) return false;
    }
    return true;
}

// A scroll view drags itself. For other widgets the nearest scroll view decides: if it takes no
// touches the result is null, and outer ones are not tried.
ScrollView* Widget::findScrollViewAbove() const {
    if (auto* self = dynamic_cast<ScrollView*>(const_cast<Widget*>(this))) return self;
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto* s = dynamic_cast<ScrollView*>(n)) return s->isTouchEnabled() ? s : nullptr;
    return nullptr;
}

bool Widget::handleTouchBegan(const Vec2& worldPoint) {
    // A second finger is refused while the first is held here or is still driving a scroll view.
    if (holdingTouch_ || touchTakenByScrollView_ || !canClaimTouchAt(worldPoint)) return false;
    // Callbacks may drop the last other reference to this widget, so it is kept alive until the
    // handler returns.
    RefPtr<Widget> keep(this);
    holdingTouch_ = true;
    touchBegan_ = touchNow_ = worldPoint;
    if (ScrollView* scroll = findScrollViewAbove()) {
        // The scroll view may be removed from the scene during the touch; the reference lasts
        // until finishTouch.
        scroll->retain();
        touchScrollView_ = scroll;
        scroll->beginDrag(worldPoint);
    }
    setHighlighted(true);
    sendTouchEvent(TouchEventType::Began);
    return true;
}

void Widget::handleTouchMoved(const Vec2& worldPoint) {
    RefPtr<Widget> keep(this);
    touchNow_ = worldPoint;
    if (touchTakenByScrollView_) {
        if (touchScrollView_) touchScrollView_->dragTo(worldPoint);
        return;
    }
    if (!holdingTouch_) return;
    // The drag is asked before Moved is sent. On a row button, 8 points along the scroll axis
    // still give Moved, while 12 give Cancelled and start the scroll. A scroll view dragging
    // itself keeps its touch and goes on sending Moved.
    if (touchScrollView_ && touchScrollView_->dragTo(worldPoint) && touchScrollView_ != this) {
        loseTouchToScrollView();
        return;
    }
    setHighlighted(hitTest(worldPoint));
    sendTouchEvent(TouchEventType::Moved);
}

void Widget::handleTouchEnded(const Vec2& worldPoint) {
    RefPtr<Widget> keep(this);
    touchNow_ = worldPoint;
    // Read before finishTouch clears it. It is false when a scroll view took the touch over, so a
    // scroll ends with neither Ended nor a click.
    bool held = holdingTouch_;
    finishTouch();
    if (!held) return;
    setHighlighted(false);
    if (hitTest(worldPoint)) {
        sendTouchEvent(TouchEventType::Ended);
        if (clickCallback_) {
            // Called through a copy, since the callback may set a new one and destroy the function
            // that is running.
            ClickCallback click = clickCallback_;
            click(this);
        }
    } else {
        sendTouchEvent(TouchEventType::Cancelled);
    }
}

void Widget::handleTouchCancelled() {
    RefPtr<Widget> keep(this);
    bool held = holdingTouch_;
    finishTouch();
    if (!held) return;
    setHighlighted(false);
    sendTouchEvent(TouchEventType::Cancelled);
}

// touchScrollView_ stays set, because the remaining moves of this finger must still reach the
// drag.
void Widget::loseTouchToScrollView() {
    holdingTouch_ = false;
    touchTakenByScrollView_ = true;
    setHighlighted(false);
    sendTouchEvent(TouchEventType::Cancelled);
}

// Used when touches are switched off or the widget leaves the scene; it clears the pressed look
// but tells no callback.
void Widget::handleTouchCancelledSilently() {
    finishTouch();
    setHighlighted(false);
}

void Widget::finishTouch() {
    holdingTouch_ = false;
    touchTakenByScrollView_ = false;
    if (ScrollView* scroll = touchScrollView_) {
        // The member is cleared first so that nothing run by endDrag finds the old touch here. The
        // release comes last, as it may destroy the scroll view.
        touchScrollView_ = nullptr;
        scroll->endDrag();
        scroll->release();
    }
}

void Widget::sendTouchEvent(TouchEventType type) {
    if (!touchCallback_) return;
    TouchCallback callback = touchCallback_;  // the callback may replace itself
    callback(this, type);
}

}  // namespace engine::ui
