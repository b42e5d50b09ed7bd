#pragma once

#include "Actors/Role.h"

/// Runner role 110009, the reindeer.
class Role9 : public Role {
public:
    static constexpr int kRoleId = 110009;
    /// Null when the initialisation fails.
    static Role9* create();
    bool init() override;

protected:
    Role9() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
