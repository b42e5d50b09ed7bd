#pragma once

#include "Actors/Pet.h"

/// The sea dog pet; its effects sit at the centre of its body.
class Pet5 : public Pet {
public:
    static constexpr int kPetId = 140005;
    /// Null when its body cannot be made.
    static Pet5* create();

protected:
    Pet5() = default;
    bool init() override;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};
