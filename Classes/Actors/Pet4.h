#pragma once

#include "Actors/Pet.h"

/// The paper pet.
class Pet4 : public Pet {
public:
    static constexpr int kPetId = 140004;
    /// Null when its body cannot be made.
    static Pet4* create();

protected:
    Pet4() = default;
    bool init() override;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
