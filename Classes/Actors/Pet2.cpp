/*
 * Creates the goblin pet, leaving its set-up steps to initPet.
 */
#include "Actors/Pet2.h"

Pet2* Pet2::create() {
    return engine::createObject<Pet2>();
}

bool Pet2::init() {
    return initPet(kPetId, "Armature/pet_goblin.ExportJson", "pet_goblin");
}
