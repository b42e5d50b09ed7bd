/*
 * Creates the pumpkin pet, centring its effects once initPet has sized it.
 */
#include "Actors/Pet6.h"

Pet6* Pet6::create() {
    return engine::createObject<Pet6>();
}

bool Pet6::init() {
    if (!initPet(kPetId, "Armature/pet_pumpkin.ExportJson", "pet_pumpkin")) return false;
    centreEffects();
    return true;
}
