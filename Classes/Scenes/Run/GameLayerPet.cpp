// The run's pet and the current runner it follows.
#include "Actors/Pet1.h"
#include "Actors/Pet2.h"
#include "Actors/Pet3.h"
#include "Actors/Pet4.h"
#include "Actors/Pet5.h"
#include "Actors/Pet6.h"
#include "Actors/Pet7.h"
#include "Actors/Pet8.h"
#include "Actors/Pet9.h"
#include "Actors/Role.h"
#include "Scenes/Run/GameLayer.h"

namespace {

/// A new pet of `petId`, or null for an id that is no pet.
Pet* createPetOf(int petId) {
    // The ids are case labels, so each pet class needs its own distinct id or the switch does not
    // compile.
    switch (petId) {
        case Pet1::kPetId:
            return Pet1::create();
        case Pet2::kPetId:
            return Pet2::create();
        case Pet3::kPetId:
            return Pet3::create();
        case Pet4::kPetId:
            return Pet4::create();
        case Pet5::kPetId:
            return Pet5::create();
        case Pet6::kPetId:
            return Pet6::create();
        case Pet7::kPetId:
            return Pet7::create();
        case Pet8::kPetId:
            return Pet8::create();
        case Pet9::kPetId:
            return Pet9::create();
        default:
            return nullptr;
    }
}

}  // namespace

// The cast relies on livePet holding nothing but a Pet, which is what loadPet stores in it. The
// result is null when no pet is loaded.
Pet* GameLayer::getPet() const {
    return static_cast<Pet*>(livePet.get());
}

// The old pet goes before the new id is looked up, so an unknown id leaves the run without a pet
// and returns null. It is taken off its parent before the reset, which gives up the pointer to it.
Pet* GameLayer::loadPet(int petId) {
    if (livePet) livePet->removeFromParent();
    livePet.reset();
    Pet* pet = createPetOf(petId);
    if (!pet) return nullptr;
    addChild(pet, kPetZ);
    livePet = pet;
    return pet;
}
