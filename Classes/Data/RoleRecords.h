#pragma once

#include <cstdint>
#include <string>

#include "Data/Price.h"

/// A role's run parameters (speeds in points per frame at 60 frames per second, times in seconds).
struct RoleInfor {
    int32_t maxJumps = 0;  ///< jumps allowed before landing again
    float animInterval = 0;
    float runSpeed = 0;
    float jumpSpeed = 0;
    float gravity = 0;      ///< speed change per frame in the air
    float catchUpStep = 0;  ///< points per frame back towards the runner's screen place
    int32_t coinBonusPct = 0;
    int32_t scoreBonusPct = 0;
    float dashTime = 0;
    float magnetTime = 0;
    float giantTime = 0;
    bool hasGlide = false;
    float glideTimer = 0;
    float glideTime = 0;
    bool hasAutoShield = false;
    float autoShieldCooldown = 0;
    float autoShieldTimer = 0;
    bool doubleScoreImage = false;
    bool doubleFlyStar = false;
    bool hasStartDash = false;
    float startDashDistance = 0;  ///< metres
    int32_t reviveFlyCount = 0;
    bool earlyBonus = false;
};

/// A role's display and shop data.
struct RoleOtherInfo {
    std::string name;
    std::string unlockText;  ///< filled only for a locked role that has an unlock rule
    std::string description;
    std::string fateText;
    int32_t initialLevel = 0;
    int32_t unlockId = 0;
    int32_t open = 0;
    int32_t maxLevel = 0;
    int32_t diamondPrice = 0;
    int32_t coinPrice = 0;
    int32_t tableType = 0;  ///< level-up table: 1 common, 2 score, 3 coin
};

/// One level-up row: what reaching that level adds, and its price.
struct LevelData {
    int32_t addScore = 0;
    int32_t addCoin = 0;
    int32_t diamond = 0;
    int32_t price = 0;
    float magnetTime = 0;
    float dashTime = 0;
    float giantTime = 0;

    /// What buying the level costs: its coin price when it has one (even beside a diamond
    /// price), else its diamond price; an amount of 0 when it has neither (not for sale).
    Price cost() const { return price > 0 ? Price::coins(price) : Price::diamonds(diamond > 0 ? diamond : 0); }
};
