/*
 * Checks what a pet takes from the course and how its share of the pay is shown. The tests write
 * the pet's skills, add the pet and then update it by hand, since the fixture takes the layer off
 * the update schedule. A prop is placed on the pet between two updates, so the second update is
 * the one that may collect it. Whatever the pet collects is then looked for in the runner's coin
 * count and the global score.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/Classes/Actors/ContactFixture.h"

namespace {

using engine::Vec2;
constexpr float kStep = 1.0f / 60;

class PetPickups : public ContactFixture {
protected:
    /// A prop of `kind` filed where the pet is now, moved by `dx`.
    Monster* propAtPet(const Pet* pet, int kind, float dx = 0) {
        // The pet's position is read at the moment of this call, so the pet has to be updated into
        // place first, and the prop does not follow it afterwards.
        Monster* prop = putProp(kind);
        prop->setPosition(pet->getPosition() + Vec2(dx, 0));
        return prop;
    }
};

TEST_F(PetPickups, AFlyStarPetCatchesTheStarsItTouchesForTheRunner) {
    usePetSkills({{kFlyStarSkill, 0, kFlyStarItem, 0, 0}}, kTenPointItems);
    Pet* pet = addPet();
    ASSERT_TRUE(pet->getPetInfo().collectsFlyStars);
    pet->update(kStep);
    // With 50 percent on top, a star worth 10 pays 10 * 1.5 = 15.
    global()->scoreBonusTotal = 50;
    Monster* star = propAtPet(pet, Monster::FlyStar);
    Monster* coin = propAtPet(pet, Monster::Gold);
    Monster* farStar = propAtPet(pet, Monster::FlyStar, 600);
    pet->update(kStep);
    EXPECT_FALSE(listed(layer->getPropsList(), star));
    EXPECT_EQ(star->getParent(), nullptr);
    EXPECT_FLOAT_EQ(global()->runScore, 15) << "the star pays as the runner's";
    EXPECT_TRUE(listed(layer->getPropsList(), coin)) << "only stars";
    EXPECT_EQ(runner->coinCount, 0);
    EXPECT_TRUE(listed(layer->getPropsList(), farStar));
}

TEST_F(PetPickups, APetWithoutTheStarSkillLeavesStarsAlone) {
    usePetSkills({});
    Pet* pet = addPet();
    pet->update(kStep);
    Monster* star = propAtPet(pet, Monster::FlyStar);
    pet->update(kStep);
    EXPECT_TRUE(listed(layer->getPropsList(), star));
}

TEST_F(PetPickups, WhileDrawingAllPropsThePetTakesWhatTouchesItInTheSameFrame) {
    usePetSkills({});
    Pet* pet = addPet();
    pet->update(kStep);
    Monster* before = propAtPet(pet, Monster::Gold);
    pet->update(kStep);
    EXPECT_TRUE(listed(layer->getPropsList(), before)) << "not while the skill is off";

    pet->exeTheProp(Pet::PROPNUM::AllProps);
    ASSERT_TRUE(pet->isGetAllProps());
    // The coin placed before the skill began is still listed at the pet; left there, it would be
    // taken too and the count below would be 3.
    layer->getPropsList().clear();
    Monster* coin = propAtPet(pet, Monster::Gold);
    Monster* sweet = propAtPet(pet, Monster::Sweet1, 5);
    Monster* far = propAtPet(pet, Monster::Gold, 900);
    pet->update(kStep);
    EXPECT_FALSE(listed(layer->getPropsList(), coin));
    EXPECT_FALSE(listed(layer->getPropsList(), sweet));
    EXPECT_EQ(coin->getParent(), nullptr);
    // One for the coin and one for the sweet, because a sweet also adds to the coin count.
    EXPECT_EQ(runner->coinCount, 2) << "counted for the runner";
    EXPECT_EQ(global()->runSweets, 1);
    EXPECT_TRUE(listed(layer->getPropsList(), far));
}

TEST_F(PetPickups, TheMagnetPullsTowardThePetWhileItDrawsAllProps) {
    usePetSkills({});
    Pet* pet = addPet();
    pet->update(kStep);
    const float half = runner->getContentSize().height / 2;
    EXPECT_EQ(layer->getMagnetTarget(), runner->getPosition() + Vec2(0, half));
    pet->exeTheProp(Pet::PROPNUM::AllProps);
    EXPECT_EQ(layer->getMagnetTarget(), pet->getPosition() + Vec2(0, half));
}

TEST_F(PetPickups, ClearScreenShowsThePetsShareOfADefeatedMonster) {
    struct Case {
        const char* what;
        bool doubleImage;
        int petImage;
    };
    // Both cases pay 10 * 1.3 = 13. The runner's image shows 10 plus 20 percent, 12; the pet's
    // shows 10 percent, 1, and with the doubling 1 + 20 = 21.
    const Case cases[] = {{"plain", false, 1}, {"score image doubling", true, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        usePetSkills({}, kTenPointItems);
        addPet();
        // Labels of the case before would otherwise be compared as well.
        for (Monster* label : childrenOfKind(Monster::ScoreLabel)) label->removeFromParent();
        global()->roleScoreBonus = 20;
        global()->petScoreBonus = 10;
        global()->scoreBonusTotal = 30;
        global()->runScore = 0;
        runner->info.doubleScoreImage = c.doubleImage;
        const Vec2 at = putMonster(Monster::GroundMonster, 100)->getPosition();
        layer->removeMonsters(480);
        EXPECT_FLOAT_EQ(global()->runScore, 13);
        const std::vector<Image> expected = {{12, 0, at - Vec2(0, 20), engine::Node::kInvalidTag},
                                             {c.petImage, 1, at + Vec2(20, -60), engine::Node::kInvalidTag}};
        EXPECT_EQ(scoreImages(), expected);
    }
}

}  // namespace
