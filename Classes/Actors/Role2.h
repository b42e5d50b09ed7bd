#pragma once

#include "Actors/Role.h"

/// Runner role 110002, the squirrel.
class Role2 : public Role {
public:
    static constexpr int kRoleId = 110002;
    /// Null when the initialisation fails.
    static Role2* create();
    bool init() override;

protected:
    Role2() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
