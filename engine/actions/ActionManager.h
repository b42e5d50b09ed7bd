#pragma once

#include <cstddef>

namespace engine {

class Action;
class Node;

/// Steps the running actions of every node, once per frame, in the order the
/// targets first got an action. Targets and actions are retained while they run;
/// stopping any action (also from inside an action's own callback) is safe.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
