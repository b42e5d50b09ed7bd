/*
 * Steps the scene frame by frame and compares where each moving actor is with where its motion
 * rule puts it. Entering the layer starts most motions, so whatever a motion reads at its start,
 * such as the draw, the bullet point or the boss, is set up before the actor is placed. The layer
 * itself does not scroll here; an actor that keeps its screen place therefore moves by the
 * runner's speed in layer coordinates. Actors that remove themselves are held by a RefPtr so that
 * they can still be read afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Actors/Boss.h"
#include "Actors/Role1.h"
#include "tests/Classes/Actors/MonsterFixture.h"

namespace {

class MonsterMotions : public MonsterFixture {
protected:
    // Creates and places in one go, so the motion has already started when this returns. An actor
    // that needs a setting before it enters, such as a ghost's bullet point, has to be created and
    // placed by hand.
    DynamicMonster* dynamicAt(Monster::M_Type kind, float x, float y) {
        return place(DynamicMonster::create(kind), engine::Vec2(x, y));
    }
    /// The boss as the bombs find it: a kind-105 actor with tag 100.
    Monster* addBoss(float x, float y) {
        // Added directly and not through place(), which gives no tag; the bombs look for the tag.
        StaticMonster* boss = StaticMonster::create(Monster::Boss);
        boss->setPosition(x, y);
        boss->setContentSize(engine::Size(10, 10));
        layer->addChild(boss, 2, Boss::kLayerTag);
        return boss;
    }
};

// The ghost's step is the runner's speed times the ghost's distance to the point, divided by the
// runner's distance to it, so that both arrive together. With 300 points before the runner and 600
// beyond the point, the ghost has to go at 600 / 300 = 2 times the speed. Where that makes no
// sense it moves 5 points a frame instead.
TEST_F(MonsterMotions, AGhostIsTimedToMeetTheRunnerAtItsBulletPoint) {
    struct Case {
        const char* what;
        float pointAhead;   // bullet point x - runner x
        float ghostBeyond;  // ghost x - bullet point x
        bool bossMap;
        float expectedStep;  // points left this frame; 0: the runner's speed
    };
    // The row with the runner exactly at the point guards the division, as the distance ahead is
    // then zero. The next two guard the signs, where either side has already gone past.
    const Case cases[] = {
        {"600 before, 600 beyond", 600, 600, false, 0},          {"in the boss map", 600, 600, true, 5},
        {"the runner has passed the point", -10, 600, false, 5}, {"the runner is at the point", 0, 600, false, 5},
        {"the ghost has passed the point", 600, -1, false, 5},   {"300 before, 600 beyond", 300, 600, false, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putInRunMode(layer, c.bossMap ? RunMode::Boss : RunMode::Normal);
        const engine::Vec2 point(runnerX + c.pointAhead, 100);
        DynamicMonster* ghost = DynamicMonster::create(Monster::Ghost);
        // Set before placing, because the ghost needs the point to work out its step.
        ghost->setBulletPoint(point);
        place(ghost, point + engine::Vec2(c.ghostBeyond, 0));
        const float before = ghost->getPositionX();
        stepFrames(1);
        // Decodes the table: 0 stands for the speed, a negative value for twice the speed, and a
        // positive value is the step itself in points.
        const float expected = c.expectedStep == 0 ? speed : c.expectedStep < 0 ? 2 * speed : c.expectedStep;
        EXPECT_FLOAT_EQ(before - ghost->getPositionX(), expected);
        ghost->removeFromParent();
    }
}

TEST_F(MonsterMotions, AScoreLabelRisesForFortyFramesAtItsScreenPlaceThenGoes) {
    layer->createScoreImage(7, engine::Vec2(500, 100), 0);
    Monster* label = childrenOfKind(Monster::ScoreLabel).at(0);
    // The label takes itself off the layer later on, and without this reference the reads after
    // that would touch a dead object.
    engine::RefPtr<Monster> watch(label);
    for (int frame = 1; frame <= 40; ++frame) {
        stepFrames(1);
        ASSERT_EQ(label->getParent(), layer) << frame;
        EXPECT_FLOAT_EQ(label->getPositionY(), 100.0f + static_cast<float>(frame));
        EXPECT_FLOAT_EQ(label->getPositionX(), 500 + speed * static_cast<float>(frame));
    }
    // Frame 41 removes the label without moving it, so its height ends at 100 + 40 = 140.
    stepFrames(1);
    EXPECT_EQ(label->getParent(), nullptr);
    stepFrames(2);  // nothing reaches it after it went
    EXPECT_EQ(label->getPositionY(), 140);
}

TEST_F(MonsterMotions, AScoreLabelStandsStillWhileTheRunIsPaused) {
    layer->createScoreImage(7, engine::Vec2(500, 100), 1);
    Monster* label = childrenOfKind(Monster::ScoreLabel).at(0);
    layer->setRunPaused(true);
    // Longer than the 40 frames of a label's life, so this also shows that its time stands still:
    // after the pause it goes on with its first step.
    stepFrames(60);
    EXPECT_EQ(label->getPosition(), engine::Vec2(500, 100));
    EXPECT_EQ(label->getParent(), layer);
    layer->setRunPaused(false);
    stepFrames(1);
    EXPECT_EQ(label->getPositionY(), 101);
}

TEST_F(MonsterMotions, AWarningArrowShowsHalfASecondAtItsScreenPlace) {
    DynamicMonster* arrow = dynamicAt(Monster::Arrow, 800, 200);
    EXPECT_EQ(arrow->getScaleX(), 1.5f);
    engine::RefPtr<Monster> watch(arrow);
    // Half a second is 30 frames. The checks at 29 and 31 leave a frame of room on each side, so
    // rounding in the summed frame times cannot upset them.
    stepFrames(29);
    EXPECT_EQ(arrow->getParent(), layer);
    EXPECT_FLOAT_EQ(arrow->getPositionX(), 800 + 29 * speed);
    stepFrames(2);
    EXPECT_EQ(arrow->getParent(), nullptr);
}

TEST_F(MonsterMotions, AThrownBombArcsUpThenEndsAtTheBossHeight) {
    // The boss 600 points ahead and 100 lower; it keeps its screen place, so it
    // moves by the runner's speed in the layer as the bomb does.
    Monster* boss = addBoss(1600, 300);
    DynamicMonster* bomb = dynamicAt(Monster::BossBomb, 1000, 400);
    const float frames = 600 / DynamicMonster::kBombSpeedX;
    // The bomb starts at 10 points a frame upwards and has to be 100 lower after n frames: -100 =
    // 10 n - g n² / 2, which gives g = 2 (100 + 10 n) / n².
    EXPECT_FLOAT_EQ(bomb->getBombGravity(), 2 * (100 + 10 * frames) / (frames * frames));
    float highest = bomb->getPositionY();
    int frame = 0;
    // The cap makes a bomb that misses fail the assertion below instead of looping for ever.
    while (!bomb->getBombHit() && frame < 100) {
        stepFrames(1);
        boss->setPositionX(boss->getPositionX() + speed);
        highest = std::max(highest, bomb->getPositionY());
        ++frame;
    }
    ASSERT_TRUE(bomb->getBombHit());
    EXPECT_GT(highest, 400 + 100);  // rises first: 10 points a frame, slowing
    EXPECT_NEAR(frame, frames, 3);
    // The bomb falls at more than 10 points a frame by then, so the height at the hit can be off
    // by a frame or two of falling.
    EXPECT_NEAR(bomb->getPositionY(), 300, 25);
    EXPECT_EQ(bomb->getArmature()->getCurrentMovementName(), "bz");

    // After the hit it keeps its screen place until its blast has played once.
    const engine::Vec2 hitAt = bomb->getPosition();
    engine::RefPtr<Monster> watch(bomb);
    stepFrames(1);
    EXPECT_FLOAT_EQ(bomb->getPositionX(), hitAt.x + speed);
    EXPECT_FLOAT_EQ(bomb->getPositionY(), hitAt.y);
    // Stops as soon as the bomb has left; the cap covers a blast that does not end. The two frames
    // after it show that nothing still acts on the removed bomb.
    for (int i = 0; i < 600 && bomb->getParent(); ++i) stepFrames(1);
    EXPECT_EQ(bomb->getParent(), nullptr);
    stepFrames(2);
}

TEST_F(MonsterMotions, ABombWithoutABossOrWithoutAFlightTimeIsSafe) {
    {
        SCOPED_TRACE("no boss");
        // The bomb has left the layer again by the time it is returned, so the reference is taken
        // at once.
        engine::RefPtr<Monster> bomb(dynamicAt(Monster::BossBomb, 1000, 400));
        EXPECT_EQ(bomb->getParent(), nullptr);
    }
    // The flight time comes from the distance to the boss and is squared as a divisor in the
    // gravity. Zero, negative and very short distances must therefore still give finite numbers,
    // as one NaN would spoil every later position.
    for (float bossAhead : {0.0f, -50.0f, 4.0f}) {
        SCOPED_TRACE(bossAhead);
        Monster* boss = addBoss(1000 + bossAhead, 380);
        DynamicMonster* bomb = dynamicAt(Monster::BossBomb, 1000, 400);
        EXPECT_TRUE(std::isfinite(bomb->getBombGravity()));
        stepFrames(1);
        EXPECT_TRUE(std::isfinite(bomb->getPositionX()) && std::isfinite(bomb->getPositionY()));
        bomb->removeFromParent();
        boss->removeFromParent();
    }
    {
        SCOPED_TRACE("the boss leaves during the flight");
        Monster* boss = addBoss(1600, 300);
        DynamicMonster* bomb = dynamicAt(Monster::BossBomb, 1000, 400);
        engine::RefPtr<Monster> watch(bomb);
        stepFrames(1);
        // The bomb looks for the boss during its flight too and takes itself away on the next
        // frame when there is none.
        boss->removeFromParent();
        stepFrames(1);
        EXPECT_EQ(bomb->getParent(), nullptr);
    }
}

TEST_F(MonsterMotions, ABouncingCoinKeepsNineTenthsOfItsSpeedAtEveryLanding) {
    addGround(100);
    struct Case {
        float landingSpeed;  // points per frame, y upwards
        float after;         // after the frame's gravity
    };
    // Contact reverses the speed whichever way it points.
    const Case cases[] = {{-20, 17}, {-3.4f, 2.06f}, {-3, -1}, {-2.5f, -1}, {0, -1}, {5, -5.5f}};
    // The speed is reversed, cut to nine tenths and then loses 1 to gravity: -20 becomes 18, then
    // 17, and 5 becomes -4.5, then -5.5. Small rebounds are dropped to zero so that the coin comes
    // to rest: -3.4 gives 3.06 and survives, while -3 gives 2.7 and ends at -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.landingSpeed);
        DynamicMonster* coin = dynamicAt(Monster::BounceGold, runnerX + 200, 100);
        // Set after placing, because entering the layer gives the coin a random kick that would
        // overwrite these values.
        coin->setBounceSpeed(3, c.landingSpeed);
        stepFrames(1);
        EXPECT_NEAR(coin->getBounceSpeedY(), c.after, 1e-4);
        // Sideways the coin loses 0.1 a frame, and it moves by the speed left after that loss.
        EXPECT_FLOAT_EQ(coin->getBounceSpeedX(), 2.9f);
        EXPECT_FLOAT_EQ(coin->getPositionX(), runnerX + 200 + 2.9f);
        EXPECT_NEAR(coin->getPositionY(), 100 + c.after, 1e-4);
        coin->removeFromParent();
    }
}

TEST_F(MonsterMotions, AKickedCoinStartsFromTheDraw) {
    struct Case {
        long draw;
        float speedX, speedY;  // speedX relative to the runner's speed
    };
    // Both speeds come from the same draw d: sideways d % 10 - 2 on top of the runner's speed,
    // upwards d % 15 + 11. For 23 that is 3 - 2 = 1 and 8 + 11 = 19.
    const Case cases[] = {{0, -2, 11}, {9, 7, 20}, {14, 2, 25}, {23, 1, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        drawAlways(c.draw);
        DynamicMonster* coin = dynamicAt(Monster::BounceGold, runnerX + 200, 400);
        EXPECT_FLOAT_EQ(coin->getBounceSpeedX(), speed + c.speedX);
        EXPECT_FLOAT_EQ(coin->getBounceSpeedY(), c.speedY);
        EXPECT_EQ(coin->getArmature()->getCurrentMovementName(), "star");
        coin->removeFromParent();
    }
}

TEST_F(MonsterMotions, ATeamPickupOvertakesTheRunnerThenDriftsBack) {
    // With the guide still due, a pickup this close to the runner would spawn it in the middle of
    // the test.
    settings()->setBoolForKey("HERO_AVATAR_GUIDE", false);
    DynamicMonster* pickup = dynamicAt(Monster::TeamPickup, runnerX, 300);
    const float reach = 0.8f * screen.width + 30;
    // The first frame that takes the pickup past its reach. A reach of 1054 at 20 points a frame
    // gives 52 + 1 = 53 frames, which end at 1060.
    const int flyFrames = static_cast<int>(std::floor(reach / (speed + 10))) + 1;
    for (int frame = 1; frame <= flyFrames; ++frame) {
        stepFrames(1);
        ASSERT_FLOAT_EQ(pickup->getPositionX(), runnerX + (speed + 10) * static_cast<float>(frame)) << frame;
    }
    EXPECT_FLOAT_EQ(pickup->getPositionY(), 300.0f - 5.0f * static_cast<float>(flyFrames));
    // Gives the change from flying out to drifting time to finish before the drift is measured.
    stepFrames(2);
    const float x = pickup->getPositionX();
    stepFrames(10);
    EXPECT_FLOAT_EQ(pickup->getPositionX(), x + 90);  // the drift: 9 points a frame
    // One running action means that the flight left nothing behind next to the bobbing.
    EXPECT_EQ(pickup->getNumberOfRunningActions(), 1u);
}

TEST_F(MonsterMotions, TheFirstTeamPickupNearTheRunnerSpawnsTheTeamGuideOnce) {
    struct Case {
        float offset;  // pickup x - runner x before its drift step
        bool guide;
    };
    // The limit is 300 points ahead, inclusive, and a pickup already behind the runner counts as
    // near. The distance is taken before the frame's drift of 9 points; otherwise 300 would fail
    // too.
    const Case cases[] = {{301, false}, {300, true}, {-50, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        settings()->setBoolForKey("HERO_AVATAR_GUIDE", true);
        // A static actor of the same kind has no flight out, so swing() puts it straight into the
        // drift at the chosen offset.
        Monster* pickup = place(StaticMonster::create(Monster::TeamPickup), engine::Vec2(runnerX + c.offset, 0));
        pickup->swing();
        stepFrames(1);
        const bool spawned = !layer->getPropsList().empty();
        EXPECT_EQ(spawned, c.guide);
        // Spawning the guide clears the setting, and that is what keeps it from coming twice. Each
        // case has to set it again.
        EXPECT_EQ(settings()->getBoolForKey("HERO_AVATAR_GUIDE", true), !c.guide);
        if (spawned) {
            const Monster* guide = layer->getPropsList().front();
            EXPECT_EQ(guide->getMonsterType(), Monster::Guide3);
            EXPECT_EQ(guide->getGuideIndex(), 21);
            EXPECT_EQ(guide->getPosition(), engine::Vec2(runnerX + layer->getRunnerWidth() + 30, 0));
            stepFrames(5);
            EXPECT_EQ(layer->getPropsList().size(), 1u);  // once
        }
        // Takes the guide off the list, since the next case judges by whether the list is empty.
        layer->clearNowMap();
        pickup->removeFromParent();
    }
}

TEST_F(MonsterMotions, AMagnetisedCoinAcceleratesTowardsItsTarget) {
    const engine::Vec2 target = layer->getMagnetTarget();
    // The offset makes a 3-4-5 triangle 1000 points long, so the shares start at 0.6 sideways and
    // 0.8 in height. On frame 3 the clock is 0.4 and the coin drops about 30 * 0.16 * 0.8 = 3.8
    // points.
    Monster* coin = place(StaticMonster::create(Monster::Gold), target + engine::Vec2(600, 800));
    coin->swing();
    coin->updateMagnetAction();
    EXPECT_TRUE(coin->getIsMagnet());
    // The pull replaces the bobbing; a leftover action would move the coin as well and spoil the
    // steps below.
    EXPECT_EQ(coin->getNumberOfRunningActions(), 0u);
    engine::Vec2 last = coin->getPosition();
    stepFrames(1);
    EXPECT_LT((coin->getPosition() - last).length(), 1.0f);
    // Frame k moves by the clock squared (8 k / 60) along each axis's share of the way.
    for (int frame = 2; frame <= 30; ++frame) {
        last = coin->getPosition();
        stepFrames(1);
        const engine::Vec2 way = target - last;
        const float clock = 8.0f * static_cast<float>(frame) / 60;
        const engine::Vec2 step = coin->getPosition() - last;
        ASSERT_NEAR(step.y, 30 * clock * clock * way.y / way.length(), 0.05f * std::fabs(step.y) + 0.01f) << frame;
        ASSERT_NEAR(step.x, speed * clock * clock * way.x / way.length(), 0.05f * std::fabs(step.x) + 0.01f) << frame;
    }
}

TEST_F(MonsterMotions, TheMagnetPullsToTheMiddleOfTheRunnersHeight) {
    Role1* runner = Role1::create();
    ASSERT_NE(runner, nullptr);
    layer->setTeam({runner, nullptr, nullptr});
    runner->setPosition(runnerX, 150);
    const engine::Size size = runner->getContentSize();
    // With a height of zero the check below would pass without testing the half.
    ASSERT_GT(size.height, 0);
    EXPECT_EQ(layer->getMagnetTarget(), engine::Vec2(runnerX, 150 + size.height / 2));
    EXPECT_EQ(layer->getRunnerWidth(), size.width);
}

// At the target the way has no length, so dividing by it would give NaN; the coin has to stay
// exactly where it is.
TEST_F(MonsterMotions, AMagnetPullOnItsTargetStaysFinite) {
    Monster* coin = place(StaticMonster::create(Monster::Gold), layer->getMagnetTarget());
    coin->updateMagnetAction();
    stepFrames(5);
    EXPECT_TRUE(std::isfinite(coin->getPositionX()) && std::isfinite(coin->getPositionY()));
    EXPECT_EQ(coin->getPosition(), layer->getMagnetTarget());
}

TEST_F(MonsterMotions, LeavingTheSceneLetsTheMagnetCatchAgain) {
    Monster* coin = place(StaticMonster::create(Monster::Gold), engine::Vec2(runnerX + 100, 0));
    coin->updateMagnetAction();
    // The flag is cleared by leaving the scene, even when the actions are kept.
    coin->removeFromParentAndCleanup(false);
    EXPECT_FALSE(coin->getIsMagnet());
}

TEST_F(MonsterMotions, ASpawnedPropFliesInThenBobsAndDrifts) {
    drawAlways(50);
    Monster* prop = place(StaticMonster::create(Monster::MagnetProp), engine::Vec2(runnerX, 50));
    prop->updatePropAction();
    stepFrames(90);  // 1.5 s
    EXPECT_NEAR(prop->getPositionX(), runnerX + 2000, 0.5f);
    EXPECT_NEAR(prop->getPositionY(), 250, 0.5f);
    // One second of bobbing, with one frame more for the change of motion. The margins below allow
    // for that frame, which is worth 9 points of drift.
    stepFrames(61);  // half the bobbing: 200 points up, and the drift
    EXPECT_NEAR(prop->getPositionY(), 450, 12);
    EXPECT_NEAR(prop->getPositionX(), runnerX + 2000 + 9 * 60, 10);
}

TEST_F(MonsterMotions, AGiftBurstsLandsThenRisesAndBobs) {
    addGround(100);
    drawAlways(0);  // no extra speed, 25 up, no rise after landing
    StaticMonster* gift = StaticMonster::create(Monster::Sweet10);
    // Has to come before placing, because the burst starts as the gift enters the layer.
    gift->setGift(true);
    place(gift, engine::Vec2(runnerX, 100));  // on the ground at once
    stepFrames(1);
    // It lands on its first frame and still moves by that frame's velocity.
    EXPECT_FLOAT_EQ(gift->getPositionX(), runnerX + speed - 0.1f);
    // The frame takes 1 from the upward speed of 25 before moving: 100 + 24 = 124.
    EXPECT_FLOAT_EQ(gift->getPositionY(), 124);
    stepFrames(37);  // the 0.6 s rise, then the drift
    const float x = gift->getPositionX();
    stepFrames(10);
    EXPECT_FLOAT_EQ(gift->getPositionX(), x + 90);
}

TEST_F(MonsterMotions, AGroundMonsterInTheBonusMapDropsOnceTheRunnerComesNear) {
    putInRunMode(layer, RunMode::Bonus);
    addGround(100);
    StaticMonster* boar = StaticMonster::create(Monster::GroundMonster);
    // One point outside the range of 1000, so the monster has to hang still until it is moved to
    // the limit below.
    place(boar, engine::Vec2(runnerX + 1001, 200));
    stepFrames(5);
    EXPECT_EQ(boar->getPositionY(), 200);
    boar->setPositionX(runnerX + 1000);
    float expected = 200;
    float drop = 0;
    for (int frame = 1; frame <= 20; ++frame) {
        stepFrames(1);
        // After n frames the fall adds up to 0.1 n (n + 1): 0.6 points after two frames and 42
        // after twenty, so the compared stretch ends well above the platform at 100.
        drop = std::min(drop + 0.2f, 25.0f);
        expected -= drop;
        if (expected <= 100) break;
        ASSERT_NEAR(boar->getPositionY(), expected, 1e-3) << frame;
    }
    for (int i = 0; i < 200 && boar->getDropSpeed() > 0; ++i) stepFrames(1);
    EXPECT_EQ(boar->getDropSpeed(), 0);
    // Exactly the platform's top: the last step would carry it below, so landing has to set the
    // height.
    EXPECT_EQ(boar->getPositionY(), 100);
    stepFrames(10);
    EXPECT_EQ(boar->getPositionY(), 100);
}

}  // namespace
