#pragma once

#include "Actors/Role.h"

/// Runner role 110008, the gingerbrea_man.
class Role8 : public Role {
public:
    static constexpr int kRoleId = 110008;
    /// Null when the initialisation fails.
    static Role8* create();
    bool init() override;

protected:
    Role8() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
