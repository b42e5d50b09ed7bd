/*
 * Pauses actors in the middle of their motion and checks what stops, what goes on and where each
 * one carries on afterwards. The game-wide pause is tested through the layer's lists, the rest by
 * pausing single actors. A pause does not mean the same for every kind: static props go on
 * bobbing, a dropping ground monster goes on falling, while ghosts and arrows stand still with
 * their clocks. That is why some checks compare x alone and others the whole position.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/base/Ref.h"
#include "tests/Classes/Actors/MonsterFixture.h"

namespace {

using MonsterPause = MonsterFixture;

TEST_F(MonsterPause, AGamePauseReachesEveryListedActor) {
    const std::vector<int> kinds = {11, 13, 15, 17, 18, 36, 101, 102, 104, 202};
    for (int type : kinds) layer->createMonsters({{"type", type}, {"x", runnerX + 300}, {"y", 100.0f}});
    layer->createFlyMonsters(Monster::Ghost, engine::Vec2(runnerX + 500, 100));
    layer->createFlyMonsters(Monster::FlyStar, engine::Vec2(runnerX + 100, 100));
    std::vector<engine::RefPtr<Monster>> listed;  // held: a test failure must not leave them dangling
    for (Monster* actor : layer->getMonstersList()) listed.emplace_back(actor);
    for (Monster* actor : layer->getPropsList()) listed.emplace_back(actor);
    // A multiset ignores the order and which of the two lists an actor is on, but still notices
    // one that is missing or listed twice.
    std::multiset<int> listedKinds;
    for (const auto& actor : listed) listedKinds.insert(actor->getMonsterType());
    std::multiset<int> expected(kinds.begin(), kinds.end());
    expected.insert({Monster::Ghost, Monster::FlyStar});
    ASSERT_EQ(listedKinds, expected) << "every actor made is listed, so the pause can reach it";
    // Gets the motions going first, so that the pause has something to stop.
    stepFrames(5);  // the ghost flies, the star bursts out

    // Keeps the order of the held list, so that index i means the same actor in every snapshot.
    auto places = [&] {
        std::vector<engine::Vec2> at;
        for (const auto& actor : listed) at.push_back(actor->getPosition());
        return at;
    };
    layer->gamePause();
    for (const auto& actor : listed) {
        SCOPED_TRACE(actor->getMonsterType());
        EXPECT_TRUE(actor->isMonsterPaused());
        if (actor->getArmature()) {
            EXPECT_TRUE(actor->getArmature()->isPaused());
        }
    }
    const std::vector<engine::Vec2> pausedAt = places();
    stepFrames(10);
    for (size_t i = 0; i < listed.size(); ++i) {
        SCOPED_TRACE(listed[i]->getMonsterType());
        // Height is left out because the bobbing runs on through the pause.
        EXPECT_EQ(listed[i]->getPositionX(), pausedAt[i].x) << "nothing moves along the course while paused";
    }

    layer->gameResume();
    for (const auto& actor : listed) {
        SCOPED_TRACE(actor->getMonsterType());
        EXPECT_FALSE(actor->isMonsterPaused());
        if (actor->getArmature()) {
            EXPECT_FALSE(actor->getArmature()->isPaused());
        }
    }
    stepFrames(10);
    const Monster* ghost = nullptr;
    for (size_t i = 0; i < listed.size(); ++i) {
        if (listed[i]->getMonsterType() == Monster::Ghost) {
            ghost = listed[i].get();
            EXPECT_NE(ghost->getPositionX(), pausedAt[i].x) << "the ghost flies on after the resume";
        }
    }
    // Without a ghost in the list the check inside the loop would not run at all, and the resume
    // would pass untested.
    EXPECT_NE(ghost, nullptr);
}

// swing() starts two things, an action that bobs and a drift of 9 points a frame. Pausing the
// monster stops the drift and the skeleton but leaves the action alone.
TEST_F(MonsterPause, APausedStaticPropKeepsBobbingButStopsDrifting) {
    Monster* prop = place(StaticMonster::create(Monster::Gold), engine::Vec2(runnerX + 300, 100));
    prop->swing();
    stepFrames(2);
    prop->pauseMonster();
    const engine::Vec2 at = prop->getPosition();
    const float frame = prop->getArmature()->getCurrentFrame();
    stepFrames(20);
    EXPECT_EQ(prop->getPositionX(), at.x);
    EXPECT_GT(prop->getPositionY(), at.y + 10);
    EXPECT_EQ(prop->getArmature()->getCurrentFrame(), frame);
    prop->resumeMonster();
    stepFrames(1);
    // One step of 9 and no more: the 20 paused frames are not made up for after the resume.
    EXPECT_FLOAT_EQ(prop->getPositionX(), at.x + 9);
}

TEST_F(MonsterPause, APausedObjectIgnoresItsBurstPullAndDrift) {
    // Far below the actors, so that a bursting gift does not land within these frames and change
    // its motion.
    addGround(-500);
    struct Case {
        const char* what;
        std::function<void(Monster*)> start;
    };
    const Case cases[] = {
        {"burst", [](Monster*) {}},  // a gift bursts out as it enters
        {"pull", [](Monster* m) { m->updateMagnetAction(); }},
        {"drift", [](Monster* m) { m->swing(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StaticMonster* actor = StaticMonster::create(Monster::Sweet10);
        // The comparison needs a std::string, as comparing two char pointers would compare
        // addresses and not the text. The flag also has to be set before placing, since the burst
        // starts on entry.
        actor->setGift(c.what == std::string("burst"));
        place(actor, engine::Vec2(runnerX + 300, 300));
        c.start(actor);
        actor->pauseMonster();
        // Sideways: the bobbing action alone may still move it up and down.
        const float x = actor->getPositionX();
        stepFrames(10);
        EXPECT_EQ(actor->getPositionX(), x);
        actor->resumeMonster();
        // After the resume x has to change, which proves that the motion was held and not
        // cancelled by the pause.
        stepFrames(2);
        EXPECT_NE(actor->getPositionX(), x);
        actor->removeFromParent();
    }
    // Starting the drift while paused does nothing at all.
    Monster* actor = place(StaticMonster::create(Monster::Gold), engine::Vec2(runnerX + 300, 100));
    actor->pauseMonster();
    actor->swing();
    actor->resumeMonster();
    stepFrames(5);
    // The whole position is compared here: a refused swing() must not leave the bobbing action
    // behind either.
    EXPECT_EQ(actor->getPosition(), engine::Vec2(runnerX + 300, 100));
}

TEST_F(MonsterPause, APausedMovingObjectStandsStillAndItsTimeStandsToo) {
    DynamicMonster* arrow = place(DynamicMonster::create(Monster::Arrow), engine::Vec2(800, 200));
    engine::RefPtr<Monster> watch(arrow);  // it removes itself
    DynamicMonster* ghost = DynamicMonster::create(Monster::Ghost);
    // Puts the runner and the ghost 600 points each from the point, so the ghost is in steady
    // flight when it is paused.
    ghost->setBulletPoint(engine::Vec2(runnerX + 600, 100));
    place(ghost, engine::Vec2(runnerX + 1200, 100));
    stepFrames(10);
    arrow->pauseMonster();
    ghost->pauseMonster();
    const engine::Vec2 arrowAt = arrow->getPosition(), ghostAt = ghost->getPosition();
    // Twice the arrow's whole life, so it would be gone by now if its time ran on during the
    // pause.
    stepFrames(60);
    EXPECT_EQ(arrow->getPosition(), arrowAt);
    EXPECT_EQ(ghost->getPosition(), ghostAt);
    EXPECT_TRUE(arrow->getArmature()->isPaused());
    arrow->resumeMonster();
    ghost->resumeMonster();
    stepFrames(10);
    EXPECT_EQ(arrow->getParent(), layer);  // 20 frames of its 30 have passed
    EXPECT_NE(ghost->getPosition(), ghostAt);
    // Brings the frames that count to 32, just past the 30 the arrow lives.
    stepFrames(12);
    EXPECT_EQ(arrow->getParent(), nullptr);
}

// In the bonus map a ground monster drops once it is within 1000 points of the runner, and pausing
// it does not hold that back. Five frames of the growing drop come to about 0.1 * 5 * 6 = 3
// points, so the check asks just for some fall.
TEST_F(MonsterPause, ADroppingGroundMonsterKeepsFallingWhilePaused) {
    putInRunMode(layer, RunMode::Bonus);
    addGround(0);
    StaticMonster* boar = place(StaticMonster::create(Monster::GroundMonster), engine::Vec2(runnerX + 100, 300));
    boar->pauseMonster();
    stepFrames(5);
    EXPECT_LT(boar->getPositionY(), 300);
}

TEST_F(MonsterPause, ATeamPickupPutBackByTheTutorialDriftsAgainUnpaused) {
    settings()->setBoolForKey("HERO_AVATAR_GUIDE", false);
    DynamicMonster* pickup = place(DynamicMonster::create(Monster::TeamPickup), engine::Vec2(runnerX, 300));
    // Three frames are far too few to finish the flight out, so the pickup is paused while still
    // overtaking.
    stepFrames(3);
    pickup->pauseMonster();
    // The tutorial lifts it into the scene, then puts it back.
    engine::RefPtr<Monster> keep(pickup);
    // Without cleanup its actions survive the move between parents. The reference above keeps it
    // alive while it has no parent.
    pickup->removeFromParentAndCleanup(false);
    scene->addChild(pickup, 9999);
    pickup->removeFromParentAndCleanup(false);
    layer->addChild(pickup, 1);
    // Entering the layer again clears the monster's own pause flag, which is separate from the
    // pause of the node lifted by resume() below.
    EXPECT_FALSE(pickup->isMonsterPaused());
    pickup->resume();  // the pause of its node is the game's to undo
    const float x = pickup->getPositionX();
    stepFrames(2);
    stepFrames(10);
    // Twelve frames of drift make 108 points, with room for one frame lost at the start. Flying
    // out at the speed plus 10 would cover at least 120 and fall outside the margin.
    EXPECT_NEAR(pickup->getPositionX(), x + 9 * 12, 9.5f);  // drifting, no longer flying out
}

}  // namespace
