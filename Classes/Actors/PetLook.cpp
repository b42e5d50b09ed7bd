/*
 * Maps a pet id to its animation file and armature name through a fixed table, searched from the
 * top.
 */
#include "Actors/PetLook.h"

namespace {

constexpr PetLook kLooks[] = {
    {140001, "Armature/pet_egg.ExportJson", "pet_egg"},
    {140002, "Armature/pet_goblin.ExportJson", "pet_goblin"},
    {140003, "Armature/pet_Poley.ExportJson", "pet_Poley"},
    {140004, "Armature/pet_Paper.ExportJson", "pet_Paper"},
    {140005, "Armature/pet_sea_dog.ExportJson", "pet_sea_dog"},
    {140006, "Armature/pet_pumpkin.ExportJson", "pet_pumpkin"},
    {140007, "Armature/pet_ginseng.ExportJson", "pet_ginseng"},
    {140008, "Armature/pet_cactus.ExportJson", "pet_cactus"},
    {140009, "Armature/pet_flower.ExportJson", "pet_flower"},
};

}  // namespace

// The pointer leads into the static table, so it stays valid while the program runs and must not
// be freed.
const PetLook* PetLook::find(int petId) {
    for (const PetLook& look : kLooks) {
        if (look.petId == petId) return &look;
    }
    return nullptr;
}
