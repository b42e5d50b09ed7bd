#pragma once

// Node and Director rely on the three target-lifecycle calls; the host and the
// tests feed input through the dispatch entry points.

#include "engine/base/Types.h"
#include "engine/input/KeyCode.h"

namespace engine {

class EventListener;
class Node;

/// Hands touches and keys to listeners, in this order:
///   1. fixed priorities below 0, lowest first;
///   2. scene-graph listeners, the node drawn last (topmost) first;
///   3. fixed priorities above 0, lowest first.
/// One-by-one touch listeners are asked in that order, then all-at-once listeners
/// in the same order; keys go to key listeners in that order until one that
/// swallows keys has heard them. Ties keep the order of adding. A scene-graph listener hears
/// nothing while its node is outside the running scene or paused.
///
/// The listeners that take part in a touch are fixed when it starts: one added
/// later does not hear it, one removed (or disabled, or paused) is skipped from then on.
/// A listener's node is retained while its handler runs, so the handler may remove it.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Listeners bound to `target` stop/start receiving events (node leaves/enters the running scene, pause()).
    void pauseListenersForTarget(Node* target);
    void resumeListenersForTarget(Node* target);
    /// Drops every listener bound to `target` (node cleanup / destruction).
    void removeListenersForTarget(Node* target);

    /// Binds the listener to the node's place in drawing order. False (logged) when
    /// the listener is null or already registered, or the node is null.
    bool addListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// False (logged) for priority 0, which belongs to the scene graph, or as above.
    bool addListenerWithFixedPriority(EventListener* listener, int priority);
    void removeListener(EventListener* listener);
    /// Drops every listener (the director's reset); touches in progress are forgotten.
    void removeAllListeners();

    // Input from the host (and tests). Touch ids are the host's; points are design points.
    void touchBegan(int id, const Vec2& point);
    void touchMoved(int id, const Vec2& point);
    void touchEnded(int id, const Vec2& point);
    void touchCancelled(int id, const Vec2& point);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
