#pragma once

#include "Actors/Pet.h"

/// The pumpkin pet; its effects sit at the centre of its body.
class Pet6 : public Pet {
public:
    static constexpr int kPetId = 140006;
    /// Null when its body cannot be made.
    static Pet6* create();

protected:
    Pet6() = default;
    bool init() override;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
