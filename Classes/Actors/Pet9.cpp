/*
 * Creates the flower pet, leaving its set-up steps to initPet.
 */
#include "Actors/Pet9.h"

Pet9* Pet9::create() {
    return engine::createObject<Pet9>();
}

bool Pet9::init() {
    return initPet(kPetId, "Armature/pet_flower.ExportJson", "pet_flower");
}
