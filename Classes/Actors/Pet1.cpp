/*
 * Creates the egg pet, leaving its set-up steps to initPet.
 */
#include "Actors/Pet1.h"

Pet1* Pet1::create() {
    return engine::createObject<Pet1>();
}

bool Pet1::init() {
    return initPet(kPetId, "Armature/pet_egg.ExportJson", "pet_egg");
}
