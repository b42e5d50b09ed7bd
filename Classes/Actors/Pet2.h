#pragma once

#include "Actors/Pet.h"

/// The goblin pet.
class Pet2 : public Pet {
public:
    static constexpr int kPetId = 140002;
    /// Null when its body cannot be made.
    static Pet2* create();

protected:
    Pet2() = default;
    bool init() override;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
