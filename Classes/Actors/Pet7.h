#pragma once

#include "Actors/Pet.h"

/// The ginseng pet; logs its giant-prop spawner.
class Pet7 : public Pet {
public:
    static constexpr int kPetId = 140007;
    /// Null when its body cannot be made.
    static Pet7* create();

protected:
    Pet7() = default;
    bool init() override;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
