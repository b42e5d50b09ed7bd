#pragma once

#include "Actors/Role.h"

/// Runner role 110007, the unicorn.
class Role7 : public Role {
public:
    static constexpr int kRoleId = 110007;
    /// Null when the initialisation fails.
    static Role7* create();
    bool init() override;

protected:
    Role7() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
