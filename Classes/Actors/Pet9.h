#pragma once

#include "Actors/Pet.h"

/// The flower pet.
class Pet9 : public Pet {
public:
    static constexpr int kPetId = 140009;
    /// Null when its body cannot be made.
    static Pet9* create();

protected:
    Pet9() = default;
    bool init() override;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
