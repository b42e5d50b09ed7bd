#pragma once

#include "Actors/Role.h"

/// Runner role 110005, the Tortoise.
class Role5 : public Role {
public:
    static constexpr int kRoleId = 110005;
    /// Null when the initialisation fails.
    static Role5* create();
    bool init() override;

protected:
    Role5() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
