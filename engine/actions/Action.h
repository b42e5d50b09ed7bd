#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// Something that changes a node over time. An action runs on one target at a
/// time; `clone` makes a fresh copy (autoreleased) to run elsewhere.
///
/// Actions are normally run through `Node::runAction`, which hands them to the
/// director's ActionManager: it calls `startWithTarget`, then `step` once per
/// frame until `isDone`, then `stop`.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    /// A fresh copy in its initial state, autoreleased.
    virtual Action* clone() const = 0;
    virtual void startWithTarget(Node* target);
    /// Called once when the action ends or is stopped; the target is cleared.
    virtual void stop();
    /// Advances by `dt` seconds of frame time.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    /// The node the action runs on; null before it starts and after it stopped.
    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    /// Identifies the current run: changes with every start and with stop.
    /// Composites compare it around calls into their children, because a child
    /// (a call-back) may stop or even restart the composite itself.
    unsigned currentRun() const { return target_ ? runs_ : 0; }

    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
    unsigned runs_ = 0;
};

}  // namespace engine
