#pragma once

#include "Actors/Pet.h"

/// The polar pet.
class Pet3 : public Pet {
public:
    static constexpr int kPetId = 140003;
    /// Null when its body cannot be made.
    static Pet3* create();

protected:
    Pet3() = default;
    bool init() override;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
