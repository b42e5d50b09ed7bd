#pragma once

#include <cstddef>

namespace engine {

class Action;
class Node;

/// Steps the running actions of every node, once per frame, in the order the
/// targets first got an action (and, per target, in the order of adding).
/// Targets and actions are retained while they run; stopping any action (also
/// from inside an action's own callback) is safe.
///
/// - `addAction` starts the action at once (`startWithTarget`); its first step
///   comes with the next `update`. An action added during `update` (from a
///   call-back) first steps in the next one.
/// - An action that is done is stopped and dropped in the same step; removing an
///   action stops it (`Action::stop`) unless it has ended already.
/// - Pausing is per target. A target that has running actions keeps its paused
///   state when more are added; a target with none takes the `paused` argument.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Null arguments and an action that already runs are refused (logged).
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    /// Removes the first action of `target` that has `tag`.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    /// The first running action of `target` with `tag`, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    /// Advances every unpaused target's actions by `dt` seconds.
    void update(float dt);

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
