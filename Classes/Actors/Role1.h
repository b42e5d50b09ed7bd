#pragma once

#include "Actors/Role.h"

/// Runner role 110001, the bear.
class Role1 : public Role {
public:
    static constexpr int kRoleId = 110001;
    /// Null when the initialisation fails.
    static Role1* create();
    bool init() override;

protected:
    Role1() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
