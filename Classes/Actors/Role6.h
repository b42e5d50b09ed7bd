#pragma once

#include "Actors/Role.h"

/// Runner role 110006, the Halle.
class Role6 : public Role {
public:
    static constexpr int kRoleId = 110006;
    /// Null when the initialisation fails.
    static Role6* create();
    bool init() override;

protected:
    Role6() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
