/*
 * Checks how a runner moves: jumps, falls, glides, slides, dashes, deaths and the distance they
 * add up to. The tests build a layer with a runner on the ground, start something by a touch call
 * or by setRoleState, then step the world with frame() and read the runner's fields. Many write
 * fields such as jumpCount directly to reach a moment quickly, and do so after setRoleState, so
 * that the change of state cannot overwrite them. Tests that loop over cases clear the layer
 * before standingRunner builds the next one, so no case inherits the state of another.
 */
#include <gtest/gtest.h>

#include "Actors/StaticMonster.h"
#include "Data/GlobalData.h"
#include "Run/RunRules.h"
#include "tests/Classes/Actors/RunnerFixture.h"

namespace {

using PState = Role::PState;

class RolePhysics : public RunnerFixture {
protected:
    struct Rise {
        float height;
        int frames;
    };
    /// Frames until the runner turns to falling, and how high it rose meanwhile.
    Rise riseUntilFall() {
        const float from = runner->getPositionY();
        // Starting from the present height keeps the result at zero or above, and a runner that is
        // not in JumpUp gives a rise of 0 in 0 frames.
        float top = from;
        int frames = 0;
        // The limit of 200 frames turns a runner that never falls into a failed check instead of
        // an endless loop.
        while (runner->getState() == PState::JumpUp && frames < 200) {
            frame();
            ++frames;
            top = std::max(top, runner->getPositionY());
        }
        return {top - from, frames};
    }
};

TEST_F(RolePhysics, GroundAndMidAirJumpsRiseByTheirTables) {
    standingRunner();
    frame();
    ASSERT_EQ(runner->getState(), PState::Running);

    runner->TouchBegan(false);
    EXPECT_EQ(runner->jumpCount, 1);
    const Rise ground = riseUntilFall();
    // The jump starts at speed 18 and loses 1 a frame, so the steps are 17 + 16 + ... + 1 = 153,
    // one for each of the 17 frames.
    EXPECT_FLOAT_EQ(ground.height, 153);
    EXPECT_EQ(ground.frames, 17);
    EXPECT_EQ(runner->getState(), PState::JumpDown);

    runner->TouchBegan(false);
    EXPECT_EQ(runner->jumpCount, 2);
    // An extra jump starts at 0.8 of the ground jump's speed, which is 14.4. Its steps are 13.4 +
    // 12.4 + ... + 0.4, 14 frames that add up to 96.6; the fractions are not exact in floats,
    // hence the tolerance below.
    EXPECT_FLOAT_EQ(runner->speedY, 0.8f * 18);
    const Rise midAir = riseUntilFall();
    EXPECT_NEAR(midAir.height, 96.6f, 1e-3);
    EXPECT_EQ(midAir.frames, 14);

    // No third jump with two allowed and no glide.
    runner->TouchBegan(false);
    EXPECT_EQ(runner->getState(), PState::JumpDown);
    EXPECT_EQ(runner->jumpCount, 2);

    // The fall speeds up by gravity each frame up to the jump speed, then lands.
    std::vector<float> fall;
    // speedY holds the size of the speed and is positive in a fall too. The runner is 153 + 96.6 =
    // 249.6 above the ground: 18 frames at 1 to 18 cover 171, and five more at 18 cover the rest,
    // so about 23 frames are recorded.
    for (int i = 0; i < 40 && runner->getState() == PState::JumpDown; ++i) {
        frame();
        fall.push_back(runner->speedY);
    }
    // Guards the indexing below, which reaches entry 18.
    ASSERT_GE(fall.size(), 20u);
    EXPECT_FLOAT_EQ(fall[0], 1);
    EXPECT_FLOAT_EQ(fall[17], 18);
    EXPECT_FLOAT_EQ(fall[18], 18);
    EXPECT_EQ(runner->getState(), PState::Running);
    EXPECT_FLOAT_EQ(runner->getPositionY(), kGround);
}

TEST_F(RolePhysics, RunningOffALedgeSpendsTheFirstJump) {
    emptyLayer();
    addPlatform(-1000, 0, 1300, kGround);  // ends at x 300
    runner = RunnerHarness::create(110001);
    layer->setTeam({runner, nullptr, nullptr});
    runner->setPosition(200, kGround);
    runner->setRoleState(PState::Running, -1);
    for (int i = 0; i < 30 && runner->getState() == PState::Running; ++i) frame();
    ASSERT_EQ(runner->getState(), PState::JumpDown);
    // Leaving the ground without a jump still counts as the first one. With two allowed, one press
    // in the air works and the next one changes nothing.
    EXPECT_EQ(runner->jumpCount, 1);
    runner->TouchBegan(false);
    EXPECT_EQ(runner->getState(), PState::JumpUp);
    EXPECT_EQ(runner->jumpCount, 2);
    runner->TouchBegan(false);
    EXPECT_EQ(runner->jumpCount, 2);
}

// State, input and flags to the next state.
TEST_F(RolePhysics, InputsMoveTheStateMachineByItsTable) {
    enum class Input { Jump, Slide, SlideRelease, JumpRelease };
    struct Case {
        const char* what;
        PState from;
        int jumpCount;
        bool glide;
        bool blockAbove;
        Input input;
        PState to;
        int jumpCountAfter;
        // The test sets speedY to 0 before the input, so a value other than 0 here can come from
        // the input alone: 18 for a jump from the ground and 14.4 for an extra one.
        float speedYAfter;
    };
    // The jump count also marks a spent glide. A press at 2 starts the glide and raises the count
    // to 3, and at 3 a further press does nothing, whether the runner still floats or already
    // falls.
    const Case cases[] = {
        {"jump from the ground", PState::Running, 0, false, false, Input::Jump, PState::JumpUp, 1, 18},
        {"jump out of a slide", PState::Slip, 0, false, false, Input::Jump, PState::JumpUp, 1, 18},
        {"jump under a block while sliding", PState::Slip, 0, false, true, Input::Jump, PState::Slip, 0, 0},
        {"extra jump while falling", PState::JumpDown, 1, false, false, Input::Jump, PState::JumpUp, 2, 14.4f},
        {"extra jump while popped", PState::Pop, 1, false, false, Input::Jump, PState::JumpUp, 2, 14.4f},
        {"no jump left", PState::JumpDown, 2, false, false, Input::Jump, PState::JumpDown, 2, 0},
        {"glide after the last jump", PState::JumpDown, 2, true, false, Input::Jump, PState::Floating, 3, 0},
        {"one glide per airtime", PState::Floating, 3, true, false, Input::Jump, PState::Floating, 3, 0},
        {"second glide press while falling", PState::JumpDown, 3, true, false, Input::Jump, PState::JumpDown, 3, 0},
        {"releasing the glide falls", PState::Floating, 3, true, false, Input::JumpRelease, PState::JumpDown, 3, 0},
        {"jump release on the ground", PState::Running, 0, false, false, Input::JumpRelease, PState::Running, 0, 0},
        {"dead runners do not jump", PState::Dead, 0, false, false, Input::Jump, PState::Dead, 0, 0},
        {"dashing runners do not jump", PState::Fly, 0, false, false, Input::Jump, PState::Fly, 0, 0},
        {"slide press only holds", PState::JumpDown, 1, false, false, Input::Slide, PState::JumpDown, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer = nullptr;
        standingRunner();
        if (c.blockAbove) {
            Monster* block = StaticMonster::create(Monster::Block1);
            block->setContentSize(engine::Size(64, 64));
            // The block hangs 300 above the ground, far over the standing height of 95, and still
            // has to keep a sliding runner from jumping.
            block->setPosition(runner->getPositionX(), kGround + 300);
            layer->addChild(block);
            layer->getBlocksList().push_back(block);
        }
        // The state comes first and the fields after it, because entering a state may set
        // jumpCount or speedY itself.
        runner->setRoleState(c.from, 1.0f);
        runner->info.hasGlide = c.glide;
        runner->info.glideTime = 3;
        runner->jumpCount = c.jumpCount;
        runner->speedY = 0;
        switch (c.input) {
            case Input::Jump:
                runner->TouchBegan(false);
                break;
            case Input::Slide:
                runner->TouchBegan(true);
                break;
            case Input::SlideRelease:
                runner->TouchEnd(true);
                break;
            case Input::JumpRelease:
                runner->TouchEnd(false);
                break;
        }
        EXPECT_EQ(runner->getState(), c.to);
        EXPECT_EQ(runner->jumpCount, c.jumpCountAfter);
        EXPECT_NEAR(runner->speedY, c.speedYAfter, 1e-4);
    }
}

TEST_F(RolePhysics, SlideHoldsUntilReleasedAndTheBoxFollows) {
    standingRunner();
    frame();
    // The press is merely remembered, and the slide begins in a following frame. The release works
    // the same way, so a frame runs before each state check and one more before the size is read.
    runner->TouchBegan(true);
    frame();
    EXPECT_EQ(runner->getState(), PState::Slip);
    frame();
    EXPECT_EQ(runner->getContentSize().width, Role::kSlidingWidth);
    EXPECT_EQ(runner->getContentSize().height, Role::kSlidingHeight);
    runner->TouchEnd(true);
    frame();
    EXPECT_EQ(runner->getState(), PState::Running);
    frame();
    EXPECT_EQ(runner->getContentSize().height, Role::kStandingHeight);
}

TEST_F(RolePhysics, CatchUpSwingsAroundTheScreenPlaceAndStopsAtAWall) {
    standingRunner();
    // The place is tested after the world has scrolled, before the runner moves.
    for (int i = 0; i < 200; ++i) {
        frame();
        // Subtracting stepX takes back the runner's own move of this frame, and adding the layer's
        // x turns a world position into a screen position.
        const float tested = runner->getPositionX() - runner->stepX + layer->getPositionX();
        // The first frames are left out, while the runner is still on its way to its screen place.
        if (i > 20) {
            EXPECT_NEAR(tested, run_rules::kRunnerScreenShare * 960, runner->info.catchUpStep + 1e-3);
        }
    }

    // The standing box is 70 wide, so a wall 80 ahead leaves a gap of 10, less than one step at
    // the speed of 11.
    const float wallLeft = runner->getPositionX() + 80;
    addPlatform(wallLeft, kGround, 64, 64);
    frame(3);
    const float screenX = runner->getPositionX() + layer->getPositionX();
    bool stopped = false;
    for (int i = 0; i < 10; ++i) {
        frame();
        // One frame without a step is enough, as the flag keeps its value once set.
        stopped = stopped || runner->stepX == 0;
        // The front edge may enter the wall by up to one running step plus 2 before the runner is
        // held.
        EXPECT_LE(runner->getPositionX() + Role::kStandingWidth, wallLeft + runner->info.runSpeed + 2);
    }
    EXPECT_TRUE(stopped);
    EXPECT_LT(runner->getPositionX() + layer->getPositionX(), screenX - 40);  // pushed back by the scrolling
}

TEST_F(RolePhysics, AccelerationStepsUpToSixteen) {
    struct Case {
        int from;
        std::vector<int> after;
    };
    // Each call adds 2 and the result is cut at 16: 11 gives 13, 15, then 16 instead of 17, and 16
    // stays where it is.
    const Case cases[] = {
        {11, {13, 15, 16, 16}},
        {14, {16, 16}},
        {15, {16}},
        {16, {16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        layer = nullptr;
        standingRunner();
        runner->setRoleAndMapSpeedX(c.from);
        for (int expected : c.after) {
            runner->accelerate();
            EXPECT_EQ(runner->targetSpeed, expected);
        }
        // The new speed applies at the next change of state.
        runner->TouchBegan(false);
        EXPECT_EQ(runner->getRoleConstSpeedX(), c.after.back());
    }
}

TEST_F(RolePhysics, SameStateChangesNothingButReArmsADash) {
    standingRunner();
    runner->setRoleAndMapSpeedX(15);
    // The runner is already in Running, so the call is ignored and the 15 requested above is not
    // taken over.
    runner->setRoleState(PState::Running, -1);
    EXPECT_EQ(runner->getRoleConstSpeedX(), 11);

    runner->setRoleState(PState::Fly, 2.0f);
    frame(30);
    EXPECT_EQ(runner->getRoleConstSpeedX(), 50);
    // Fly is the exception to the rule above: entering it again sets the timer back to 0 and takes
    // the new duration. A duration of -1 stands for the role's own dashTime.
    runner->setRoleState(PState::Fly, 3.0f);
    EXPECT_EQ(runner->flyTimer, 0);
    EXPECT_EQ(runner->flyDuration, 3.0f);
    runner->setRoleState(PState::Fly, -1);
    EXPECT_EQ(runner->flyDuration, runner->info.dashTime);
}

TEST_F(RolePhysics, DashesEndByTimeOrByDistance) {
    struct Case {
        const char* what;
        int startMetres;  // 0: a timed dash of 1 s
        bool death;
        PState after;
        // The lower bound also catches a dash that never started, since the loop would then count
        // 0 frames.
        int minFrames, maxFrames;
    };
    // From 100 points before 399 m the dash passes 400 m in its fourth frame and
    // sees it at the start of the fifth.
    const Case cases[] = {
        {"timed dash", 0, false, PState::JumpDown, 60, 62},
        {"start dash to 400 m", 400, false, PState::JumpDown, 5, 5},
        {"death dash", 400, true, PState::Dead, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer = nullptr;
        standingRunner();
        if (c.startMetres > 0) {
            // The dash moves 50 a frame, so x goes from 25436 to 25486, 25536, 25586 and 25636,
            // and the last is the first one past 400 * 64 = 25600.
            runner->setPositionX(399 * 64 - 100);  // 397.4 m
            if (c.death) runner->setDeathFlyTrue();
            runner->setStartFlyTrue();
            runner->setRoleStartFlyProp(c.startMetres);
        } else {
            runner->setRoleState(PState::Fly, 1.0f);
        }
        int frames = 0;
        while (runner->getState() == PState::Fly && frames < 1000) {
            frame();
            ++frames;
        }
        EXPECT_EQ(runner->getState(), c.after);
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_GE(frames, c.minFrames);
        // However the dash ends, the running speed must be back and the dash flags cleared, or a
        // later state would still be treated as part of the dash.
        EXPECT_EQ(runner->getRoleConstSpeedX(), 11);
        EXPECT_FALSE(runner->getStartFlyTrue());
        EXPECT_FALSE(runner->getDeathFlyTrue());
        EXPECT_FALSE(runner->info.hasStartDash);
        if (c.startMetres > 0) {
            EXPECT_GE(state()->runDistance, c.startMetres);
        }
    }
}

TEST_F(RolePhysics, AStartDashOfATakeOverCountsFromTheTakeOver) {
    standingRunner(110007);  // a role with a start dash of its own
    ASSERT_TRUE(runner->info.hasStartDash);
    const float own = runner->info.startDashDistance;
    state()->runDistance = 250;
    // A value that cannot be mistaken for the role's own: a reset that built on it would give 251
    // instead of own + 250.
    runner->info.startDashDistance = 1;
    runner->resetRoleData();
    EXPECT_EQ(runner->info.startDashDistance, own + 250);
}

TEST_F(RolePhysics, GlideTimeIsSharedByTheFloatsOfARun) {
    standingRunner(110002);  // glides for three seconds
    ASSERT_TRUE(runner->info.hasGlide);
    ASSERT_EQ(runner->info.glideTime, 3);
    runner->setPositionY(kGround + 5000);  // high enough never to land
    runner->setRoleState(PState::JumpDown, -1);
    runner->jumpCount = 2;
    runner->TouchBegan(false);
    ASSERT_EQ(runner->getState(), PState::Floating);
    // Sixty frames make one second, so the timer reads 1. Floating sinks 1 a frame, which gives
    // the 60 expected below.
    frame(60);
    const float floatY = runner->getPositionY();
    EXPECT_NEAR(runner->info.glideTimer, 1.0f, 1e-3);
    runner->TouchEnd(false);
    EXPECT_EQ(runner->getState(), PState::JumpDown);
    EXPECT_NEAR(floatY, kGround + 5000 - 60, 1e-3);

    // The count has to go back to 2 by hand, because at 3 the press would be refused. The glide
    // timer is left alone and goes on from the one second already used.
    runner->jumpCount = 2;  // a new airtime
    runner->TouchBegan(false);
    int frames = 0;
    while (runner->getState() == PState::Floating && frames < 400) {
        frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 120, 1);  // the two seconds left
    // When the time runs out the runner goes to Running even in mid-air. The next frame finds no
    // ground and turns it to falling with the first jump spent, just as at a ledge.
    EXPECT_EQ(runner->getState(), PState::Running);
    EXPECT_EQ(runner->info.glideTimer, 0);
    frame();
    EXPECT_EQ(runner->getState(), PState::JumpDown);
    EXPECT_EQ(runner->jumpCount, 1);
}

TEST_F(RolePhysics, DeathsTurnIntoReviveDashesUntilNoneIsLeft) {
    struct Case {
        const char* what;
        RunMode mode;
        int reviveDashes;
        int dashesExpected;
    };
    const Case cases[] = {
        {"two revive dashes", RunMode::Normal, 2, 2},
        {"none in the boss map", RunMode::Boss, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer = nullptr;
        standingRunner();
        putInRunMode(layer, c.mode);
        runner->info.reviveFlyCount = c.reviveDashes;
        int dashes = 0;
        // Runs one death more than there are dashes, so the last one finds none left and the
        // runner stays Dead. In the boss map this is the first death, although two dashes are in
        // store.
        for (int death = 0; death <= c.dashesExpected; ++death) {
            runner->setRoleState(PState::Dead, -1);
            frame();
            if (runner->getState() == PState::Fly) ++dashes;
        }
        EXPECT_EQ(dashes, c.dashesExpected);
        ASSERT_EQ(runner->getState(), PState::Dead);
        // The last death bounces up, falls out of sight and is handed off once.
        const float top = runner->getPositionY() + 200;
        // The wait ends when the runner's y has sunk a full standing height, 95, below 0.
        for (int i = 0; i < 200 && runner->getPositionY() > -95; ++i) {
            EXPECT_LT(runner->getPositionY(), top);
            frame();
        }
        frame(3);
        if (c.mode == RunMode::Boss) {
            EXPECT_EQ(layer->getRunMode(), RunMode::Normal);  // the boss map was left
            EXPECT_FALSE(layer->isRunPaused());
        } else {
            EXPECT_TRUE(layer->isRunPaused());
        }
    }
}

TEST_F(RolePhysics, DistanceCountsWholeMetresOfTheRunnerX) {
    standingRunner();
    // x is 635, and 635 / 64 = 9.9 counts as 9. The distance is taken before the frame's own step,
    // which would otherwise carry the runner past 640.
    runner->setPositionX(64 * 10 - 5);
    frame();
    EXPECT_EQ(state()->runDistance, 9);  // truncated
    runner->setPositionX(64 * 10);
    frame();
    EXPECT_EQ(state()->runDistance, 10);
    // The distance follows x backwards too, from 10 down to 3; it is no record of the farthest
    // point.
    runner->setPositionX(64 * 3 + 1);
    frame();
    EXPECT_EQ(state()->runDistance, 3);
}

TEST_F(RolePhysics, LandingAgainWhileGiantDoesNotStackTheShake) {
    standingRunner();
    runner->setRoleInbInvincible(true);
    // Going through JumpDown makes each landing a real change of state, since setting Running
    // twice in a row would be ignored.
    for (int i = 0; i < 3; ++i) {
        runner->setRoleState(PState::JumpDown, -1);
        runner->setRoleState(PState::Running, -1);
    }
    EXPECT_EQ(layer->getNumberOfRunningActions(), 1u);
    runner->TouchBegan(false);  // a jump stops the shake
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(layer->getPositionY(), 0);
}

TEST_F(RolePhysics, ShieldPropIsTakenOnlyWhenTheShieldIsDown) {
    standingRunner(110002);  // no auto shield
    ASSERT_FALSE(runner->shielded);
    EXPECT_TRUE(runner->setRoleProtectedProp());
    EXPECT_TRUE(runner->shieldArmature->isVisible());
    EXPECT_FALSE(runner->setRoleProtectedProp());
}

}  // namespace

namespace {

TEST_F(RolePhysics, ATutorialLiftDoesNotStartTheStartDashAgainButATakeOverDoes) {
    standingRunner();
    // A role with its own start dash whose dash is over, but whose flag a way out of it left set.
    runner->info.hasStartDash = true;
    // The flag is set in both copies: in info for the lift, and in infoBackup for the reset at the
    // end.
    runner->infoBackup.hasStartDash = true;
    runner->infoBackup.startDashDistance = 100;
    frame();
    ASSERT_EQ(runner->getState(), PState::Running);

    layer->changeRoleLayer(true);
    ASSERT_NE(runner->getParent(), layer);
    EXPECT_EQ(runner->getState(), PState::Running);
    layer->changeRoleLayer(false);
    ASSERT_EQ(runner->getParent(), layer);
    EXPECT_EQ(runner->getState(), PState::Running) << "lifted and put back, the runner runs on";

    // Taking over afresh, the role dashes again.
    runner->removeFromParent();
    // This reset is what sets a takeover apart from the lift above, where the runner also left the
    // layer and came back. The dash has to be on as soon as the runner is added, without a frame
    // in between.
    runner->resetRoleData();
    layer->addChild(runner, GameLayer::kRunnerZ);
    EXPECT_EQ(runner->getState(), PState::Fly);
}

}  // namespace
