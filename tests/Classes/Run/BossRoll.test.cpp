/*
 * Checks when a run turns into the boss map, first on the roll rule alone and then through a
 * running layer. The rule takes a distance and whether a chunk's second map is still to come, and
 * it carries the last roll's distance and a chance from one roll to the next. In the layer a roll
 * comes as a frame extends the course, so the tests set the course end, the run distance and the
 * draw before they step a frame. The random generator is static state shared by all of this, so
 * the draw has to be set before the step that uses it.
 */
#include "Run/BossRoll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Actors/Role1.h"
#include "Services/RandomSource.h"
#include "tests/support/RunWorldFixture.h"

namespace {

// Inside this namespace the plain name means this fixture, which hides the class under test; the
// tests write ::BossRoll to reach the class itself.
class BossRoll : public RunWorldFixture {
protected:
    /// A layer whose next frame extends the course, at a run distance, after a first chunk half.
    CourseHarness* layerAt(int metres, int lastRoll) {
        drawAlways(0);
        CourseHarness* layer = startLayer(1, std::string(81, '1'));
        layer->request(2);  // a whole chunk: no second half pending
        // An end at 0 is near enough for the next frame to lay more maps, and only such a frame
        // can roll.
        layer->setCourseEnd(0);
        layer->getBossRoll().pauseFor(lastRoll, 0);  // as if the last roll came at lastRoll
        state()->runDistance = metres;
        return layer;
    }
};

TEST(BossRollRule, OutcomesByDistanceDrawAndTheChunksSecondMap) {
    using Outcome = ::BossRoll::Outcome;
    struct Case {
        const char* what;
        int metres;
        long draw;
        bool secondHalfPending;
        Outcome outcome;
        int lastRoll, chance;  // after the roll
    };
    // A roll raises the chance by 2 and wins with a draw up to the new value: 20 becomes 22, so 22
    // wins and 23 loses. A win puts the chance back to 20, a loss leaves it at 22. A deferred win
    // sets the last roll 200 m back, 1000 - 200 = 800, and the chance to 100.
    const Case cases[] = {
        {"999 m", 999, 0, false, Outcome::NoRoll, 0, 20},
        {"a draw within the chance", 1000, 22, false, Outcome::Won, 1000, 20},
        {"a draw above the chance", 1000, 23, false, Outcome::Lost, 1000, 22},
        {"a win before the second map", 1000, 0, true, Outcome::Deferred, 800, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RandomSource::setGenerator([draw = c.draw] { return draw; });
        ::BossRoll roll;
        EXPECT_EQ(roll.roll(c.metres, c.secondHalfPending), c.outcome);
        EXPECT_EQ(roll.getLastRoll(), c.lastRoll);
        EXPECT_EQ(roll.getChance(), c.chance);
    }
    // A deferred win comes at the next extension, however soon and whatever the draw.
    RandomSource::setGenerator([] { return 99L; });
    ::BossRoll roll;
    roll.winNext(1000);
    EXPECT_EQ(roll.roll(1001, false), Outcome::Won);
    // After a boss map the next roll waits.
    roll.pauseFor(1001, 500);
    // The pause puts the last roll at 1001 + 500 = 1501 m. A roll needs a gap of 150 m, so 1650
    // (149 m) is too early and 1651 (150 m) rolls, to lose against the draw of 99.
    EXPECT_EQ(roll.roll(1650, false), Outcome::NoRoll);
    EXPECT_EQ(roll.roll(1651, false), Outcome::Lost);
    // A plain TEST has no TearDown of its own, so the static generator is cleared here; left set,
    // it would reach into later tests.
    RandomSource::setGenerator(nullptr);
}

TEST_F(BossRoll, RollsOnlyPast999MetresAnd149MetresAfterTheLastRoll) {
    struct Case {
        const char* what;
        int metres, lastRoll;
        RunMode mode;
        bool bonusReady;
        long draw;
        bool rolls;
        bool boss;
    };
    const Case cases[] = {
        {"999 m", 999, 0, RunMode::Normal, false, 0, false, false},
        {"1000 m, draw within the chance", 1000, 0, RunMode::Normal, false, 22, true, true},
        {"1000 m, draw above the chance", 1000, 0, RunMode::Normal, false, 23, true, false},
        {"gap of 149 m", 1149, 1000, RunMode::Normal, false, 0, false, false},
        {"gap of 150 m", 1150, 1000, RunMode::Normal, false, 0, true, true},
        {"tutorial run", 3000, 0, RunMode::Tutorial, false, 0, false, false},
        {"bonus map", 3000, 0, RunMode::Bonus, false, 0, false, false},
        {"bonus earned", 3000, 0, RunMode::Normal, true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CourseHarness* layer = layerAt(c.metres, c.lastRoll);
        putInRunMode(layer, c.mode);
        if (c.bonusReady) layer->getRunPhases().bonusEarned();
        // This must follow layerAt, which leaves the draw at 0.
        drawAlways(c.draw);
        stepFrames(1);
        EXPECT_EQ(layer->getBossRoll().getLastRoll(), c.rolls ? c.metres : c.lastRoll);
        EXPECT_EQ(layer->roleIsinBossMap(), c.boss);
        EXPECT_EQ(layer->isBossWarningUp(), c.boss);
        EXPECT_EQ(layer->getBossRoll().getChance(), c.boss ? 20 : (c.rolls ? 22 : 20));
        if (c.boss) {
            EXPECT_EQ(layer->laidNames().back(), "Maps/empty1.tmx") << "the same step lays a warning map";
        }
        layer->removeFromParent();
    }
}

TEST_F(BossRoll, ChanceRisesByTwoAtEveryFailedRoll) {
    CourseHarness* layer = layerAt(1000, 0);
    drawAlways(99);
    for (int roll = 1; roll <= 3; ++roll) {
        SCOPED_TRACE(roll);
        state()->runDistance = 1000 + 150 * (roll - 1);
        // The step before has laid maps and moved the end away, so it is brought back to the left
        // edge of the screen to make this frame extend the course too.
        layer->setCourseEnd(-layer->getPositionX());
        stepFrames(1);
        EXPECT_EQ(layer->getBossRoll().getChance(), 20 + 2 * roll);
        EXPECT_EQ(layer->getRunMode(), RunMode::Normal);
    }
}

TEST_F(BossRoll, WinningRollWaitsForTheChunksSecondMap) {
    drawAlways(0);
    CourseHarness* layer = startLayer(1, std::string(81, '1'));
    layer->request(1);  // the first half of a chunk: its second half is pending
    layer->setCourseEnd(0);
    state()->runDistance = 2000;
    stepFrames(1);
    EXPECT_EQ(layer->getRunMode(), RunMode::Normal);
    // The deferred win leaves a gap of 2000 - 1800 = 200 m, so the next extension may roll again
    // although the run distance has not changed.
    EXPECT_EQ(layer->getBossRoll().getLastRoll(), 1800);
    EXPECT_EQ(layer->getBossRoll().getChance(), 100);
    EXPECT_EQ(layer->laidNames().back(), "Maps/E10012.tmx");

    drawAlways(99);  // no draw can beat a chance of 102
    layer->setCourseEnd(-layer->getPositionX());
    stepFrames(1);
    EXPECT_EQ(layer->getRunMode(), RunMode::Boss);
    EXPECT_EQ(layer->getBossRoll().getChance(), 20);
    EXPECT_EQ(layer->laidNames().back(), "Maps/empty1.tmx");
}

TEST_F(BossRoll, NoRollDuringAStartOrDeathDashNorInTheBossMap) {
    enum Dash { kNoDash, kStartDash, kDeathDash };
    struct Case {
        const char* what;
        Dash dash;
        RunMode mode;
        bool rolls;
    };
    const Case cases[] = {
        {"running", kNoDash, RunMode::Normal, true},
        {"start dash", kStartDash, RunMode::Normal, false},
        {"death dash", kDeathDash, RunMode::Normal, false},
        {"boss map", kNoDash, RunMode::Boss, false},
    };
    const int metres = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CourseHarness* layer = layerAt(metres, 0);
        // The runner writes the run distance from where it stands.
        const float width = engine::Director::getInstance()->getWinSize().width;
        // At 64 points a metre this puts the point a fifth of the way across the screen at 3000 *
        // 64 + 32, or 3000.5 m. The spare half metre keeps the whole number at 3000 through the
        // frame's own movement.
        layer->setPositionX(0.2f * width - metres * 64 - 32);
        layer->setCourseEnd(-layer->getPositionX());
        Role* runner = Role1::create();
        layer->setTeam({runner, nullptr, nullptr});
        if (c.dash == kStartDash) runner->setStartFlyTrue();
        if (c.dash == kDeathDash) runner->setDeathFlyTrue();
        putInRunMode(layer, c.mode);
        stepFrames(1);
        ASSERT_EQ(state()->runDistance, metres);
        EXPECT_EQ(layer->getBossRoll().getLastRoll(), c.rolls ? metres : 0);
        EXPECT_EQ(layer->getRunMode(), c.rolls ? RunMode::Boss : c.mode);
        layer->removeFromParent();
    }
}

TEST_F(BossRoll, NoRollWhileTheCourseEndIsFarAhead) {
    CourseHarness* layer = layerAt(5000, 0);
    // Distance and draw would both allow a win here; only the far course end keeps the roll away.
    layer->setCourseEnd(100000);
    stepFrames(1);
    EXPECT_EQ(layer->getBossRoll().getLastRoll(), 0);
    EXPECT_EQ(layer->getRunMode(), RunMode::Normal);
}

}  // namespace
