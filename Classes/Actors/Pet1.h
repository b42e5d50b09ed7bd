#pragma once

#include "Actors/Pet.h"

/// The egg pet.
class Pet1 : public Pet {
public:
    static constexpr int kPetId = 140001;
    /// Null when its body cannot be made.
    static Pet1* create();

protected:
    Pet1() = default;
    bool init() override;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
