#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

/// Calls a function once. The function may remove the target, stop its actions
/// or stop the sequence it runs in: the target and the actions stay alive until
/// the call returns. An empty function gives no action (null, logged).
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);
    CallFunc* clone() const override;

protected:
    void execute() override;

private:
    std::function<void()> function_;
};

/// CallFunc that passes the target node to the function.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    bool init(std::function<void(Node*)> function);
    CallFuncN* clone() const override;

protected:
    void execute() override;

private:
    std::function<void(Node*)> function_;
};

}  // namespace engine
