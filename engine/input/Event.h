#pragma once

namespace engine {

class Node;

/// What a handler is told besides the touch or key: the node its listener is bound to.
class Event {
public:
    explicit Event(Node* currentTarget) : currentTarget_(currentTarget) {}
    /// The listener's node (scene-graph priority), or null for a fixed-priority listener.
    Node* getCurrentTarget() const { return currentTarget_; }

private:
    Node* currentTarget_;
};

}  // namespace engine
