#pragma once

#include "Actors/Role.h"

/// Runner role 110003, the monkey.
class Role3 : public Role {
public:
    static constexpr int kRoleId = 110003;
    /// Null when the initialisation fails.
    static Role3* create();
    bool init() override;

protected:
    Role3() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
