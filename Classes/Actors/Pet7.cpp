/*
 * Creates the ginseng pet and logs its invincible-prop spawner.
 */
#include "Actors/Pet7.h"

#include "engine/base/Log.h"

Pet7* Pet7::create() {
    return engine::createObject<Pet7>();
}

bool Pet7::init() {
    if (!initPet(kPetId, "Armature/pet_ginseng.ExportJson", "pet_ginseng")) return false;
    // Read only after initPet, which fills petInfo from the pet tables.
    const PetSpawnSkill& spawn = petInfo.invinciblePropSpawn;
    engine::log("info->invincible = %f;info->invincible.count = %d;", static_cast<double>(spawn.interval), spawn.count);
    return true;
}
