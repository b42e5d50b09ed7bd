#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// Base of the touch and key listeners. The dispatcher retains a registered
/// listener until it is removed; one listener can be registered once.
class EventListener : public Ref {
public:
    enum class Kind { TouchOneByOne, TouchAllAtOnce, Key };

    Kind getKind() const { return kind_; }
    /// A disabled listener stays registered but hears nothing (also not the rest of a touch it holds).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isRegistered() const { return registered_; }
    /// The node of a scene-graph listener, null for a fixed priority.
    Node* getSceneGraphNode() const { return node_; }
    /// 0 for scene-graph listeners.
    int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Kind kind) : kind_(kind) {}

private:
    friend class EventDispatcher;

    Kind kind_;
    bool enabled_ = true;
    bool registered_ = false;
    /// Set by pause/resumeListenersForTarget (the node left the scene or was paused).
    bool pausedWithTarget_ = false;
    Node* node_ = nullptr;  // not retained: the node removes its listeners when it goes
    int fixedPriority_ = 0;
    uint64_t orderOfAdding_ = 0;
};

}  // namespace engine
