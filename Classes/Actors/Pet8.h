#pragma once

#include "Actors/Pet.h"

/// The cactus pet; logs its dash-prop spawner.
class Pet8 : public Pet {
public:
    static constexpr int kPetId = 140008;
    /// Null when its body cannot be made.
    static Pet8* create();

protected:
    Pet8() = default;
    bool init() override;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
