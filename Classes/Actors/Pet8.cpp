/*
 * Creates the cactus pet and logs its dash-prop spawner.
 */
#include "Actors/Pet8.h"

#include "engine/base/Log.h"

Pet8* Pet8::create() {
    return engine::createObject<Pet8>();
}

bool Pet8::init() {
    if (!initPet(kPetId, "Armature/pet_cactus.ExportJson", "pet_cactus")) return false;
    // Read only after initPet, which fills petInfo from the pet tables.
    const PetSpawnSkill& spawn = petInfo.dashPropSpawn;
    engine::log("info->flyProp.time = %f;info->flyProp.count = %d;", static_cast<double>(spawn.interval), spawn.count);
    return true;
}
