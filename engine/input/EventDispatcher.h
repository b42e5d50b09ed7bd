#pragma once

// Owner: input module. Node and Director rely only on the target-lifecycle calls
// below; the listener types and dispatch entry points are declared by the module.

namespace engine {

class Node;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    /// Listeners bound to `target` stop/start receiving events (node leaves/enters the running scene, pause()).
    void pauseListenersForTarget(Node* target);
    void resumeListenersForTarget(Node* target);
    /// Drops every listener bound to `target` (node cleanup / destruction).
    void removeListenersForTarget(Node* target);

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
