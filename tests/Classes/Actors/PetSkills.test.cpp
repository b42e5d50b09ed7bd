/*
 * Drives the timed pet skills through whole cycles with steps of a fixed size. A skill that acts
 * from ahead passes through following, flying out, acting and returning, and the tests count
 * updates to pin the frame in which one phase gives way to the next. Spawner pets stay out of that
 * flight and are checked by the props they add to the layer's list. The skill table supplies the
 * cooldown and the duration, so the step counts in the loops have to agree with the rows written
 * at the top of each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Actors/StaticMonster.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/Classes/Actors/PetFixture.h"

namespace {

// These values go into the skillenum column of the table that usePetSkills writes.
constexpr int kMagnetSkill = 12;
constexpr int kClearSkill = 13;
constexpr int kSpawnSkill = 15;
constexpr float kStep = 0.125f;  // seconds: steps of this size add up exactly

class PetSkills : public PetFixture {
protected:
    /// A spike in the monster list, `ahead` points in front of the runner.
    Monster* addSpike(float ahead) {
        StaticMonster* spike = StaticMonster::create(Monster::Stab);
        spike->setPosition(runner->getPositionX() + ahead, kGround);
        layer->addChild(spike, GameLayer::kActorZ);
        layer->getMonstersList().push_back(spike);
        return spike;
    }
};

TEST_F(PetSkills, TheClearScreenPetFliesAheadClearsEveryFrameAndComesBack) {
    // Every 16 s, for 1 s (8 steps). The tables give whole seconds.
    usePetSkills({{kClearSkill, 0, 0, 16, 1}});
    Pet* pet = addPet();
    const engine::Vec2 at = runner->getPosition();
    // Steps 1 to 127 reach 15.875 s, one step short of the cooldown, so the pet must still be
    // following in all of them.
    for (int step = 1; step < 128; ++step) {
        pet->update(kStep);
        ASSERT_FALSE(pet->isFlyingToHead()) << step;
    }
    addSpike(300);
    pet->update(kStep);  // 16 s: the flight starts; this frame the pet still follows
    ASSERT_TRUE(pet->isFlyingToHead());
    EXPECT_EQ(pet->getCurrentAction(), Pet::PROPNUM::ClearMonsters);
    EXPECT_EQ(layer->getMonstersList().size(), 1u) << "nothing cleared before the pet is ahead";

    // Out: 20 points right and 10 down a step from 50 behind and 150 above the runner.
    int step = 0;
    // After 12 steps the pet is 20 * 12 - 50 = 190 points ahead and after 13 it is 210, which ends
    // the loop. The limit of 30 keeps a pet that does not advance from looping forever.
    while (pet->getPositionX() - at.x < 200 && step < 30) {
        pet->update(kStep);
        ++step;
        ASSERT_EQ(pet->getPosition(), engine::Vec2(at.x - 50 + 20.0f * step, at.y + 150 - 10.0f * step)) << step;
        EXPECT_FALSE(pet->getSkillEffect()->isVisible());
    }
    EXPECT_EQ(step, 13);

    // Ahead: the action runs in every one of its frames, with both effects shown.
    for (int frame = 1; frame <= 8; ++frame) {
        SCOPED_TRACE(frame);
        // A new spike in each frame shows that the clearing is repeated; a single clearing at the
        // start would leave the later ones listed.
        addSpike(100.0f * frame);
        pet->update(kStep);
        EXPECT_EQ(pet->getPosition(), engine::Vec2(at.x - 50 + 20.0f * 13, at.y + 150 - 10.0f * 13));
        EXPECT_TRUE(layer->getMonstersList().empty());
        EXPECT_EQ(pet->getSkillEffect()->isVisible(), frame < 8);
        EXPECT_EQ(pet->getStarTrail()->isVisible(), frame < 8);
        EXPECT_EQ(pet->isReturning(), frame == 8);
    }

    // Back by the same steps, then following again.
    for (int back = 12; back >= 0; --back) {
        // The fly step counts down from 13, so the pet passes through the same points as on the
        // way out and ends at step 0.
        pet->update(kStep);
        ASSERT_EQ(pet->getFlyStep(), back);
        ASSERT_EQ(pet->getPosition(), engine::Vec2(at.x - 50 + 20.0f * back, at.y + 150 - 10.0f * back));
    }
    pet->update(kStep);
    EXPECT_FALSE(pet->isReturning());
    EXPECT_FALSE(pet->isFlyingToHead());
    pet->update(kStep);
    // The flight path begins 50 points behind the runner while the following pet keeps 80 behind,
    // so this tells following from standing at step 0.
    EXPECT_FLOAT_EQ(pet->getPositionX(), at.x - 80);
    addSpike(300);
    pet->update(kStep);
    EXPECT_EQ(layer->getMonstersList().size(), 1u) << "no clearing while following";
}

TEST_F(PetSkills, TheMagnetPetDrawsThePropsAheadOnlyWhileItActs) {
    // Every 4 s, for 1 s (8 steps).
    usePetSkills({{kMagnetSkill, 0, 0, 4, 1}});
    Pet* pet = addPet();
    auto addCoin = [&](float ahead) {
        StaticMonster* coin = StaticMonster::create(Monster::Gold);
        coin->setPosition(runner->getPositionX() + ahead, 600);
        layer->addChild(coin, GameLayer::kActorZ);
        layer->getPropsList().push_back(coin);
        return coin;
    };
    Monster* near = addCoin(700);
    // The limit lies at 0.8 * 960 = 768 points ahead: the coin at 700 is inside it, this one at
    // 818 outside.
    Monster* far = addCoin(0.8f * 960 + 50);
    for (int step = 0; step < 32; ++step) pet->update(kStep);
    ASSERT_TRUE(pet->isFlyingToHead());
    while (pet->isFlyingToHead() && !pet->isGetAllProps()) pet->update(kStep);
    EXPECT_TRUE(pet->isGetAllProps());
    EXPECT_TRUE(near->getIsMagnet());
    EXPECT_FALSE(far->getIsMagnet());
    // The first acting frame was the one that ended the loop above, so these are frames 2 to 7 of
    // 8.
    for (int frame = 2; frame < 8; ++frame) {
        pet->update(kStep);
        EXPECT_TRUE(pet->isGetAllProps()) << frame;
    }
    pet->update(kStep);
    EXPECT_FALSE(pet->isGetAllProps()) << "off in the frame the action time runs out";
    EXPECT_TRUE(pet->isReturning());
}

TEST_F(PetSkills, SpawnerPetsDropTheirPickUps) {
    struct Case {
        const char* what;
        int param2;  // the item the spawner drops
        int count;
        float interval;  // seconds
        int kind;
        bool playsSkill;
    };
    const Case cases[] = {
        {"fly stars", 160007, 3, 10, Monster::FlyStar, false},
        {"dash props", 160019, 2, 4, Monster::FlyProp, true},
        {"giant props", 160021, 1, 5, Monster::InvincibleProp, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        usePetSkills({{kSpawnSkill, c.count, c.param2, c.interval, 0}});
        Pet* pet = addPet();
        // For an interval of 10 s this gives 20 steps; the loop below runs 19 of them, and the
        // single update after it completes the interval.
        const int steps = static_cast<int>(c.interval / 0.5f);
        for (int cycle = 1; cycle <= 2; ++cycle) {
            SCOPED_TRACE(cycle);
            const int before = propsOfKind(c.kind);
            for (int step = 1; step < steps; ++step) pet->update(0.5f);
            EXPECT_EQ(movementOf(pet), "run");
            EXPECT_EQ(propsOfKind(c.kind), before);
            pet->update(0.5f);
            EXPECT_EQ(movementOf(pet), c.playsSkill ? "skill" : "run");
            // A pet that plays its skill has dropped nothing yet at this point; the others drop in
            // the same update.
            EXPECT_EQ(propsOfKind(c.kind), before + (c.playsSkill ? 0 : c.count));
            // A played "skill" drops them when its loop completes, then "run" again.
            stepFrames(40);
            EXPECT_EQ(movementOf(pet), "run");
            EXPECT_EQ(propsOfKind(c.kind), before + c.count);
        }
        for (Monster* prop : layer->getPropsList()) prop->removeFromParent();
        layer->getPropsList().clear();
    }
}

}  // namespace
