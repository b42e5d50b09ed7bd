#pragma once

#include <cstdint>
#include <string>

/// One periodic spawner of a pet.
struct PetSpawnSkill {
    int32_t count = 0;  ///< pick-ups per cycle
    bool enabled = false;
    float interval = 0;  ///< seconds between cycles
    float timer = 0;     ///< seconds since the last cycle
};

/// A pet's run parameters (times in seconds).
struct PetInfor {
    int32_t coinBonusPct = 0;
    int32_t scoreBonusPct = 0;
    bool collectsFlyStars = false;
    int32_t bulletSaves = 0;  ///< charges left
    bool hasMagnet = false;
    float magnetInterval = 0;
    float magnetDuration = 0;
    float magnetTimer = 0;
    bool hasClearScreen = false;
    float clearInterval = 0;
    float clearDuration = 0;
    float clearTimer = 0;
    int32_t reviveCount = 0;  ///< charges left
    PetSpawnSkill dashPropSpawn;
    PetSpawnSkill magnetPropSpawn;  ///< no skill row enables it
    PetSpawnSkill invinciblePropSpawn;
    PetSpawnSkill flyStarSpawn;
};

/// A pet's card data.
struct PetOtherInfo {
    std::string name;
    std::string description;
    int32_t quality = 0;
    int32_t scoreBonusPct = 0;
    int32_t coinBonusPct = 0;
};
