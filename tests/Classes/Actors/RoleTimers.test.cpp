// The runner's power-up timers as frames pass: the auto shield's recharge, the end
// of the blink, the end of the giant with its clearing, the end of the magnet.
#include <gtest/gtest.h>

#include "Actors/Monster.h"
#include "engine/armature/Armature.h"
#include "tests/Classes/Actors/ContactFixture.h"

namespace {

using PState = Role::PState;

class RoleTimers : public ContactFixture {
protected:
    /// Frames of `seconds` at 60 per second.
    static int framesOf(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }
};

TEST_F(RoleTimers, TheAutoShieldComesBackAfterItsCooldownOnly) {
    runner->info.hasAutoShield = true;
    runner->info.autoShieldCooldown = 1;
    runner->info.autoShieldTimer = 0;
    putMonster(Monster::Stab);
    runner->examRoleCollisionWithMonsters();  // the spikes break the shield
    ASSERT_FALSE(runner->shielded);
    frame(framesOf(1) - 2);
    EXPECT_FALSE(runner->shielded);
    EXPECT_FALSE(runner->shieldArmature->isVisible());
    frame(3);
    EXPECT_TRUE(runner->shielded);
    EXPECT_TRUE(runner->shieldArmature->isVisible());
    EXPECT_EQ(runner->info.autoShieldTimer, 0) << "the next recharge starts from 0";

    // A runner without the skill never gets it back.
    runner->info.hasAutoShield = false;
    runner->shielded = false;
    frame(framesOf(3));
    EXPECT_FALSE(runner->shielded);
}

TEST_F(RoleTimers, TheBlinkAfterABrokenShieldEndsWithTheRunnerShown) {
    runner->shielded = true;
    putMonster(Monster::Stab);
    runner->examRoleCollisionWithMonsters();
    ASSERT_TRUE(runner->blinking);
    EXPECT_NE(runner->getActionByTag(Role::kBlinkTag), nullptr);
    // While blinking, spikes do nothing.
    putMonster(Monster::Stab);
    frame(framesOf(Role::kBlinkDuration) - 2);
    EXPECT_TRUE(runner->blinking);
    EXPECT_NE(runner->getState(), PState::Dead);
    runner->setVisible(false);  // caught in the middle of a blink
    frame(3);
    EXPECT_FALSE(runner->blinking);
    EXPECT_TRUE(runner->isVisible());
    EXPECT_EQ(runner->getActionByTag(Role::kBlinkTag), nullptr);
}

TEST_F(RoleTimers, TheGiantEndsAfterItsTimeClearingTheScreenAndShrinking) {
    runner->info.giantTime = 1;
    putProp(Monster::InvincibleProp);
    runner->examRoleCollisionWithProps();
    stepFrames(40);  // grown; the giant's time runs with the runner's own steps only
    ASSERT_TRUE(runner->invincible);
    // Above the runner's way, so that it kicks none of them first.
    Monster* ahead = putMonster(Monster::GroundMonster, 600, 300);
    Monster* spring = putMonster(Monster::Spring, 700, 300);
    Monster* far = putMonster(Monster::GroundMonster, 2400, 300);
    frame(framesOf(1) - 2);
    EXPECT_TRUE(runner->invincible);
    EXPECT_TRUE(listed(layer->getMonstersList(), ahead));
    frame(3);
    EXPECT_FALSE(runner->invincible);
    EXPECT_FALSE(listed(layer->getMonstersList(), ahead)) << "a screen width around the runner is cleared";
    EXPECT_TRUE(listed(layer->getMonstersList(), spring)) << "springs stay";
    EXPECT_TRUE(listed(layer->getMonstersList(), far));
    stepFrames(40);
    EXPECT_FLOAT_EQ(runner->getScale(), 1.0f);
}

TEST_F(RoleTimers, TheGiantOfTheBonusMapLastsAsLongAsTheMap) {
    runner->info.giantTime = 1;
    putInRunMode(layer, RunMode::Bonus);
    runner->setRoleInbInvincible(true);
    frame(framesOf(3));
    EXPECT_TRUE(runner->invincible);
    EXPECT_EQ(runner->invincibleTimer, 0);
}

TEST_F(RoleTimers, TheMagnetPullsPropsUntilItsTimeIsUp) {
    runner->info.magnetTime = 1;
    putProp(Monster::MagnetProp);
    runner->examRoleCollisionWithProps();
    ASSERT_TRUE(runner->magnetOn);
    Monster* early = putProp(Monster::Gold, 500);
    frame(1);
    EXPECT_TRUE(early->getIsMagnet()) << "a prop within reach is pulled";
    frame(framesOf(1) - 3);
    EXPECT_TRUE(runner->magnetOn);
    frame(3);
    EXPECT_FALSE(runner->magnetOn);
    EXPECT_EQ(runner->magnetDuration, 0);
    Monster* late = putProp(Monster::Gold, 500);
    frame(5);
    EXPECT_FALSE(late->getIsMagnet()) << "nothing is pulled once the magnet is over";
}

}  // namespace
