/*
 * Creates the sea dog pet, centring its effects once initPet has sized it.
 */
#include "Actors/Pet5.h"

Pet5* Pet5::create() {
    return engine::createObject<Pet5>();
}

bool Pet5::init() {
    if (!initPet(kPetId, "Armature/pet_sea_dog.ExportJson", "pet_sea_dog")) return false;
    centreEffects();
    return true;
}
