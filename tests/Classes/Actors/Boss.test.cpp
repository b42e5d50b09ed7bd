/*
 * Checks a boss's whole life: the fall, the attacks, the bombs it supplies and suffers, its death
 * or escape, and its use of animation files. Time is driven in two ways. Most tests take the boss
 * out of the frame loop and call update with a chosen step, which makes the timing exact; the
 * others leave or put it back there and use stepFrames, so that actions and other actors move too.
 * Random draws are pinned where a result depends on them, and the bomb hint setting decides
 * whether attacks bring bullets.
 */
#include "Actors/Boss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "tests/Classes/Actors/MonsterFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60;  // seconds
constexpr float kGround = 128;       // top of the test floor

// Shared ways to set up a fight. addBoss leaves the boss in the frame loop, while landedBoss takes
// it out, so a test that goes on with stepFrames has to call scheduleUpdate first.
class BossFight : public MonsterFixture {
protected:
    /// The boss as the boss map brings it in: 0.8 of the screen's width and height, tag 100.
    Boss* addBoss() {
        Boss* boss = Boss::create(Monster::Boss);
        // The layer's x is taken off because the position is in layer coordinates: with the layer
        // at -2500, the boss stands 2500 points further right in the layer and at the same place
        // on the screen.
        boss->setPosition(0.8f * screen.width - layer->getPositionX(), 0.8f * screen.height);
        layer->addChild(boss, 2, Boss::kLayerTag);
        return boss;
    }

    /// A boss that has fallen onto the floor, stepped by hand from now on (frames of `kFrame`).
    Boss* landedBoss() {
        addGround(kGround);
        Boss* boss = addBoss();
        boss->unscheduleUpdate();
        // The cap of 300 frames, 5 s, makes a boss that never lands fail the check below instead
        // of hanging the run.
        for (int i = 0; i < 300 && boss->getBossState() == Boss::BState::JumpDown; ++i) boss->update(kFrame);
        EXPECT_EQ(boss->getBossState(), Boss::BState::Running);
        return boss;
    }

    /// Every random draw comes from `values` in turn, over and over.
    static void drawInTurn(std::vector<long> values) {
        RandomSource::setGenerator([values, i = size_t{0}]() mutable { return values[i++ % values.size()]; });
    }

    // Keeps the list's order, so back() of the result is the one listed last. The pointers hold no
    // reference and are good only while their actors live.
    std::vector<Monster*> listedOfKind(const GameLayer::ActorList& list, int kind) const {
        std::vector<Monster*> found;
        for (Monster* actor : list) {
            if (actor->getMonsterType() == kind) found.push_back(actor);
        }
        return found;
    }

    /// A new layer in place of the fixture's, with nothing on it.
    void freshLayer() {
        layer->removeFromParent();
        layer = CourseHarness::create();
        scene->addChild(layer);
        layer->startCourse(1, "0");
        // With its own update off, the layer does not advance by itself while a test steps the
        // boss.
        layer->unscheduleUpdate();
    }

    static std::string movementOf(const Boss* boss) { return boss->getArmature()->getCurrentMovementName(); }
};

TEST_F(BossFight, FallsOntoTheGroundAndStaysAtItsScreenPlace) {
    struct Case {
        float ground;  // top of the floor
        float layerX;  // how far the world has scrolled
    };
    // Floor height and scroll vary separately, so a landing height or screen place that depends on
    // the wrong one shows up.
    const Case cases[] = {{kGround, 0}, {300, 0}, {kGround, -2500}, {40, -777}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ground " << c.ground << ", layer x " << c.layerX);
        // The floor of the case before must go, or a higher one could stop the boss early: 300
        // comes before 128 here.
        layer->getGround().clear();
        layer->setPositionX(c.layerX);
        addGround(c.ground);
        Boss* boss = addBoss();
        boss->unscheduleUpdate();
        float lastY = boss->getPositionY();
        // Starting from 0 means the first frame must fall 0.2 points, the second 0.4 and the third
        // 0.6.
        float lastFall = 0;
        int frames = 0;
        while (boss->getBossState() == Boss::BState::JumpDown && frames < 300) {
            boss->update(kFrame);
            ++frames;
            const float fall = lastY - boss->getPositionY();
            if (boss->getBossState() == Boss::BState::JumpDown) {
                // It falls faster every frame, by 0.2 points per frame.
                EXPECT_NEAR(fall, lastFall + 0.2f, 1e-4);
                lastFall = fall;
            } else {
                EXPECT_EQ(fall, 0) << "no fall on the landing frame";
            }
            lastY = boss->getPositionY();
        }
        ASSERT_EQ(boss->getBossState(), Boss::BState::Running);
        // It stops with its feet 80 points above the floor, give or take the last frame's fall.
        const float feetAbove = boss->getPositionY() - Boss::kProbeDrop - c.ground;
        // The feet may be on the line or below it, but by less than the last fall plus 0.2: after
        // a last fall of 6 points, the result must lie above -6.2.
        EXPECT_LE(feetAbove, 0);
        EXPECT_GT(feetAbove, -lastFall - 0.2f);
        EXPECT_FLOAT_EQ(boss->getPositionX(), 0.8f * screen.width - c.layerX);

        // It never falls again, and keeps its screen place while the world scrolls.
        const float landedY = boss->getPositionY();
        // The world scrolls 120 times 11, or 1320 points, so a boss that kept its layer position
        // would end far from its screen place.
        for (int i = 0; i < 120; ++i) {
            layer->setPositionX(layer->getPositionX() - 11);
            boss->update(kFrame);
        }
        EXPECT_FLOAT_EQ(boss->getPositionY(), landedY);
        EXPECT_FLOAT_EQ(boss->getPositionX() + layer->getPositionX(), 0.8f * screen.width);
        boss->removeFromParent();
    }
}

// Runs 40 steps of 0.25 s and notes those in which an attack is carried out, once with the hint
// still to be shown and once without. The rhythm must be the same in both; only the number of
// ghosts differs.
TEST_F(BossFight, AttacksInBurstsAndFiresOnlyOnceTheBombHintWasShown) {
    // Draws: 1 takes the burst bag's second value (3, 4, 5 -> 4), then 2 of what is left.
    // Two ghosts an attack, since 1 is odd.
    struct Case {
        bool bombGuide;
        int ghostsPerAttack;
    };
    for (const Case& c : {Case{true, 0}, Case{false, 2}}) {
        SCOPED_TRACE(c.bombGuide ? "guided fight" : "normal fight");
        settings()->setBoolForKey(Boss::kBombGuideSetting, c.bombGuide);
        // The draw has to be pinned before the boss is made, since its attack limit is checked
        // right after landing.
        drawAlways(1);
        Boss* boss = landedBoss();
        ASSERT_EQ(boss->getAttackLimit(), 4);

        // Steps of 0.25 s add up exactly: 1.5 s is 6 steps, 1 s is 4 and 3 s is 12.
        std::vector<int> attackSteps;
        size_t ghosts = listedOfKind(layer->getMonstersList(), Monster::Ghost).size();
        for (int step = 1; step <= 40; ++step) {
            // The state is read before the update: a step that begins in Attack is the one that
            // fires and ends in Running. The wait fills up in step 6, for example, and the ghosts
            // come in step 7.
            const bool attacking = boss->getBossState() == Boss::BState::Attack;
            boss->update(0.25f);
            const size_t now = listedOfKind(layer->getMonstersList(), Monster::Ghost).size();
            if (attacking) {
                attackSteps.push_back(step);
                EXPECT_EQ(movementOf(boss), "attack");
                EXPECT_EQ(boss->getBossState(), Boss::BState::Running);
                EXPECT_EQ(now - ghosts, static_cast<size_t>(c.ghostsPerAttack)) << step;
            } else {
                EXPECT_EQ(now, ghosts) << "bullets come only with an attack, step " << step;
            }
            ghosts = now;
        }
        // First attack 1.5 s after landing, then three more 1 s apart (each attack takes
        // its own step), then 3 s before the next burst of a new draw (5, from 3 and 5).
        EXPECT_EQ(attackSteps, (std::vector<int>{7, 12, 17, 22, 35, 40}));
        EXPECT_EQ(boss->getAttackLimit(), 5);
        boss->removeFromParent();
        layer->getMonstersList().clear();
    }
}

// Calls the firing method directly, without waiting for an attack, so every ghost in the list
// comes from that one call.
TEST_F(BossFight, BulletsComeFromBeyondTheScreenAtTwoDifferentHeights) {
    settings()->setBoolForKey(Boss::kBombGuideSetting, false);
    // Scrolling by 3000 shows that the start is worked out in layer coordinates: the same 3000
    // comes back in the expected x below.
    layer->setPositionX(-3000);
    drawAlways(1);
    Boss* boss = landedBoss();
    boss->getRandomBullts();
    const std::vector<Monster*> ghosts = listedOfKind(layer->getMonstersList(), Monster::Ghost);
    ASSERT_EQ(ghosts.size(), 2u);
    std::set<float> heights;
    for (Monster* ghost : ghosts) {
        // Timed for 1.3 screen widths, it starts 600 points further right.
        EXPECT_FLOAT_EQ(ghost->getPositionX(), 1.3f * screen.width + 3000 + 600);
        heights.insert(ghost->getPositionY());
    }
    // A set keeps equal heights once, so finding two entries also proves that the two ghosts
    // differ.
    EXPECT_EQ(heights, (std::set<float>{195, 400}));

    // An even draw fires one ghost only.
    layer->getMonstersList().clear();
    drawAlways(2);
    boss->getRandomBullts();
    EXPECT_EQ(listedOfKind(layer->getMonstersList(), Monster::Ghost).size(), 1u);
}

// Moves the run distance by hand and checks each side of every threshold. Guided pickups are due
// at 1050 and 1100, later ones at 1220 and 1340, and only the guided ones bring a marker.
TEST_F(BossFight, SuppliesBombsEvery50MetresWhileGuidedAndThenEvery120) {
    settings()->setBoolForKey(Boss::kBombGuideSetting, true);
    // Set before the boss exists, so that the spacing is counted from 1000.
    state()->runDistance = 1000;
    drawAlways(0);
    Boss* boss = landedBoss();
    struct Step {
        int distance;
        bool guideSettingAfter;  // the setting as the hint leaves it
        bool pickup;
        bool marker;
    };
    const Step steps[] = {
        {1049, true, false, false},  {1050, true, true, true},    {1099, true, false, false},
        {1100, false, true, true},   {1219, false, false, false}, {1220, false, true, false},
        {1339, false, false, false}, {1340, false, true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.distance);
        const size_t pickups = listedOfKind(layer->getPropsList(), Monster::BombPickup).size();
        const size_t markers = listedOfKind(layer->getPropsList(), Monster::Guide2).size();
        state()->runDistance = s.distance;
        boss->update(kFrame);
        // Written after the update, so the step at 1100 still runs guided and its marker appears;
        // from 1219 on the boss sees the hint as done.
        settings()->setBoolForKey(Boss::kBombGuideSetting, s.guideSettingAfter);
        const std::vector<Monster*> nowPickups = listedOfKind(layer->getPropsList(), Monster::BombPickup);
        const std::vector<Monster*> nowMarkers = listedOfKind(layer->getPropsList(), Monster::Guide2);
        // These must be ASSERTs: back() on an empty vector below would be undefined.
        ASSERT_EQ(nowPickups.size(), pickups + (s.pickup ? 1 : 0));
        ASSERT_EQ(nowMarkers.size(), markers + (s.marker ? 1 : 0));
        if (s.pickup) {
            // Half a screen ahead of the boss, at a bullet height.
            const Monster* pickup = nowPickups.back();
            EXPECT_FLOAT_EQ(pickup->getPositionX(), boss->getPositionX() + 0.5f * screen.width);
            EXPECT_EQ(std::set<float>({120, 195, 260, 400}).count(pickup->getPositionY()), 1u);
            if (s.marker) {
                EXPECT_EQ(nowMarkers.back()->getPosition(), engine::Vec2(pickup->getPositionX() - 300, 0));
                EXPECT_EQ(nowMarkers.back()->getGuideIndex(), 20);
            }
        }
    }

    // Neither an escaping nor a dead boss supplies bombs.
    boss->setBossState(Boss::BState::Escape);
    // 2000 and 3000 are both far beyond the next threshold of 1460, so only the boss's state can
    // hold a pickup back. The count stays at the four from the steps above.
    state()->runDistance = 2000;
    boss->update(kFrame);
    for (int i = 0; i < 3; ++i) boss->BombForBoss();
    state()->runDistance = 3000;
    boss->update(kFrame);
    EXPECT_EQ(listedOfKind(layer->getPropsList(), Monster::BombPickup).size(), 4u);
}

// Follows the hit points from 3 to 0 and then throws once more. Death has effects that must happen
// once: the clearing of the monsters ahead, the explosion and the shake.
TEST_F(BossFight, ThreeBombsKillItAndALaterHitKillsNothingMore) {
    Boss* boss = landedBoss();
    const float runner = layer->getRunnerX();
    auto addStab = [&](float offset) {
        StaticMonster* stab = place(StaticMonster::create(Monster::Stab), engine::Vec2(runner + offset, kGround));
        layer->getMonstersList().push_back(stab);
        // The reference keeps a stab alive after the boss's clearing drops it, so its address can
        // still be compared with the list.
        return engine::RefPtr<Monster>(stab);
    };
    // The two stabs stand on either side of the limit: exactly two screen widths from the runner
    // is cleared, one point more is not.
    engine::RefPtr<Monster> near = addStab(2 * screen.width);
    engine::RefPtr<Monster> far = addStab(2 * screen.width + 1);

    for (int hit = 1; hit <= 2; ++hit) {
        boss->BombForBoss();
        EXPECT_EQ(boss->getHitPoints(), 3 - hit);
        EXPECT_FALSE(boss->getIsDead());
        EXPECT_NE(boss->getActionByTag(Boss::kBlinkTag), nullptr) << "it blinks";
    }
    // Two hits that do not kill must clear nothing, not even the stab within range.
    EXPECT_TRUE(listed(layer->getMonstersList(), near.get()));

    boss->BombForBoss();
    EXPECT_TRUE(boss->getIsDead());
    EXPECT_EQ(boss->getBossState(), Boss::BState::Dead);
    EXPECT_TRUE(boss->isVisible()) << "the blink that stops leaves it visible";
    EXPECT_FALSE(listed(layer->getMonstersList(), near.get())) << "two screen widths are cleared";
    EXPECT_TRUE(listed(layer->getMonstersList(), far.get()));
    engine::Armature* explosion = boss->getExplosion();
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(explosion->getParent(), boss);
    EXPECT_EQ(explosion->getCurrentMovementName(), "bz_boss");
    EXPECT_EQ(boss->getNumberOfRunningActions(), 1u) << "only the endless shake";

    // A fourth bomb: no new death, no new clearing, the same explosion.
    engine::RefPtr<Monster> later = addStab(10);
    boss->BombForBoss();
    EXPECT_EQ(boss->getHitPoints(), 0);
    EXPECT_EQ(boss->getExplosion(), explosion);
    EXPECT_TRUE(listed(layer->getMonstersList(), later.get()));
    EXPECT_EQ(boss->getNumberOfRunningActions(), 1u);
    int explosions = 0;
    for (engine::Node* child : boss->getChildren()) explosions += dynamic_cast<engine::Armature*>(child) == explosion;
    EXPECT_EQ(explosions, 1);

    // Told to escape once dead, it stays dead.
    boss->setBossState(Boss::BState::Escape);
    EXPECT_EQ(boss->getBossState(), Boss::BState::Dead);
}

TEST_F(BossFight, AThrownBombHitsTheBossOnce) {
    Boss* boss = landedBoss();
    // landedBoss took the boss out of the frame loop; here it has to move and be hit along with
    // the bomb.
    boss->scheduleUpdate();
    layer->createFlyMonsters(Monster::BossBomb, engine::Vec2(layer->getRunnerX(), boss->getPositionY() - 100));
    // These frames go on past the blast, so a bomb that counted in more than one frame would leave
    // fewer than 2 hit points.
    stepFrames(150);
    EXPECT_EQ(boss->getHitPoints(), 2);
    EXPECT_TRUE(childrenOfKind(Monster::BossBomb).empty()) << "the bomb went after its blast";
}

TEST_F(BossFight, DropsItsPrizesFiveSecondsAfterDeathAndRemovesItself) {
    // Each entry is a kind, its odds and a count; the cases below show that it drops when the draw
    // is not above the odds. The unknown kind 12345 has odds that every draw meets, so the total
    // at the end proves that it yields nothing.
    state()->bossDeadGifts = {{Monster::Gold, 99, 2},    {Monster::Sweet10, 0, 1},  {Monster::TeamPickup, 50, 1},
                              {Monster::FlyStar, 60, 1}, {Monster::Sweet5, 100, 1}, {12345, 99, 3}};
    struct Case {
        long draw;  // every odds draw
        int gold, sweets, teamPickups, stars;
    };
    // At draw 60 the gold (99), the star (60) and Sweet5 (100) drop, but not the team pickup (50)
    // or Sweet10 (0): 2 gold, 1 sweet and 1 star. At 99 the star goes too.
    const Case cases[] = {{0, 2, 2, 1, 1}, {50, 2, 1, 1, 1}, {60, 2, 1, 0, 1}, {99, 2, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        drawAlways(c.draw);
        // A new layer gives each case an empty prop list and a boss that has not begun to leave.
        freshLayer();
        putInRunMode(layer, RunMode::Boss);
        Boss* boss = landedBoss();
        // The boss removes itself below but is still read afterwards; this reference keeps it
        // alive.
        engine::RefPtr<Boss> watch(boss);
        for (int i = 0; i < 3; ++i) boss->BombForBoss();
        const engine::Vec2 at = boss->getPosition();
        // Steps of 0.5 add up exactly in a float, so nine of them stay short of 5 s and the tenth
        // reaches it.
        for (int step = 0; step < 9; ++step) boss->update(0.5f);  // 4.5 s
        EXPECT_EQ(boss->getParent(), layer);
        EXPECT_TRUE(layer->getPropsList().empty());
        EXPECT_FALSE(layer->isBossLeaving());
        boss->update(0.5f);
        EXPECT_EQ(boss->getParent(), nullptr);
        EXPECT_TRUE(layer->isBossLeaving());

        int gold = 0, sweets = 0, teamPickups = 0, stars = 0;
        for (Monster* prize : layer->getPropsList()) {
            EXPECT_TRUE(prize->getIsGift());
            EXPECT_EQ(prize->getParent(), layer);
            EXPECT_EQ(prize->getPosition(), at);
            const int kind = prize->getMonsterType();
            // Gold in the gift list arrives as BounceGold, so that is the kind to count.
            gold += kind == Monster::BounceGold;
            sweets += kind == Monster::Sweet10 || kind == Monster::Sweet5;
            teamPickups += kind == Monster::TeamPickup;
            stars += kind == Monster::FlyStar;
        }
        EXPECT_EQ(gold, c.gold);
        EXPECT_EQ(sweets, c.sweets);
        EXPECT_EQ(teamPickups, c.teamPickups);
        EXPECT_EQ(stars, c.stars);
        EXPECT_EQ(layer->getPropsList().size(), static_cast<size_t>(c.gold + c.sweets + c.teamPickups + c.stars));

        // A step asked of the removed boss does nothing.
        boss->update(10);
        EXPECT_EQ(layer->getPropsList().size(), static_cast<size_t>(c.gold + c.sweets + c.teamPickups + c.stars));
    }
}

// Unlike the test before, this one takes no reference of its own, so the boss can be destroyed
// within the frame that removes it.
TEST_F(BossFight, ARemovedBossIsNotTouchedAgain) {
    // Only the layer holds the boss: it goes when it removes itself, mid-frame.
    addGround(kGround);
    addBoss();
    stepFrames(80);
    auto* boss = dynamic_cast<Boss*>(layer->getChildByTag(Boss::kLayerTag));
    ASSERT_NE(boss, nullptr);
    for (int i = 0; i < 3; ++i) boss->BombForBoss();
    int frames = 0;
    // Asks the layer by tag and leaves the boss pointer alone, which may dangle once the boss is
    // gone.
    while (layer->getChildByTag(Boss::kLayerTag) && frames < 400) {
        stepFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 300, 2);  // 5 s
    // Extra frames give a leftover callback or action the chance to reach the removed boss.
    stepFrames(10);
    EXPECT_TRUE(layer->isBossLeaving());
}

// Steps through the escape's three parts by frame count: 201 frames of rising, 151 on the circle,
// then one frame that starts the fly-away.
TEST_F(BossFight, EscapesByRisingCirclingTwiceAndFlyingAway) {
    putInRunMode(layer, RunMode::Boss);
    Boss* boss = landedBoss();
    boss->scheduleUpdate();
    boss->setBossState(Boss::BState::Escape);
    const engine::Vec2 start = boss->getPosition();
    stepFrames(201);
    // One point per frame, so the rise is as many points as frames.
    EXPECT_FLOAT_EQ(boss->getPositionY(), start.y + 201);
    const float centreY = boss->getPositionY();
    // The circle's centre lies 30 points left of the boss's usual screen place, at the height
    // where the rise ended.
    const float centreX = 0.8f * screen.width - layer->getPositionX() - 30;
    for (int frame = 1; frame <= 151; ++frame) {
        stepFrames(1);
        const float dx = boss->getPositionX() - centreX, dy = boss->getPositionY() - centreY;
        // Checks the distance from the centre, not the path, in each frame: the boss must stay 50
        // points away throughout.
        ASSERT_NEAR(std::sqrt(dx * dx + dy * dy), 50, 0.01) << frame;
    }
    EXPECT_EQ(boss->getNumberOfRunningActions(), 0u);
    stepFrames(1);  // the fly-away starts, once
    EXPECT_EQ(boss->getNumberOfRunningActions(), 1u);
    stepFrames(30);
    // Still one action after 30 frames: starting the flight anew in each frame would pile them up.
    EXPECT_EQ(boss->getNumberOfRunningActions(), 1u);
    // Further right than the circle reaches, so it must have left it.
    EXPECT_GT(boss->getPositionX(), centreX + 50);
    engine::RefPtr<Boss> watch(boss);
    // Counts the 30 frames already flown, so that the total covers the flight since its start.
    int frames = 30;
    while (boss->getParent() && frames < 400) {
        stepFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 330, 2);  // 5.5 s
    EXPECT_EQ(boss->getParent(), nullptr);
    EXPECT_EQ(layer->getRunMode(), RunMode::Normal) << "the boss map was left";
}

TEST_F(BossFight, TheThirdBombKillsAnEscapingBossAndStopsItsFlight) {
    putInRunMode(layer, RunMode::Boss);
    Boss* boss = landedBoss();
    boss->scheduleUpdate();
    boss->setBossState(Boss::BState::Escape);
    // The rise, the circle and the starting frame, then 60 frames of flight: 413 in all.
    stepFrames(201 + 151 + 1 + 60);  // a second into the fly-away
    engine::RefPtr<Boss> watch(boss);
    for (int i = 0; i < 3; ++i) boss->BombForBoss();
    EXPECT_EQ(boss->getBossState(), Boss::BState::Dead);
    EXPECT_GT(boss->getPositionX() + layer->getPositionX(), 0.8f * screen.width) << "it was flying away";
    stepFrames(120);
    // Being back at its place after 2 s shows that the flight was stopped and no longer carries
    // the boss away.
    EXPECT_FLOAT_EQ(boss->getPositionX() + layer->getPositionX(), 0.8f * screen.width) << "back at its place";
    // With the 120 before, 320 frames have passed since death, more than the 300 that the removal
    // takes.
    stepFrames(200);
    EXPECT_EQ(boss->getParent(), nullptr);
    // An escape ends in Normal mode by itself, but after a death the mode is still Boss here and
    // the layer is marked as leaving.
    EXPECT_EQ(layer->getRunMode(), RunMode::Boss) << "the way back runs instead";
    EXPECT_TRUE(layer->isBossLeaving());
}

TEST_F(BossFight, APausedBossStandsStill) {
    settings()->setBoolForKey(Boss::kBombGuideSetting, false);
    Boss* boss = landedBoss();
    boss->pauseMonster();
    // 5 s of steps, well over the 1.5 s before a first attack, so only the pause can explain the
    // missing ghosts.
    for (int i = 0; i < 20; ++i) boss->update(0.25f);
    EXPECT_TRUE(listedOfKind(layer->getMonstersList(), Monster::Ghost).empty());
    EXPECT_EQ(boss->getBossState(), Boss::BState::Running);
    boss->resumeMonster();
    // Seven steps are enough from zero: six fill the 1.5 s and the seventh fires. The draw is not
    // pinned, so only the presence of ghosts is checked, not their number.
    for (int i = 0; i < 7; ++i) boss->update(0.25f);
    EXPECT_FALSE(listedOfKind(layer->getMonstersList(), Monster::Ghost).empty());
}

TEST_F(BossFight, EveryBossAndPetUsesItsAnimationFilesOnce) {
    engine::ArmatureDataCache* cache = engine::ArmatureDataCache::getInstance();
    const char* files[] = {"Armature/boss2.ExportJson", "Armature/bomb_boss.ExportJson"};
    int before[2];
    // The cache is shared by the whole process, so the test compares with the counts it finds and
    // does not assume 0.
    for (int i = 0; i < 2; ++i) before[i] = cache->getFileUseCount(files[i]);
    {
        engine::RefPtr<Boss> first(Boss::create(Monster::Boss));
        engine::RefPtr<Boss> second(Boss::create(Monster::Boss));
        // Two bosses must add exactly two uses to each file; a boss that counted a file twice
        // would give four.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(cache->getFileUseCount(files[i]), before[i] + 2) << files[i];
        first.reset();
        director().drawFrame();  // drains the autorelease pool
        // One use is given back and one remains, so the data must stay loaded for the second boss.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(cache->getFileUseCount(files[i]), before[i] + 1) << files[i];
        EXPECT_NE(cache->findArmature("boss2"), nullptr) << "still there for the live boss";
    }
    // The second boss lost its reference at the end of the block; this frame drains the pool again
    // before the counts are compared.
    director().drawFrame();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(cache->getFileUseCount(files[i]), before[i]) << files[i];
}

}  // namespace
