/*
 * Checks what happens when the runner touches monsters, blocks, props and gates. The tests set the
 * runner's state and flags directly, put an object beside it and call one of the two collision
 * walks: examRoleCollisionWithMonsters for monsters, springs, spawners and blocks, or
 * examRoleCollisionWithProps for pickups. The results are read from the layer's lists, the
 * runner's fields, the score images and the global score. Many tests loop over a table of cases on
 * one runner and one layer, so whatever a case leaves behind has to be reset before the next one
 * begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Actors/Boss.h"
#include "Actors/Pet.h"
#include "Run/RunRules.h"
#include "Services/SoundManager.h"
#include "tests/Classes/Actors/ContactFixture.h"

namespace {

using PState = Role::PState;
using engine::Vec2;
// Score images carry this tag except for the two that the pet score guide explains, which have
// tags of their own.
constexpr int kNoTag = engine::Node::kInvalidTag;

// Adds nothing to the fixture; it gives the tests below their suite name.
class RoleContact : public ContactFixture {};

// Makes the trace of a failed case readable. The switch has no default, so a compiler that warns
// about unhandled enumerators can point out a state added later; the question mark covers values
// outside the enum.
const char* stateName(PState s) {
    switch (s) {
        case PState::Running:
            return "Running";
        case PState::JumpUp:
            return "JumpUp";
        case PState::JumpDown:
            return "JumpDown";
        case PState::Floating:
            return "Floating";
        case PState::Slip:
            return "Slip";
        case PState::Pop:
            return "Pop";
        case PState::Dead:
            return "Dead";
        case PState::Fly:
            return "Fly";
        case PState::Start:
            return "Start";
    }
    return "?";
}

// Runs one contact per case and compares it with a complete picture of the outcome: whether the
// monster stays in the list, whether it is still a child of the layer, and what the runner's state
// becomes. List and layer are checked apart because a monster can leave the list at once, so that
// it cannot be met again, and still be visible while it flies off.
TEST_F(RoleContact, EachMonsterKindMeetsTheRuleOfTheRunnersStateAndFlags) {
    enum class Outcome { Stomp, DashThrough, Kick, ShieldBreaks, Ignored, PetSave, Death, Spring };
    struct Case {
        const char* what;
        int kind;
        PState state;
        // Copied to the runner's invincible, shielded and blinking flags.
        bool giant, shield, blink;
        int petSaves;  // -1: no pet
        Outcome outcome;
        int jumpCountAfter;  // -1: not checked
    };
    // Some rows set two conditions at once to fix which rule wins. The giant's kick comes before
    // the stomp, the stomp before the shield, and the shield before the pet's save charge. A
    // spring throws the runner up even as a giant. Spikes cannot be stomped: falling on them kills
    // or costs the shield, just as running into them does.
    const Case cases[] = {
        {"flying monster from above", Monster::FlyMonster, PState::JumpDown, false, false, false, -1, Outcome::Stomp,
         1},
        {"ground monster while thrown up", Monster::GroundMonster, PState::Pop, false, false, false, -1, Outcome::Stomp,
         1},
        {"monster while rising", Monster::FlyMonster, PState::JumpUp, false, false, false, -1, Outcome::Stomp, 1},
        {"stomp comes before the shield", Monster::FlyMonster, PState::JumpDown, false, true, false, -1, Outcome::Stomp,
         1},
        {"monster on the ground", Monster::GroundMonster, PState::Running, false, false, false, -1, Outcome::Death, -1},
        {"monster while sliding", Monster::FlyMonster, PState::Slip, false, false, false, -1, Outcome::Death, -1},
        {"spikes from above", Monster::Stab, PState::JumpDown, false, false, false, -1, Outcome::Death, 1},
        {"spikes from above with the shield", Monster::Stab, PState::JumpDown, false, true, false, -1,
         Outcome::ShieldBreaks, 1},
        {"spikes on the ground with the shield", Monster::Stab, PState::Running, false, true, false, -1,
         Outcome::ShieldBreaks, -1},
        {"spikes while blinking", Monster::Stab, PState::Running, false, false, true, -1, Outcome::Ignored, -1},
        {"bullet in the air", Monster::Ghost, PState::JumpDown, false, false, false, -1, Outcome::Death, 1},
        {"bullet with a save charge", Monster::Ghost, PState::Running, false, false, false, 1, Outcome::PetSave, -1},
        {"bullet with a pet out of charges", Monster::Ghost, PState::Running, false, false, false, 0, Outcome::Death,
         -1},
        {"bullet with the shield before the pet", Monster::Ghost, PState::Running, false, true, false, 1,
         Outcome::ShieldBreaks, -1},
        {"spikes while dashing", Monster::Stab, PState::Fly, false, false, false, -1, Outcome::DashThrough, -1},
        {"bullet while dashing", Monster::Ghost, PState::Fly, false, false, false, -1, Outcome::DashThrough, -1},
        {"monster while dashing", Monster::GroundMonster, PState::Fly, false, false, false, -1, Outcome::DashThrough,
         -1},
        {"giant meets spikes", Monster::Stab, PState::Running, true, false, false, -1, Outcome::Kick, -1},
        {"giant ignores the stomp", Monster::FlyMonster, PState::JumpDown, true, false, false, -1, Outcome::Kick, -1},
        {"giant meets a bullet", Monster::Ghost, PState::Running, true, false, false, -1, Outcome::Kick, -1},
        {"spring on the ground", Monster::Spring, PState::Running, false, false, false, -1, Outcome::Spring, 1},
        {"spring as a giant", Monster::Spring, PState::Running, true, false, false, -1, Outcome::Spring, 1},
        {"spring while falling", Monster::Spring, PState::JumpDown, false, false, false, -1, Outcome::Spring, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " (" << stateName(c.state) << ")");
        // Several outcomes leave their monster listed, and the next walk would meet it again.
        layer->getMonstersList().clear();
        layer->getPropsList().clear();
        Pet* pet = c.petSaves >= 0 ? petWithBulletSaves(c.petSaves) : nullptr;
        // Takes away the pet of an earlier case, whose save charge could otherwise change the
        // outcome of a case meant to have no pet.
        if (!pet) layer->loadPet(-1);
        // Stomps and springs move the runner, so each case starts from the same point again.
        runner->setPosition(run_rules::kRunnerScreenShare * 960, 300);
        runner->state = c.state;
        // Starting values that differ from the expected results, so a change can be seen. The jump
        // count must come back from 2 to 1, the speed of 3 must be replaced, and the step of 11
        // shows up in the runner's new position.
        runner->jumpCount = 2;
        runner->speedY = 3;
        runner->stepX = 11;
        runner->invincible = c.giant;
        runner->shielded = c.shield;
        runner->blinking = c.blink;
        const Vec2 start = runner->getPosition();
        Monster* monster = putMonster(c.kind);
        const Vec2 monsterAt = monster->getPosition();

        runner->examRoleCollisionWithMonsters();

        const bool isListed = listed(layer->getMonstersList(), monster);
        const bool onLayer = monster->getParent() == layer;
        // Only these two kinds leave a fly star when a dash goes through them; spikes and bullets
        // vanish without one.
        const bool fighter = c.kind == Monster::FlyMonster || c.kind == Monster::GroundMonster;
        int stars = 0;
        for (const Monster* prop : layer->getPropsList()) stars += prop->getMonsterType() == Monster::FlyStar;
        switch (c.outcome) {
            // The bounce starts within the same walk: the runner takes 0.6 of its jump speed and
            // has already moved by it, along with one horizontal step of 11, when the call
            // returns.
            case Outcome::Stomp:
                EXPECT_FALSE(isListed);
                EXPECT_FALSE(onLayer);
                EXPECT_EQ(runner->getState(), PState::Pop);
                EXPECT_FLOAT_EQ(runner->speedY, 0.6f * runner->info.jumpSpeed);
                EXPECT_EQ(runner->getPosition(), start + Vec2(11, 0.6f * runner->info.jumpSpeed));
                EXPECT_EQ(stars, 1);
                break;
            case Outcome::DashThrough:
                EXPECT_FALSE(isListed);
                EXPECT_FALSE(onLayer);
                EXPECT_EQ(runner->getState(), PState::Fly);
                EXPECT_EQ(stars, fighter ? 1 : 0);
                break;
            // The monster is off the list at once but stays on the layer for its flight. Thirty
            // frames fall inside that flight and show its direction; sixty go past its end, where
            // the monster must have been removed.
            case Outcome::Kick: {
                EXPECT_FALSE(isListed);
                EXPECT_TRUE(onLayer) << "flies off first";
                EXPECT_EQ(runner->getState(), c.state);
                EXPECT_EQ(monster->getAnchorPoint(), Vec2(0.5f, 0.5f));
                EXPECT_EQ(stars, 0);
                stepFrames(30);
                EXPECT_GT(monster->getPositionX(), monsterAt.x + 200) << "thrown to the right";
                stepFrames(30);
                EXPECT_EQ(monster->getParent(), nullptr) << "gone at the end of its 0.8 s flight";
                break;
            }
            // The shield is spent and the monster is not. The runner still overlaps it, so the
            // blinking that starts here is what keeps the next contact from killing, as the case
            // with spikes while blinking shows.
            case Outcome::ShieldBreaks:
                EXPECT_TRUE(isListed);
                EXPECT_TRUE(onLayer);
                EXPECT_FALSE(runner->shielded);
                EXPECT_TRUE(runner->blinking);
                EXPECT_FALSE(runner->shieldArmature->isVisible());
                EXPECT_NE(runner->getActionByTag(Role::kBlinkTag), nullptr);
                EXPECT_EQ(runner->getState(), c.state);
                break;
            case Outcome::Ignored:
                EXPECT_TRUE(isListed);
                EXPECT_EQ(runner->getState(), c.state);
                break;
            // The bullet is the one that suffers here: it leaves the list at once and the layer
            // later, while the runner keeps its state. The pet plays its skill movement once and
            // goes back to running.
            case Outcome::PetSave:
                EXPECT_FALSE(isListed);
                EXPECT_TRUE(onLayer) << "knocked away first";
                EXPECT_EQ(runner->getState(), c.state);
                EXPECT_FALSE(pet->getSaveRoleFromBullt()) << "the one charge is used";
                EXPECT_EQ(movementOf(pet), "skill");
                stepFrames(60);
                EXPECT_EQ(monster->getParent(), nullptr);
                EXPECT_EQ(movementOf(pet), "run");
                break;
            case Outcome::Death:
                EXPECT_TRUE(isListed);
                EXPECT_EQ(runner->getState(), PState::Dead);
                break;
            // Twice the speed of a stomp, 1.2 against 0.6 of the jump speed, again with the first
            // movement already made. The giant flag has to come through unchanged.
            case Outcome::Spring:
                EXPECT_TRUE(isListed) << "the spring stays";
                EXPECT_EQ(runner->getState(), PState::Pop);
                EXPECT_FLOAT_EQ(runner->speedY, 1.2f * runner->info.jumpSpeed);
                EXPECT_EQ(runner->getPosition(), start + Vec2(11, 1.2f * runner->info.jumpSpeed));
                EXPECT_EQ(runner->invincible, c.giant);
                break;
        }
        if (c.jumpCountAfter >= 0) {
            EXPECT_EQ(runner->jumpCount, c.jumpCountAfter);
        }
        // Blinking, death, giant size and running actions outlast the contact. Without this reset
        // a runner still blinking from a broken shield would, for example, ignore the spikes of a
        // later case.
        runner->stopAllActions();
        runner->blinking = false;
        runner->state = PState::Running;
        runner->invincible = false;
        layer->stopAllActions();
    }
}

// A kicked monster turns into bouncing coins in the bonus map, and their number follows from the
// random draw, which is fixed for each case: a draw of 2 gives 3 coins and a draw of 9 gives 5.
// The same draw of 2 in the normal map gives none.
TEST_F(RoleContact, AMonsterKickedInTheBonusMapBurstsIntoGold) {
    struct Case {
        RunMode mode;
        long draw;
        int coins;
    };
    const Case cases[] = {{RunMode::Bonus, 2, 3}, {RunMode::Bonus, 9, 5}, {RunMode::Normal, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " draw " << c.draw);
        drawAlways(c.draw);
        layer->getPropsList().clear();
        putInRunMode(layer, c.mode);
        // The giant flag turns the contact with the spikes into a kick instead of a death.
        runner->invincible = true;
        Monster* monster = putMonster(Monster::Stab);
        runner->examRoleCollisionWithMonsters();
        ASSERT_FALSE(listed(layer->getMonstersList(), monster));
        // Long enough for the whole flight, so the coins are counted after the monster has gone.
        stepFrames(60);
        EXPECT_EQ(monster->getParent(), nullptr);
        int coins = 0;
        for (const Monster* prop : layer->getPropsList()) coins += prop->getMonsterType() == Monster::BounceGold;
        EXPECT_EQ(coins, c.coins);
    }
}

// The pet has a single charge. The first bullet uses it and leaves the list, so the second walk
// meets only the new bullet, and nothing is left to stop that one.
TEST_F(RoleContact, ASecondBulletAfterTheSaveKills) {
    petWithBulletSaves(1);
    putMonster(Monster::Ghost);
    runner->examRoleCollisionWithMonsters();
    EXPECT_EQ(runner->getState(), PState::Running);
    putMonster(Monster::Ghost, 10);
    runner->examRoleCollisionWithMonsters();
    EXPECT_EQ(runner->getState(), PState::Dead);
}

// The order of the two monsters matters: the killer is listed first, so the walk reaches it before
// the spring and must end there. The spring's unchanged height is the sign that it was not
// touched. Both walks are then repeated to show that a dead runner neither changes state nor
// collects the coin it stands on.
TEST_F(RoleContact, DeathStopsTheWalkAndADeadRunnerTouchesNothing) {
    Monster* killer = putMonster(Monster::GroundMonster);
    Monster* spring = putMonster(Monster::Spring);
    Monster* coin = putProp(Monster::Gold);
    runner->examRoleCollisionWithMonsters();
    ASSERT_EQ(runner->getState(), PState::Dead);
    EXPECT_TRUE(listed(layer->getMonstersList(), killer));
    EXPECT_EQ(spring->getScaleY(), 1.0f) << "the walk stopped before the spring";
    runner->examRoleCollisionWithMonsters();
    runner->examRoleCollisionWithProps();
    EXPECT_EQ(runner->getState(), PState::Dead);
    EXPECT_TRUE(listed(layer->getPropsList(), coin));
    EXPECT_EQ(runner->coinCount, 0);
}

// The reach is 1.3 * 960 = 1248 points and includes its end: a spawner at 1248 fires and one at
// 1249 does not. One that lies 500 behind fires as well, so the side does not matter. The spawners
// are placed 400 points off in height, which shows that no contact is needed.
TEST_F(RoleContact, AGhostSpawnerFiresWithinReachAheadOrBehindByDistanceAlone) {
    struct Case {
        float ahead;  // points from the runner's x
        bool fires;
    };
    const float reach = 1.3f * 960;
    const Case cases[] = {{reach, true}, {reach + 1, false}, {300, true}, {-500, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        layer->getMonstersList().clear();
        Monster* spawner = putMonster(Monster::GhostSpawner, c.ahead, 400);
        const Vec2 at = spawner->getPosition();
        runner->examRoleCollisionWithMonsters();
        // A spawner that fires leaves the list, so it cannot fire again on the next walk; one out
        // of reach stays and waits.
        EXPECT_EQ(listed(layer->getMonstersList(), spawner), !c.fires);
        int ghosts = 0;
        for (const Monster* m : layer->getMonstersList()) {
            if (m->getMonsterType() != Monster::Ghost) continue;
            ++ghosts;
            // The ghost starts 600 points to the right of its spawner. From the spawner 500
            // behind, that is 100 ahead of the runner, still clear of it, so the runner goes on
            // running.
            EXPECT_EQ(static_cast<const DynamicMonster*>(m)->getPosition(), at + Vec2(600, 0));
        }
        EXPECT_EQ(ghosts, c.fires ? 1 : 0);
        EXPECT_EQ(runner->getState(), PState::Running);
    }
}

// Blocks are kept in a list of their own but are handled by the same walk as the monsters. A
// runner without giant size or dash leaves the block in place, and the second block, 2000 points
// away, shows that breaking needs contact.
TEST_F(RoleContact, OnlyTheGiantOrTheDashBreaksABlock) {
    struct Case {
        const char* what;
        PState state;
        bool giant;
        bool breaks;
    };
    const Case cases[] = {
        {"running", PState::Running, false, false},
        {"falling", PState::JumpDown, false, false},
        {"giant", PState::Running, true, true},
        {"dashing", PState::Fly, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The far block of each case stays listed, as does a near one that did not break.
        layer->getBlocksList().clear();
        runner->state = c.state;
        runner->invincible = c.giant;
        Monster* block = put(layer->getBlocksList(), StaticMonster::create(Monster::Block1), 10);
        Monster* far = put(layer->getBlocksList(), StaticMonster::create(Monster::Block1), 2000);
        runner->examRoleCollisionWithMonsters();
        EXPECT_EQ(listed(layer->getBlocksList(), block), !c.breaks);
        EXPECT_TRUE(listed(layer->getBlocksList(), far));
        runner->invincible = false;
    }
}

// A spring met during a dash has to finish it completely: the sound, the timer and the flags are
// all checked, not just the state. What follows depends on the kind of dash. A timed or start dash
// ends in the spring's throw, a death dash ends in death, and a dash made once the bonus is earned
// also switches the layer to the bonus map.
TEST_F(RoleContact, ASpringEndsADashAsTheDashsOwnEndDoes) {
    struct Case {
        const char* what;
        bool startDash, deathDash, bonusReady;
        PState after;
    };
    const Case cases[] = {
        {"timed dash", false, false, false, PState::Pop},
        {"start dash", true, false, false, PState::Pop},
        {"death dash", true, true, false, PState::Dead},
        {"dash into the bonus map", false, false, true, PState::Pop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer->getMonstersList().clear();
        putInRunMode(layer, RunMode::Normal);
        if (c.bonusReady) layer->getRunPhases().bonusEarned();
        runner->setRoleState(PState::Running, -1);
        runner->animationIndex = RunnerHarness::BodyPose::None;  // as after a frame on the ground
        // The runner's position is relative to the layer, and the layer may have scrolled in
        // earlier frames. Taking off the layer's x puts the runner at the same place on the screen
        // in each case.
        runner->setPosition(run_rules::kRunnerScreenShare * 960 - layer->getPositionX(), 300);
        // The start dash has its own entry point and its own flag; the other cases enter the
        // flying state directly for 5 seconds.
        if (c.startDash) {
            runner->setRoleStartFlyProp(5000);
            runner->startFly = true;
        } else {
            runner->setRoleState(PState::Fly, 5);
        }
        runner->deathFly = c.deathDash;
        frame();  // the dash's first frame starts its looping sound
        // Kept before the contact, because ending the dash resets the runner's own copy of the id.
        const unsigned loop = runner->flySoundId;
        ASSERT_NE(loop, SoundManager::kNoEffect);
        // Drops the calls made while the dash began, so the search below sees only what the
        // contact caused.
        audio()->clear();
        putMonster(Monster::Spring);
        runner->examRoleCollisionWithMonsters();
        EXPECT_EQ(runner->getState(), c.after);
        bool stopped = false;
        // The id must match too, since the contact may stop or play other effects.
        for (const engine::AudioCall& call : audio()->getCalls())
            stopped |= call.op == engine::AudioOp::StopEffect && call.id == loop;
        EXPECT_TRUE(stopped) << "the dash's loop stops";
        EXPECT_EQ(runner->flySoundId, SoundManager::kNoEffect);
        EXPECT_FALSE(runner->info.hasStartDash);
        EXPECT_FALSE(runner->startFly);
        EXPECT_FALSE(runner->deathFly);
        EXPECT_EQ(runner->flyTimer, 0);
        EXPECT_EQ(layer->getRunMode(), c.bonusReady ? RunMode::Bonus : RunMode::Normal);
        // The dash does not come back on the next frame.
        if (c.after != PState::Dead) {
            frame();
            EXPECT_NE(runner->getState(), PState::Fly);
        }
        // Puts back the role's values, so that what a dash changed in them does not reach the next
        // case.
        runner->info = runner->infoBackup;
        runner->stopAllActions();
    }
}

// The score paid and the numbers shown follow different rules. The team total is paid on the exact
// value: 10 points with 33 percent pay 13.3. The images drop the fraction, so 15 percent shows 11
// from 11.5 and the pet's 18 percent shows 1 from 1.8. A stomp counted twice pays 10 more, 25 in
// all, and that 10 appears in the pet's image, 3 + 10 = 13. Without a pet the pay is the same but
// its image is missing.
TEST_F(RoleContact, TheScoreRulePaysTheTeamAndShowsTheRunnersAndThePetsShares) {
    struct Case {
        const char* what;
        int roles, pet, total;  // percents
        bool withPet, doubleImage;
        std::vector<int> images;  // runner's, then the pet's
        float gain;
    };
    const Case cases[] = {
        {"team bonus", 20, 30, 50, true, false, {12, 3}, 15},
        {"no pet: one image, the team still pays", 20, 30, 50, false, false, {12}, 15},
        {"percents that do not divide", 15, 18, 33, true, false, {11, 1}, 13.3f},
        {"no bonus", 0, 0, 0, true, false, {10}, 10},
        {"stomp counted twice", 20, 30, 50, true, true, {12, 13}, 25},
        {"stomp counted twice without a pet", 20, 30, 50, false, true, {12}, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scoreWithTenPointItems(c.withPet);
        global()->roleScoreBonus = c.roles;
        global()->petScoreBonus = c.pet;
        global()->scoreBonusTotal = c.total;
        global()->runScore = 100;
        runner->info.doubleScoreImage = c.doubleImage;
        runner->state = PState::JumpDown;
        Monster* monster = putMonster(Monster::FlyMonster);
        // The sums in the table hold only for a monster worth 10, so a wrong item table stops the
        // test here.
        ASSERT_EQ(monster->getScore(), 10);
        const Vec2 at = monster->getPosition();
        runner->examRoleCollisionWithMonsters();
        ASSERT_EQ(runner->getState(), PState::Pop);
        EXPECT_FLOAT_EQ(global()->runScore, 100 + c.gain);
        std::vector<Image> expected;
        // The runner's image is expected first, 20 points below the monster, and the pet's second,
        // 20 to the right and 60 below. The vectors are compared as a whole, so an extra image or
        // another order also fails.
        for (size_t i = 0; i < c.images.size(); ++i) {
            const bool petImage = i == 1;
            if (c.images[i] < 1) continue;
            expected.push_back(
                {c.images[i], petImage ? 1 : 0, petImage ? at + Vec2(20, -60) : at - Vec2(0, 20), kNoTag});
        }
        EXPECT_EQ(scoreImages(), expected);
        runner->state = PState::Running;
    }
}

// The stomp itself still works on a monster without points. The 50 percent bonus on zero adds
// nothing, and no image with a zero appears, although a pet is present.
TEST_F(RoleContact, AMonsterWorthNothingPaysAndShowsNothing) {
    petWithBulletSaves(0, R"({"160030": {"integral": 0}})");
    global()->scoreBonusTotal = 50;
    global()->runScore = 7;
    runner->state = PState::JumpDown;
    putMonster(Monster::FlyMonster);
    runner->examRoleCollisionWithMonsters();
    EXPECT_EQ(runner->getState(), PState::Pop);
    EXPECT_FLOAT_EQ(global()->runScore, 7);
    EXPECT_TRUE(scoreImages().empty());
}

// While the setting is on, the first stomp that shows a pet share gets special tags on both images
// and a guide marker placed on the pet's image. The same stomp turns the setting off, so the
// second one shows the same numbers with plain tags.
TEST_F(RoleContact, TheFirstPetImageOfAStompIsExplainedOnce) {
    petWithBulletSaves(0, kTenPointItems);
    engine::UserSettings::getInstance()->setBoolForKey("ADD_SCORE_GUIDE", true);
    global()->roleScoreBonus = 20;
    global()->petScoreBonus = 30;
    global()->scoreBonusTotal = 50;
    runner->state = PState::JumpDown;
    const Vec2 at = putMonster(Monster::FlyMonster)->getPosition();
    runner->examRoleCollisionWithMonsters();
    // The default passed here is true, so the check passes only if false was really stored, not if
    // the key is missing.
    EXPECT_FALSE(engine::UserSettings::getInstance()->getBoolForKey("ADD_SCORE_GUIDE", true));
    const std::vector<Image> first = {{12, 0, at - Vec2(0, 20), 985}, {3, 1, at + Vec2(20, -60), 986}};
    EXPECT_EQ(scoreImages(), first);
    int markers = 0;
    for (const Monster* prop : layer->getPropsList()) {
        if (prop->getMonsterType() != Monster::Guide4) continue;
        ++markers;
        EXPECT_EQ(prop->getGuideIndex(), 22);
        EXPECT_EQ(prop->getPosition(), at + Vec2(20, -60));
    }
    EXPECT_EQ(markers, 1);

    // The next stomp shows plain images.
    for (Monster* label : childrenOfKind(Monster::ScoreLabel)) label->removeFromParent();
    // The first stomp left the runner thrown up; it is set falling again so that both stomps start
    // alike.
    runner->state = PState::JumpDown;
    const Vec2 next = putMonster(Monster::GroundMonster, 0, -5)->getPosition();
    runner->examRoleCollisionWithMonsters();
    const std::vector<Image> plain = {{12, 0, next - Vec2(0, 20), kNoTag}, {3, 1, next + Vec2(20, -60), kNoTag}};
    EXPECT_EQ(scoreImages(), plain);
}

// Covers the props that pay without a score image. Coins and sweets alike add one to the coin
// count, each group with its own effect, while bouncing coins and the big tutorial sweet leave no
// effect at all.
TEST_F(RoleContact, CoinsSweetsAndMarkersPayAndLeaveTheirEffect) {
    struct Case {
        int kind;
        int coinsAfter;  // from 4
        int effect;      // 0: none
    };
    const Case cases[] = {
        {Monster::Gold, 5, Monster::MoneyEffect},
        {Monster::Silver, 5, Monster::MoneyEffect},
        {Monster::BounceGold, 5, 0},
        {Monster::Sweet1, 5, Monster::MoneyEffect3},
        {Monster::Sweet5, 5, Monster::MoneyEffect3},
        {Monster::Sweet2Big, 5, 0},
        {Monster::BossBomb, 0, 0},  // the course's coin-count reset
        {Monster::ProtectProp, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Effects of the case before may still be on the layer, and the check below expects
        // exactly one.
        for (int effect : {Monster::MoneyEffect, Monster::MoneyEffect3}) {
            for (Monster* old : childrenOfKind(effect)) old->removeFromParent();
        }
        layer->getRunPhases().bonusEarned();  // keeps the gauge out of this
        runner->coinCount = 4;
        global()->scoreBonusTotal = 50;
        global()->runScore = 0;
        Monster* prop = putProp(c.kind);
        // The test writes no item table of its own, so the expected pay is worked out from the
        // prop's own score: with 50 percent on top, a score of 10 would pay 15.
        const int s = prop->getScore();
        runner->examRoleCollisionWithProps();
        EXPECT_FALSE(listed(layer->getPropsList(), prop));
        EXPECT_EQ(prop->getParent(), nullptr);
        EXPECT_EQ(runner->coinCount, c.coinsAfter);
        EXPECT_FLOAT_EQ(global()->runScore, static_cast<float>(s * 1.5));
        if (c.effect) {
            EXPECT_EQ(childrenOfKind(c.effect).size(), 1u);
        }
        EXPECT_TRUE(scoreImages().empty()) << "only stars, pickups and monsters show images";
    }
}

// A prop that only shares an edge with the runner's box counts as touched, and one a single point
// further right does not. Both are placed from the same box, measured before the walk.
TEST_F(RoleContact, ThePropWalkTakesWhatTouchesEvenAtTheEdgeAndNothingElse) {
    const engine::Rect box = runner->boundingBox();
    Monster* touching = putProp(Monster::Gold);
    touching->setPosition(box.getMaxX(), box.getMinY());
    Monster* clear = putProp(Monster::Gold);
    clear->setPosition(box.getMaxX() + 1, box.getMinY());
    runner->examRoleCollisionWithProps();
    EXPECT_FALSE(listed(layer->getPropsList(), touching));
    EXPECT_TRUE(listed(layer->getPropsList(), clear));
    EXPECT_EQ(runner->coinCount, 1);
}

// A small sweet adds 1 and a big one 10, cut off at the goal of 100, or 72 with the early bonus:
// 70 + 10 ends at 72. Other sweets leave the gauge alone. Reaching the goal readies the bonus map
// and starts a dash into it, except during a start dash, where the gauge fills but the bonus
// waits.
TEST_F(RoleContact, TheBonusGaugeFillsWithSweetsToItsGoal) {
    struct Case {
        const char* what;
        std::vector<int> sweets;
        int progressBefore;
        bool early, startDash, deathDash;
        // The sweet count stops once the bonus is ready and during a death dash, while the coin
        // count goes on. Two big sweets from 90 therefore count as one sweet but two coins.
        int progressAfter, sweetsCounted;
        bool readied;
    };
    const Case cases[] = {
        {"big sweet to the top", {Monster::Sweet2}, 90, false, false, false, 100, 1, true},
        {"a second sweet once ready adds nothing",
         {Monster::Sweet2, Monster::Sweet2},
         90,
         false,
         false,
         false,
         100,
         1,
         true},
        {"small sweet", {Monster::Sweet1}, 50, false, false, false, 51, 1, false},
        {"big sweet of the tutorial", {Monster::Sweet2Big}, 95, false, false, false, 100, 1, true},
        {"other sweets only count",
         {Monster::Sweet3, Monster::Sweet10, Monster::Sweet9},
         50,
         false,
         false,
         false,
         50,
         3,
         false},
        {"early bonus stops at 72", {Monster::Sweet2}, 70, true, false, false, 72, 1, true},
        {"early bonus below 72", {Monster::Sweet1}, 60, true, false, false, 61, 1, false},
        {"full during a start dash waits", {Monster::Sweet2}, 95, false, true, false, 100, 1, false},
        {"death dash", {Monster::Sweet2}, 90, false, false, true, 90, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putInRunMode(layer, RunMode::Normal);  // the bonus map not earned
        // A case that readied the bonus left the runner dashing; this ends that dash before the
        // next case.
        runner->setRoleState(PState::Running, -1);
        runner->info.earlyBonus = c.early;
        runner->startFly = c.startDash;
        runner->deathFly = c.deathDash;
        runner->coinCount = 0;
        global()->bonusProgress = c.progressBefore;
        global()->runSweets = 0;
        // One sweet per walk, so the second one meets the state that the first has left.
        for (int kind : c.sweets) {
            putProp(kind);
            runner->examRoleCollisionWithProps();
        }
        EXPECT_EQ(global()->bonusProgress, c.progressAfter);
        EXPECT_EQ(global()->runSweets, c.sweetsCounted);
        EXPECT_EQ(layer->isReadyForBonusMap(), c.readied);
        if (c.readied) {
            EXPECT_EQ(runner->getState(), PState::Fly) << "the one-second dash into the bonus map";
        }
        EXPECT_EQ(runner->coinCount, static_cast<int>(c.sweets.size()));
        runner->deathFly = false;
        runner->startFly = false;
    }
}

// The goal is tested whenever a sweet is taken, not only when the gauge moves. The big sweet fills
// it from 95 to 100 while the start dash still blocks the bonus; the later one adds nothing to the
// gauge and yet readies the bonus.
TEST_F(RoleContact, AGaugeFilledDuringAStartDashReadiesTheBonusAtTheNextSweet) {
    runner->startFly = true;
    global()->bonusProgress = 95;
    putProp(Monster::Sweet2);
    runner->examRoleCollisionWithProps();
    EXPECT_EQ(global()->bonusProgress, 100);
    EXPECT_FALSE(layer->isReadyForBonusMap());
    runner->startFly = false;
    putProp(Monster::Sweet3);
    runner->examRoleCollisionWithProps();
    EXPECT_EQ(global()->bonusProgress, 100);
    EXPECT_TRUE(layer->isReadyForBonusMap());
}

// A gate pays three points a coin once the count reaches its own number: 30 coins at a gate of 30
// pay 90, while 29 pay nothing. A gate of 0 accepts any count, and with no coins at all it still
// pays 1. The gate is used up whether it pays or not.
TEST_F(RoleContact, BonusGatesPayForTheCoinsCountedWhenThereAreEnough) {
    struct Case {
        int coins, count;
        float gain;
    };
    const Case cases[] = {{29, 30, 0}, {30, 30, 90}, {3, 0, 9}, {0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins at a gate of " << c.count);
        global()->runScore = 0;
        runner->coinCount = c.coins;
        Monster* gate = putProp(Monster::BonusGate);
        // The gate gets its size by hand, tall and narrow, so that the contact does not depend on
        // any picture.
        gate->setContentSize(engine::Size(10, 500));
        gate->setBonusCount(c.count);
        runner->examRoleCollisionWithProps();
        EXPECT_FALSE(listed(layer->getPropsList(), gate));
        EXPECT_EQ(gate->getParent(), nullptr);
        EXPECT_FLOAT_EQ(global()->runScore, c.gain);
        EXPECT_EQ(runner->coinCount, c.coins) << "a gate does not reset the count";
    }
}

// The timers are set to odd values before a second pickup of the same kind, because a restart
// would put them back to 0. The runner is carried on from one power-up to the next, so the order
// of the parts matters.
TEST_F(RoleContact, PowerUpsStartOnlyWhenNotAlreadyRunning) {
    // Magnet: a running magnet is not extended.
    runner->magnetOn = true;
    runner->magnetTimer = 3;
    runner->magnetDuration = 5;
    putProp(Monster::MagnetProp);
    runner->examRoleCollisionWithProps();
    EXPECT_EQ(runner->magnetTimer, 3);
    EXPECT_EQ(runner->magnetDuration, 5);
    runner->magnetOn = false;
    putProp(Monster::MagnetProp);
    runner->examRoleCollisionWithProps();
    EXPECT_TRUE(runner->magnetOn);
    EXPECT_EQ(runner->magnetTimer, 0);
    EXPECT_EQ(runner->magnetDuration, runner->info.magnetTime);

    // Giant: a running one is not restarted; on the ground the layer shakes.
    putProp(Monster::InvincibleProp);
    runner->examRoleCollisionWithProps();
    EXPECT_TRUE(runner->invincible);
    EXPECT_EQ(runner->invincibleDuration, runner->info.giantTime);
    EXPECT_NE(layer->getActionByTag(GameLayer::kShakeActionTag), nullptr);
    // Gives the growth time to finish; the full giant size is twice the normal one.
    stepFrames(40);
    EXPECT_FLOAT_EQ(runner->getScale(), 2.0f);
    runner->invincibleTimer = 1.5f;
    putProp(Monster::InvincibleProp);
    runner->examRoleCollisionWithProps();
    EXPECT_EQ(runner->invincibleTimer, 1.5f);

    // During a dash the giant prop only pays, and a dash prop does not restart the dash.
    runner->invincible = false;
    runner->setScale(1);
    runner->setRoleState(PState::Fly, 5);
    runner->flyTimer = 2;
    putProp(Monster::InvincibleProp);
    putProp(Monster::FlyProp, 1);
    runner->examRoleCollisionWithProps();
    EXPECT_FALSE(runner->invincible);
    EXPECT_EQ(runner->flyTimer, 2);
    // Both props are taken although neither changed anything.
    EXPECT_TRUE(layer->getPropsList().empty());

    // A dash prop from the ground dashes for the role's dash time, but not in the bonus map.
    runner->setRoleState(PState::Running, -1);
    putInRunMode(layer, RunMode::Bonus);
    putProp(Monster::FlyProp);
    runner->examRoleCollisionWithProps();
    EXPECT_EQ(runner->getState(), PState::Running);
    putInRunMode(layer, RunMode::Normal);
    putProp(Monster::FlyProp);
    runner->examRoleCollisionWithProps();
    EXPECT_EQ(runner->getState(), PState::Fly);
    EXPECT_EQ(runner->flyDuration, runner->info.dashTime);
}

// A star worth 10 pays 15 with the team's 50 percent. The doubling adds 20 more, 35 in all, and
// shows them in the pet's image as 3 + 20 = 23. Without a pet the runner still gets 35, but only
// the 12 of its own share is shown.
TEST_F(RoleContact, FlyStarsPayTheirExtraWithTheRoleThatDoublesThem) {
    struct Case {
        const char* what;
        bool withPet, doubleStar;
        std::vector<int> images;
        float gain;
    };
    const Case cases[] = {
        {"plain star", true, false, {12, 3}, 15},
        {"doubled star", true, true, {12, 23}, 35},
        {"doubled star without a pet", false, true, {12}, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scoreWithTenPointItems(c.withPet);
        global()->roleScoreBonus = 20;
        global()->petScoreBonus = 30;
        global()->scoreBonusTotal = 50;
        global()->runScore = 0;
        runner->info.doubleFlyStar = c.doubleStar;
        // The position is kept here because the star leaves the layer when it is taken, and the
        // images are placed around it.
        const Vec2 at = putProp(Monster::FlyStar)->getPosition();
        runner->examRoleCollisionWithProps();
        EXPECT_FLOAT_EQ(global()->runScore, c.gain);
        std::vector<Image> expected = {{c.images[0], 0, at - Vec2(0, 20), kNoTag}};
        if (c.images.size() > 1) expected.push_back({c.images[1], 1, at + Vec2(20, -60), kNoTag});
        EXPECT_EQ(scoreImages(), expected);
    }
}

// These pickups act on the layer rather than on the runner: they change the team's reserve, put a
// bomb on the layer and pause the run. The marker comes last because it leaves the run paused.
TEST_F(RoleContact, PickupsOfTheCourseAndTheBossReachTheLayer) {
    // A team pickup brings a spent member back, except during the death dash.
    RunnerHarness* second = RunnerHarness::create(110002);
    // The second member is in the team but not in reserve, which is what the pickup changes; the
    // third place stays empty.
    layer->setTeam({runner, second, nullptr});
    putProp(Monster::TeamPickup);
    runner->deathFly = true;
    runner->examRoleCollisionWithProps();
    EXPECT_EQ(layer->getReserveCount(), 0);
    runner->deathFly = false;
    putProp(Monster::TeamPickup);
    runner->examRoleCollisionWithProps();
    EXPECT_EQ(layer->getReserveCount(), 1);

    // A bomb pickup throws a bomb (in no list) at the boss.
    Boss* boss = Boss::create(Monster::Boss);
    ASSERT_NE(boss, nullptr);
    boss->setPosition(runner->getPosition() + Vec2(700, 200));
    layer->addChild(boss, GameLayer::kBossZ, Boss::kLayerTag);
    const Vec2 at = putProp(Monster::BombPickup)->getPosition();
    runner->examRoleCollisionWithProps();
    const std::vector<Monster*> bombs = childrenOfKind(Monster::BossBomb);
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0]->getPosition(), at);

    // A guide marker goes and opens its hint, read before it went.
    Monster* marker = putProp(Monster::Guide2);
    marker->setGuideIndex(5);  // a hint that pauses the run
    runner->examRoleCollisionWithProps();
    EXPECT_EQ(marker->getParent(), nullptr);
    EXPECT_TRUE(layer->isRunPaused());
}

}  // namespace
