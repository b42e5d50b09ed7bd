#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class Renderer;
class Scene;

/// Base of everything in the scene graph.
///
/// Children are ordered by local z, then by the order they were added. Children
/// with a negative z draw before the node itself, the others after it.
/// A plain node anchors at (0,0); the anchor may be any value, also outside 0..1.
/// Rotation is in degrees, clockwise. Opacity and colour reach the children only
/// when the node enables cascading.
///
/// Lifetime: a parent retains its children. A removed child's reference goes to
/// the autorelease pool, so a node removed during a frame (also from inside its
/// own callbacks, or its parent) lives until the frame ends.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- children -------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZ);
    virtual void addChild(Node* child, int localZ, int tag);
    virtual void addChild(Node* child, int localZ, const std::string& name);
    /// `cleanup` stops the child's actions, scheduled work and listeners (recursively).
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZ);

    /// First direct child with this tag / name, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    /// Children in drawing order (z, then order of adding).
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    /// The scene this node is under, or null.
    Scene* getScene() const;

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    /// Arbitrary object kept alive by the node (retained) until replaced or the node dies.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_; }

    // --- geometry -------------------------------------------------------------
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    void setScale(float s) {
        setScaleX(s);
        setScaleY(s);
    }
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    /// The x scale (both are equal unless set apart).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degreesClockwise);
    float getRotation() const { return rotation_; }
    /// Mirrors the node's content (and its children) about the centre of its content box.
    virtual void setFlippedX(bool flipped);
    virtual void setFlippedY(bool flipped);
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    /// Node space -> parent space.
    const Affine& getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Affine getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// The content box (0,0,w,h) in parent space.
    Rect getBoundingBox() const;

    // --- appearance -----------------------------------------------------------
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    /// Own opacity times the cascading ancestors' (0..255).
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- life in the running scene ---------------------------------------------
    /// Called on the whole subtree when it joins the running scene (parent first).
    virtual void onEnter();
    /// Called on the whole subtree when it leaves the running scene (children first).
    virtual void onExit();
    bool isRunning() const { return running_; }
    /// Stops actions, scheduled work and listeners of this node and its subtree.
    virtual void cleanup();

    // --- actions --------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduling -----------------------------------------------------------
    /// Calls `update(dt)` every frame (before keyed callbacks; lower priority first).
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt);
    /// Keyed callback: first after `delay` s (after `interval` s when `delay` is 0),
    /// then every `interval` s (0 = every frame), `repeat` extra times
    /// (kRepeatForeverTimes for ever). Re-scheduling a key only changes its timing.
    void schedule(const std::function<void(float)>& callback, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForeverTimes, float delay = 0);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    static constexpr unsigned kRepeatForeverTimes = 0xffffffffu;

    /// Freezes this node's own actions, scheduled work and touch listeners (not its children's).
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }

    // --- drawing --------------------------------------------------------------
    /// Draws the subtree; `parentToWorld` maps parent space to design-space world coordinates.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    /// Draws this node's own content; `nodeToWorld` maps node space to the world.
    virtual void draw(Renderer& renderer, const Affine& nodeToWorld);

    /// Recomputes displayed opacity/colour of this node and its cascading subtree
    /// (the argument is the parent's displayed value, or 255/white when it does not cascade).
    void updateDisplayedOpacity(uint8_t parentOpacity);
    void updateDisplayedColor(const Color3B& parentColor);

protected:
    Node();
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    void sortChildrenIfNeeded() const;
    void markTransformDirty() { transformDirty_ = true; }

private:
    void insertChild(Node* child, int localZ);
    void detachChild(Node* child, bool cleanup);
    /// Exit hooks, clean-up and release of a child already out of `children_`
    /// (its parent pointer stays set until the hooks have run).
    void letGo(Node* child, bool cleanup);
    bool isAncestorOrSelf(const Node* node) const;
    uint8_t opacityForChildren() const { return cascadeOpacity_ ? displayedOpacity_ : 255; }
    Color3B colorForChildren() const { return cascadeColor_ ? displayedColor_ : Color3B::WHITE; }
    /// Children kept alive while hooks that may change the tree run over them.
    std::vector<RefPtr<Node>> childrenSnapshot() const;

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenDirty_ = false;
    int localZ_ = 0;
    unsigned orderOfArrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    Ref* userObject_ = nullptr;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool flipX_ = false, flipY_ = false;
    mutable Affine transform_;
    mutable bool transformDirty_ = true;

    bool visible_ = true;
    uint8_t opacity_ = 255, displayedOpacity_ = 255;
    Color3B color_, displayedColor_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;

    bool running_ = false;
    bool paused_ = false;
};

}  // namespace engine
