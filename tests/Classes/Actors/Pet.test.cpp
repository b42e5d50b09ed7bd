/*
 * Checks a pet on the game layer: that each id yields its own body, that the pet keeps its place
 * by the runner, spends its skill charges, plays its movements and gives its animation files back.
 * Pets are made through addPet or loadPet, and a new one takes the place of the one before. The
 * tests that count charges set the skill rows with usePetSkills before they make the pet. Time is
 * driven either by calling update directly, for one exact step, or by whole frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Actors/StaticMonster.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "tests/Classes/Actors/PetFixture.h"

namespace {

// Kinds of skill row: 14 gives revives and 11 gives saves from bullets, with param1 as the number
// of charges.
constexpr int kReviveSkill = 14;
constexpr int kBulletSaveSkill = 11;

class PetFollow : public PetFixture {};

TEST_F(PetFollow, EveryPetIsMadeWithItsBodyFollowsAndHoldsItsOwnReviveCharges) {
    struct Case {
        int petId;
        const char* armature;
        bool centredEffects;
    };
    const Case cases[] = {
        {140001, "pet_egg", false},     {140002, "pet_goblin", false}, {140003, "pet_Poley", false},
        {140004, "pet_Paper", false},   {140005, "pet_sea_dog", true}, {140006, "pet_pumpkin", true},
        {140007, "pet_ginseng", false}, {140008, "pet_cactus", false}, {140009, "pet_flower", false},
    };
    // Pet 140001 + i carries i + 1 revive charges: each class reads its own row.
    std::vector<Skill> skills;
    for (int i = 0; i < 9; ++i) skills.push_back({kReviveSkill, i + 1});
    usePetSkills(skills);
    const engine::Vec2 at = runner->getPosition();
    for (int i = 0; i < 9; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.petId);
        Pet* pet = addPet(c.petId);
        ASSERT_NE(pet, nullptr);
        EXPECT_EQ(layer->getPet(), pet);
        EXPECT_EQ(pet->getParent(), layer);
        EXPECT_EQ(pet->getLocalZOrder(), GameLayer::kPetZ);
        EXPECT_EQ(pet->getPetId(), c.petId);
        ASSERT_NE(pet->getBodyAnimation(), nullptr);
        EXPECT_EQ(pet->getBodyAnimation()->getArmatureName(), c.armature);
        EXPECT_EQ(movementOf(pet), "run");
        EXPECT_EQ(pet->getContentSize(), pet->getBodyAnimation()->getContentSize());
        ASSERT_NE(pet->getSkillEffect(), nullptr);
        ASSERT_NE(pet->getStarTrail(), nullptr);
        EXPECT_FALSE(pet->getSkillEffect()->isVisible());
        EXPECT_FALSE(pet->getStarTrail()->isVisible());
        // Only 140005 and 140006 have their effects in the middle of the body; the others have
        // them at the pet's origin.
        const engine::Vec2 centre =
            c.centredEffects ? engine::Vec2(pet->getContentSize().width / 2, pet->getContentSize().height / 2)
                             : engine::Vec2(0, 0);
        EXPECT_EQ(pet->getSkillEffect()->getPosition(), centre);
        EXPECT_EQ(pet->getStarTrail()->getPosition(), centre);

        // Behind and above the runner, bobbing while it runs, level while it jumps.
        runner->state = Role::PState::Running;
        pet->update(kFrame);
        EXPECT_FLOAT_EQ(pet->getPositionX(), at.x - 80);
        // A new pet's phase is 0 and the first update raises it to 0.1 before it is used, so the
        // pet stands about 2 points above at.y + 100.
        EXPECT_FLOAT_EQ(pet->getPositionY(), at.y + 100 + std::sin(0.1f) * 20);
        runner->state = Role::PState::JumpUp;
        pet->update(kFrame);
        EXPECT_EQ(pet->getPosition(), engine::Vec2(at.x - 80, at.y + 100));

        // The getter is true while a charge is left, and each call of the setter uses one up. The
        // third pet, i = 2, answers true three times and then false.
        for (int use = 1; use <= i + 1; ++use) {
            EXPECT_TRUE(pet->getIsReviveUsed()) << "before use " << use;
            pet->setIsReviveUsed(false);
        }
        EXPECT_FALSE(pet->getIsReviveUsed());
        pet->setIsReviveUsed(true);
        EXPECT_FALSE(pet->getIsReviveUsed()) << "charges never come back";
        EXPECT_FALSE(pet->getSaveRoleFromBullt());
    }
    // Only the last pet stays on the layer.
    int pets = 0;
    for (engine::Node* child : layer->getChildren()) pets += dynamic_cast<Pet*>(child) != nullptr;
    EXPECT_EQ(pets, 1);

    // An id that is no pet (none selected) leaves the run without one.
    EXPECT_EQ(layer->loadPet(-1), nullptr);
    EXPECT_EQ(layer->getPet(), nullptr);
    EXPECT_EQ(layer->loadPet(140010), nullptr);
}

TEST_F(PetFollow, BobbingStartsOverAt6Point3AndWaitsWhileTheRunnerIsInTheAir) {
    Pet* pet = addPet();
    float last = 0;
    int wrapFrame = 0;
    // Ends at the wrap; 70 leaves room beyond the expected frame 64 and stops the loop if the
    // phase never starts over.
    for (int frame = 1; frame <= 70 && !wrapFrame; ++frame) {
        pet->update(kFrame);
        if (pet->getBobPhase() < last) {
            wrapFrame = frame;
            // 6.3 is just past a full turn of the sine, 2 pi or about 6.283, so going back to 0
            // barely shifts the pet.
            EXPECT_GE(last, 6.3f);
            EXPECT_FLOAT_EQ(pet->getBobPhase(), 0.1f) << "back to 0 and on by a step in the same frame";
        } else {
            EXPECT_NEAR(pet->getBobPhase() - last, 0.1f, 1e-4);
        }
        last = pet->getBobPhase();
    }
    // 6.3 / 0.1 is 63 steps up and the 64th starts over; adding 0.1 as a float can shift that by
    // one frame.
    EXPECT_NEAR(wrapFrame, 64, 1);

    struct Case {
        Role::PState state;
        bool bobs;
    };
    // Only Running and Slip advance the phase. In the other states it is held, not reset, and the
    // last row shows that it goes on from there.
    const Case cases[] = {{Role::PState::Slip, true},      {Role::PState::JumpUp, false},
                          {Role::PState::JumpDown, false}, {Role::PState::Floating, false},
                          {Role::PState::Pop, false},      {Role::PState::Fly, false},
                          {Role::PState::Dead, false},     {Role::PState::Running, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        runner->state = c.state;
        const float before = pet->getBobPhase();
        pet->update(kFrame);
        EXPECT_NEAR(pet->getBobPhase(), before + (c.bobs ? 0.1f : 0), 1e-5);
    }
}

TEST_F(PetFollow, ChargesForRevivesAndBulletSavesFallOnePerUse) {
    struct Case {
        Skill skill;
        int revives, saves;
    };
    const Case cases[] = {
        {{kReviveSkill, 2}, 2, 0}, {{kBulletSaveSkill, 2}, 0, 2}, {{kBulletSaveSkill, 0}, 0, 0}, {{}, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.skill.kind << ", charges " << c.skill.param1);
        usePetSkills({c.skill});
        Pet* pet = addPet();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pet->getIsReviveUsed(), i < c.revives) << i;
            EXPECT_EQ(pet->getSaveRoleFromBullt(), i < c.saves) << i;
            // The setters get opposite and changing values, yet a charge must fall at each call
            // whatever is passed. With 2 revives the getter is true at i = 0, still true after the
            // call with true, and false after the call with false.
            pet->setIsReviveUsed(i % 2 == 0);
            pet->setSaveRoleFromBullt(i % 2 == 1);
        }
    }
}

TEST_F(PetFollow, ReviveAndSaveActionsPlayTheSkillAndBackToRun) {
    Pet* pet = addPet();
    struct Case {
        Pet::PROPNUM action;
        const char* movement;
    };
    // The rows run on one pet, so their order matters: the last SaveStart sets "skill" so that
    // None can be seen to leave the movement alone.
    const Case cases[] = {{Pet::PROPNUM::ReviveStart, "skill"}, {Pet::PROPNUM::ReviveEnd, "run"},
                          {Pet::PROPNUM::SaveStart, "skill"},   {Pet::PROPNUM::SaveEnd, "run"},
                          {Pet::PROPNUM::SaveStart, "skill"},   {Pet::PROPNUM::None, "skill"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        pet->exeTheProp(c.action);
        EXPECT_EQ(movementOf(pet), c.movement);
    }
    // A completed loop of "skill" (here with no spawner) returns the pet to "run".
    stepFrames(40);
    EXPECT_EQ(movementOf(pet), "run");
    EXPECT_TRUE(layer->getPropsList().empty());
}

TEST_F(PetFollow, APausedPetFreezesItsBody) {
    Pet* pet = addPet();
    pet->petPause();
    const float frame = pet->getBodyAnimation()->getCurrentFrame();
    stepFrames(10);
    EXPECT_EQ(pet->getBodyAnimation()->getCurrentFrame(), frame);
    EXPECT_TRUE(pet->isPaused());
    pet->petResume();
    stepFrames(10);
    EXPECT_NE(pet->getBodyAnimation()->getCurrentFrame(), frame);
    EXPECT_FALSE(pet->isPaused());
}

TEST_F(PetFollow, PetsUseTheirAnimationFilesOnceEach) {
    // The game layer uses some of these files too: a pet that goes must not take them away.
    engine::ArmatureDataCache* cache = engine::ArmatureDataCache::getInstance();
    struct Case {
        int petId;
        const char* file;
    };
    const Case cases[] = {{140001, "Armature/pet_egg.ExportJson"},
                          {140001, "Armature/NewAnimation.ExportJson"},
                          {140006, "Armature/pet_pumpkin.ExportJson"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const int before = cache->getFileUseCount(c.file);
        Pet* first = addPet(c.petId);
        engine::RefPtr<Pet> second(layer->loadPet(c.petId));  // takes the first one's place
        ASSERT_NE(second.get(), nullptr);
        EXPECT_NE(first, second.get());
        // The first pet is off the layer but not yet freed, so both count as users until the frame
        // ends.
        EXPECT_EQ(cache->getFileUseCount(c.file), before + 2);
        director().drawFrame();  // the first pet goes
        EXPECT_EQ(cache->getFileUseCount(c.file), before + 1);
        second->removeFromParent();
        second.reset();
        // 0 is no pet either, so the layer is left without one, and the count must fall back to
        // where it began.
        layer->loadPet(0);
        director().drawFrame();
        EXPECT_EQ(cache->getFileUseCount(c.file), before);
    }
}

}  // namespace
