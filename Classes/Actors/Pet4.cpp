/*
 * Creates the paper pet, leaving its set-up steps to initPet.
 */
#include "Actors/Pet4.h"

Pet4* Pet4::create() {
    return engine::createObject<Pet4>();
}

bool Pet4::init() {
    return initPet(kPetId, "Armature/pet_Paper.ExportJson", "pet_Paper");
}
