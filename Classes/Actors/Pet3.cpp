/*
 * Creates the polar pet, leaving its set-up steps to initPet.
 */
#include "Actors/Pet3.h"

Pet3* Pet3::create() {
    return engine::createObject<Pet3>();
}

bool Pet3::init() {
    return initPet(kPetId, "Armature/pet_Poley.ExportJson", "pet_Poley");
}
