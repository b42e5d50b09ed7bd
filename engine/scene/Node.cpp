/*
 * Implements the scene tree: a parent holds one reference to each child and passes transform,
 * opacity, colour and the running state down to it. Opacity and colour are pushed down when they
 * change, whereas each node caches its own transform and world transforms are multiplied up on
 * request. Children are sorted only when their order is needed. Actions, callbacks and listeners
 * live in the Director's managers under the node as target; entering resumes them, leaving pauses
 * them, and cleanup or destruction removes them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

// schedule() passes its repeat count straight on to the scheduler, so both constants must have the
// same value.
static_assert(Node::kRepeatForeverTimes == Scheduler::kRepeatForever);

namespace {

// Global so that siblings keep the order they were added in, whichever parent they came from.
unsigned nextOrderOfArrival = 0;

Scheduler& scheduler() {
    return *Director::getInstance()->getScheduler();
}
ActionManager& actionManager() {
    return *Director::getInstance()->getActionManager();
}
EventDispatcher& eventDispatcher() {
    return *Director::getInstance()->getEventDispatcher();
}

// Touches this node's entries only; onEnter() and onExit() do the walking, so pause() on a parent
// leaves its children's work going.
void pauseOwnWork(Node* node) {
    scheduler().pauseTarget(node);
    actionManager().pauseTarget(node);
    eventDispatcher().pauseListenersForTarget(node);
}

void resumeOwnWork(Node* node) {
    scheduler().resumeTarget(node);
    actionManager().resumeTarget(node);
    eventDispatcher().resumeListenersForTarget(node);
}

// Adding 127 rounds to the nearest value: 128 * 127 = 16256 gives 16383 / 255 = 64, where plain
// division would give 63. A factor of 255 leaves the other channel unchanged.
uint8_t multiplyChannel(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

bool drawsBefore(const Node* a, const Node* b, unsigned arrivalA, unsigned arrivalB) {
    return a->getLocalZOrder() != b->getLocalZOrder() ? a->getLocalZOrder() < b->getLocalZOrder() : arrivalA < arrivalB;
}

}  // namespace

Node::Node() = default;

Node* Node::create() {
    return createObject<Node>();
}

bool Node::init() {
    return true;
}

Node::~Node() {
    for (Node* child : children_) {
        // A child that someone else also holds outlives this node, so its parent pointer is
        // cleared before the reference goes.
        child->parent_ = nullptr;
        child->release();
    }
    if (userObject_) userObject_->release();
    Director* director = Director::getInstance();
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeListenersForTarget(this);
}

// --- children -----------------------------------------------------------------

bool Node::isAncestorOrSelf(const Node* node) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == node) return true;
    return false;
}

void Node::addChild(Node* child) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    addChild(child, child->localZ_);
}

void Node::addChild(Node* child, int localZ) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    if (child->parent_) {
        log("Node::addChild: child already has a parent; ignored");
        return;
    }
    // The child may be the parentless root of this node's own tree. Adding it would close a loop,
    // and each walk along parent_ would then never end.
    if (isAncestorOrSelf(child)) {
        log("Node::addChild: a node cannot be added under itself; ignored");
        return;
    }
    insertChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, int tag) {
    // Set before adding, so that an onEnter() run by the add already sees the tag. A child that
    // has a parent will be refused and keeps the tag it had.
    if (child && !child->parent_) child->setTag(tag);
    addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
    if (child && !child->parent_) child->setName(name);
    addChild(child, localZ);
}

// The reference is taken first, and the displayed opacity and colour are brought up to date before
// onEnter(), so the hook sees the node as it will be drawn.
void Node::insertChild(Node* child, int localZ) {
    child->retain();
    child->parent_ = this;
    child->localZ_ = localZ;
    child->orderOfArrival_ = ++nextOrderOfArrival;
    // Comparing with the last child is enough while the list is sorted. A child with z 0 added
    // after one with z 5 marks the list dirty; after another z 0 it does not, as its arrival
    // number is higher.
    if (!children_.empty() && !childrenDirty_) {
        const Node* last = children_.back();
        childrenDirty_ = drawsBefore(child, last, child->orderOfArrival_, last->orderOfArrival_);
    }
    children_.push_back(child);
    child->updateDisplayedOpacity(opacityForChildren());
    child->updateDisplayedColor(colorForChildren());
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child) detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Out of the list first: a hook that removes the child again finds nothing to do.
    children_.erase(it);
    letGo(child, cleanup);
}

void Node::letGo(Node* child, bool cleanup) {
    // Both hooks run while parent_ is still set, so they can reach the parent. Without cleanup the
    // node's work stays registered but paused, and goes on if the node enters again.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // Full opacity and white are the neutral factors: a node without a parent shows its own
    // opacity and colour.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B::WHITE);
    child->autorelease();  // the parent's reference: freed when the frame ends, not mid-callback
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    sortChildrenIfNeeded();  // children leave in drawing order
    std::vector<Node*> leaving;
    // children_ is empty before the first hook runs. A hook that removes a sibling finds nothing
    // to detach, and a child added by a hook lands in the fresh list and stays.
    leaving.swap(children_);
    for (Node* child : leaving) letGo(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// The arrival number is kept, so a child moved from z 0 to 1 and back returns to its old place
// among its siblings. The sort itself waits until the order is next needed.
void Node::reorderChild(Node* child, int localZ) {
    if (!child || child->parent_ != this) {
        log("Node::reorderChild: not a child of this node; ignored");
        return;
    }
    if (child->localZ_ == localZ) return;
    child->localZ_ = localZ;
    childrenDirty_ = true;
}

// Goes through the parent so that its list is marked for sorting. Without a parent the value is
// just stored, and addChild(child) uses it later.
void Node::setLocalZOrder(int z) {
    if (parent_)
        parent_->reorderChild(this, z);
    else
        localZ_ = z;
}

// Many changes in a row cost one sort. std::sort is not stable, which does not matter here because
// the arrival numbers settle equal z values.
void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty_) return;
    std::sort(children_.begin(), children_.end(),
              [](const Node* a, const Node* b) { return drawsBefore(a, b, a->orderOfArrival_, b->orderOfArrival_); });
    childrenDirty_ = false;
}

// This is the live list: adding or removing a child while looping over it invalidates the
// iterators. Loops that call hooks use childrenSnapshot() instead.
const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

// Holds a reference to each child, so a hook may change children_ or drop a child while the caller
// is still looping.
std::vector<RefPtr<Node>> Node::childrenSnapshot() const {
    sortChildrenIfNeeded();
    return {children_.begin(), children_.end()};
}

// Looks at direct children only; when several share a tag, the first in drawing order is returned.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren())
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : getChildren())
        if (child->name_ == name) return child;
    return nullptr;
}

// Null when the topmost node is not a Scene, as in a branch that has not been added yet.
Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::setUserObject(Ref* object) {
    // Retain comes before release: when the same object is set again and this node holds its last
    // reference, the other order would free it.
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

// --- geometry -------------------------------------------------------------------

void Node::setPosition(const Vec2& p) {
    position_ = p;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScaleX(float s) {
    scaleX_ = s;
    markTransformDirty();
}

void Node::setScaleY(float s) {
    scaleY_ = s;
    markTransformDirty();
}

void Node::setRotation(float degreesClockwise) {
    rotation_ = degreesClockwise;
    markTransformDirty();
}

void Node::setFlippedX(bool flipped) {
    flipX_ = flipped;
    markTransformDirty();
}

void Node::setFlippedY(bool flipped) {
    flipY_ = flipped;
    markTransformDirty();
}

// The position is where the anchor lands: with position (200, 100) and the anchor at (50, 25) in
// points, node point (50, 25) maps to (200, 100) at any rotation or scale. The product is cached
// until a setter marks it dirty.
const Affine& Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    // parent <- translate(position) * rotate * scale * translate(-anchor) * mirror <- node
    const double radians = rotation_ * std::numbers::pi / 180.0;
    const auto cosR = static_cast<float>(std::cos(radians));
    const auto sinR = static_cast<float>(std::sin(radians));
    // Clockwise with y up: (1,0) turns towards (0,-1).
    const Affine rotateScale{cosR * scaleX_, -sinR * scaleX_, sinR * scaleY_, cosR * scaleY_, position_.x, position_.y};
    const Vec2 anchorInPoints = getAnchorPointInPoints();
    const Affine toAnchor{1, 0, 0, 1, -anchorInPoints.x, -anchorInPoints.y};
    // Mirrors within the content box, so the node stays in place whatever its anchor: with width
    // 100, x = 30 goes to 100 - 30 = 70. Children are mirrored too, since they are drawn through
    // this transform.
    const Affine mirror{flipX_ ? -1.0f : 1.0f,           0, 0, flipY_ ? -1.0f : 1.0f, flipX_ ? contentSize_.width : 0,
                        flipY_ ? contentSize_.height : 0};
    transform_ = rotateScale * toAnchor * mirror;
    transformDirty_ = false;
    return transform_;
}

Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    // Each ancestor multiplies from the left, so a point passes through the nearest parent first
    // and the root last. Only the per-node factors are cached; the product is computed on each
    // call.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Affine Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// Given in the parent's coordinates and taken from the content size alone; children that reach
// beyond it do not count.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- appearance -----------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    updateDisplayedOpacity(parent_ ? parent_->opacityForChildren() : 255);
}

// An opacity of 128 under a parent showing 128 displays (16384 + 127) / 255 = 64. The product is
// what gets handed on, so the effect builds up level by level; where cascading is off the walk
// stops.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = multiplyChannel(opacity_, parentOpacity);
    if (!cascadeOpacity_) return;
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool on) {
    if (cascadeOpacity_ == on) return;
    cascadeOpacity_ = on;
    // Switching either way changes what the children are multiplied by, so their displayed values
    // are redone at once.
    for (Node* child : children_) child->updateDisplayedOpacity(opacityForChildren());
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    updateDisplayedColor(parent_ ? parent_->colorForChildren() : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = {multiplyChannel(color_.r, parentColor.r), multiplyChannel(color_.g, parentColor.g),
                       multiplyChannel(color_.b, parentColor.b)};
    if (!cascadeColor_) return;
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool on) {
    if (cascadeColor_ == on) return;
    cascadeColor_ = on;
    for (Node* child : children_) child->updateDisplayedColor(colorForChildren());
}

// --- life in the running scene ----------------------------------------------------

void Node::onEnter() {
    // Set before the children are walked, so a child added by a hook enters through insertChild()
    // and work started by a hook is not held back.
    running_ = true;
    if (!paused_) resumeOwnWork(this);
    // A hook may add or remove siblings: skip whoever left, and whoever already entered by being added.
    for (const RefPtr<Node>& child : childrenSnapshot())
        if (child->parent_ == this && !child->running_) child->onEnter();
}

// Children leave before their parent, the reverse of entering. paused_ is not touched, so a node
// paused by hand is still paused when it enters again.
void Node::onExit() {
    for (const RefPtr<Node>& child : childrenSnapshot())
        if (child->parent_ == this && child->running_) child->onExit();
    running_ = false;
    pauseOwnWork(this);
}

// Drops the work of the whole subtree for good, whether or not it is running; entering again does
// not bring it back.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    eventDispatcher().removeListenersForTarget(this);
    for (const RefPtr<Node>& child : childrenSnapshot()) child->cleanup();
}

void Node::pause() {
    paused_ = true;
    pauseOwnWork(this);
}

void Node::resume() {
    paused_ = false;
    // Outside the running scene only the flag changes, and onEnter() does the resuming later.
    if (running_) resumeOwnWork(this);
}

// --- actions ---------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: null action ignored");
        return nullptr;
    }
    // The action is registered at once but starts paused when the node is outside the running
    // scene or paused; onEnter() or resume() then sets it going.
    actionManager().addAction(action, this, !running_ || paused_);
    return action;
}

void Node::stopAllActions() {
    actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (action) actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return actionManager().getNumberOfRunningActionsInTarget(this);
}

// --- scheduling ------------------------------------------------------------------

void Node::scheduleUpdate(int priority) {
    // The callback holds a bare this and no reference, so it must not outlive the node; the
    // destructor unschedules it.
    scheduler().scheduleUpdate(
        this, [this](float dt) { update(dt); }, priority, !running_ || paused_);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key, float interval, unsigned repeat,
                    float delay) {
    scheduler().schedule(callback, this, interval, repeat, delay, !running_ || paused_, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // A repeat of 0 means no runs beyond the first, so the callback fires once after the delay.
    schedule(callback, key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}

// --- drawing ---------------------------------------------------------------------

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    // An invisible node hides its whole subtree, though its actions and callbacks keep running.
    if (!visible_) return;
    const Affine nodeToWorld = parentToWorld * getNodeToParentTransform();
    sortChildrenIfNeeded();
    // One index serves both loops: with children at z -2, -1, 0 and 3, the first two are drawn
    // behind this node, the loop stops at i = 2, and the others are drawn over it. This depends on
    // the sort above.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->visit(renderer, nodeToWorld);
    draw(renderer, nodeToWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, nodeToWorld);
}

// A plain node paints nothing and serves to group and move its children.
void Node::draw(Renderer&, const Affine&) {}

}  // namespace engine
