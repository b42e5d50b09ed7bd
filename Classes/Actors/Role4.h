#pragma once

#include "Actors/Role.h"

/// Runner role 110004, the rabbit.
class Role4 : public Role {
public:
    static constexpr int kRoleId = 110004;
    /// Null when the initialisation fails.
    static Role4* create();
    bool init() override;

protected:
    Role4() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
