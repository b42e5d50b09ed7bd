// The run phases' own rules, without a scene: the boss timers, and where each
// change of map leaves the run.
#include "Run/RunPhases.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Due = RunPhases::Due;
/// One change of a case: a transition, or a stretch of run.
using Change = std::function<void(RunPhases&)>;

/// `seconds` of run in one step, whatever it says.
Change runFor(float seconds) {
    // The result of the step is dropped, so a case can run past a warning or another due moment
    // without stopping there.
    return [seconds](RunPhases& maps) { maps.step(seconds); };
}

/// A run started on `course` after `changes`, in order.
RunPhases reached(RunMode course, const std::vector<Change>& changes) {
    RunPhases maps;
    maps.startRun(course);
    for (const Change& change : changes) change(maps);
    return maps;
}

/// Steps `maps` by frames of `dt` until `due` is said, at most `limit` frames; returns
/// the frame (from 1) that said it, or -1. Every other frame must say nothing.
int framesUntil(RunPhases& maps, float dt, Due due, int limit = 10000) {
    // An unexpected answer is recorded as a failure but does not end the search. Frames count from
    // this call, not from the start of the run, so a caller that wants a total has to add up the
    // results.
    for (int frame = 1; frame <= limit; ++frame) {
        const Due said = maps.step(dt);
        if (said == due) return frame;
        EXPECT_EQ(said, Due::Nothing) << "frame " << frame;
    }
    return -1;
}

TEST(RunPhasesRule, WarningAt3Point5sBossMapAt6sAndTheWayBack5sAfterTheBossDied) {
    struct Case {
        const char* what;
        float frameSeconds;
        int warningFrame, bossMapFrame, leaveFrame;  // counted from the roll, the roll, the death
        int slack;                                   // frames the sum of frame times may be off by
    };
    // Frames are seconds divided by frame time: at 1/8 s the warning is due at 3.5 * 8 = 28, the
    // boss map at 6 * 8 = 48 and the way back at 5 * 8 = 40. Halves, eighths and sixteenths add up
    // exactly in binary; 1/60 does not, hence its slack of one frame.
    const Case cases[] = {
        {"frames of 1/2 s", 0.5f, 7, 12, 10, 0},
        {"frames of 1/8 s", 0.125f, 28, 48, 40, 0},
        {"frames of 1/16 s", 0.0625f, 56, 96, 80, 0},
        {"frames of 1/60 s", 1.0f / 60, 210, 360, 300, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunPhases maps;
        maps.startRun(RunMode::Normal);
        maps.bossRollWon();
        EXPECT_EQ(maps.getRunMode(), RunMode::Boss);
        EXPECT_TRUE(maps.isWarningUp());
        EXPECT_FALSE(maps.isWarningShown());

        const int warningAt = framesUntil(maps, c.frameSeconds, Due::ShowWarning);
        EXPECT_NEAR(warningAt, c.warningFrame, c.slack);
        EXPECT_TRUE(maps.isWarningShown());
        EXPECT_TRUE(maps.isWarningUp());
        // The search starts again at 1 after the warning, so the two parts are added to count from
        // the roll: at 1/2 s, 7 + 5 = 12.
        const int bossMapAt = warningAt + framesUntil(maps, c.frameSeconds, Due::BeginBossMap);
        EXPECT_NEAR(bossMapAt, c.bossMapFrame, c.slack);
        EXPECT_FALSE(maps.isWarningUp());
        EXPECT_FALSE(maps.isWarningShown());
        EXPECT_EQ(maps.getRunMode(), RunMode::Boss);

        // The game layer begins the fight; the way back waits for the boss's death.
        maps.bossMapBegun();
        // Even the shortest frames make this over 16 s, far longer than the 5 s way back, so a
        // timer that ran while the boss lives would be caught.
        for (int frame = 0; frame < 1000; ++frame) ASSERT_EQ(maps.step(c.frameSeconds), Due::Nothing);
        maps.bossDied();
        EXPECT_TRUE(maps.isLeaving());
        EXPECT_NEAR(framesUntil(maps, c.frameSeconds, Due::LeaveBossMap), c.leaveFrame, c.slack);
        EXPECT_FALSE(maps.isLeaving());
        EXPECT_EQ(maps.step(c.frameSeconds), Due::Nothing) << "said once";
        maps.bossMapLeft();
        EXPECT_EQ(maps.getRunMode(), RunMode::Normal);
    }
}

TEST(RunPhasesRule, EveryWarningPhaseShowsItsWarningOnceFromItsOwnRoll) {
    RunPhases maps;
    maps.startRun(RunMode::Normal);
    maps.bossRollWon();
    ASSERT_EQ(framesUntil(maps, 0.125f, Due::ShowWarning), 28);
    ASSERT_EQ(maps.step(0.125f), Due::Nothing) << "not twice";
    // The clock stands at 29 * 0.125 = 3.625 s here. If leaving or the next roll did not reset it,
    // the second warning would be due at the first step instead of after 28.
    maps.bossMapLeft();  // the runner died during the warning
    EXPECT_FALSE(maps.isWarningUp());
    EXPECT_FALSE(maps.isWarningShown());

    maps.bossRollWon();
    EXPECT_EQ(framesUntil(maps, 0.125f, Due::ShowWarning), 28) << "a fresh 3.5 s";
    // The boss map follows 20 * 0.125 = 2.5 s after the warning, which makes 6 s from the roll.
    EXPECT_EQ(framesUntil(maps, 0.125f, Due::BeginBossMap), 20);
}

TEST(RunPhasesRule, NothingIsDueOutsideTheBossMapNorInAFightWhoseBossLives) {
    using S = RunPhases;
    struct Case {
        const char* what;
        RunMode course;  // the run's start
        // A change may be a pointer to a member function without arguments, called on the run it
        // is given, or a lambda such as the one runFor returns.
        std::vector<Change> changes;
        RunMode mode;
    };
    // The cases with runFor stop inside a timer: 4 s is past the warning at 3.5 s but short of the
    // boss map at 6 s, and 3 s or 4 s is short of the 5 s way back. The change that follows has to
    // cancel what is left of it.
    const Case cases[] = {
        {"normal course", RunMode::Normal, {}, RunMode::Normal},
        {"tutorial course", RunMode::Tutorial, {}, RunMode::Tutorial},
        {"bonus earned", RunMode::Normal, {&S::bonusEarned}, RunMode::Normal},
        {"bonus map", RunMode::Normal, {&S::bonusEarned, &S::bonusEntered}, RunMode::Bonus},
        {"a boss death told outside the boss map", RunMode::Normal, {&S::bossDied}, RunMode::Normal},
        {"left during the warning, after the layout",
         RunMode::Normal,
         {&S::bossRollWon, runFor(4), &S::bossMapLeft},
         RunMode::Normal},
        {"left during the way back",
         RunMode::Normal,
         {&S::bossMapBegun, &S::bossDied, runFor(3), &S::bossMapLeft},
         RunMode::Normal},
        {"a fight", RunMode::Normal, {&S::bossMapBegun}, RunMode::Boss},
        {"a fight begun after a way back left unfinished",
         RunMode::Normal,
         {&S::bossMapBegun, &S::bossDied, runFor(4), &S::bossMapBegun},
         RunMode::Boss},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunPhases maps = reached(c.course, c.changes);
        ASSERT_EQ(maps.getRunMode(), c.mode);
        // 200 frames of 1/8 s make 25 s, longer than each of the timers, so anything left pending
        // would come due.
        for (int frame = 0; frame < 200; ++frame) ASSERT_EQ(maps.step(0.125f), Due::Nothing) << frame;
        EXPECT_EQ(maps.getRunMode(), c.mode);
        EXPECT_FALSE(maps.isWarningShown());
    }
}

TEST(RunPhasesRule, WhereEachChangeOfMapLeavesTheRun) {
    using S = RunPhases;
    // Written as a lambda because startRun needs the course, which a bare member pointer could not
    // supply.
    const Change newNormalRun = [](RunPhases& m) { m.startRun(RunMode::Normal); };
    struct After {
        RunMode mode;
        // In the table a roll is allowed only in Normal mode with the other three flags down; an
        // earned bonus blocks it even before the bonus map is entered.
        bool bonusReady, warningUp, leaving, mayRoll;
    };
    struct Case {
        const char* what;
        RunMode course;  // the run's start
        std::vector<Change> changes;
        After after;
    };
    const RunMode normal = RunMode::Normal, tutorial = RunMode::Tutorial;
    // The bonus stays ready while its map runs and ends with bonusLeft, which goes back to the
    // course the run is on. A replay makes that the tutorial even if the run began as a normal
    // one. The replay keeps an earned bonus, while startRun clears it along with any boss state.
    const Case cases[] = {
        {"a normal run", normal, {}, {normal, false, false, false, true}},
        {"the tutorial run", tutorial, {}, {tutorial, false, false, false, false}},
        {"boss roll won", normal, {&S::bossRollWon}, {RunMode::Boss, false, true, false, false}},
        {"fight begun", normal, {&S::bossRollWon, &S::bossMapBegun}, {RunMode::Boss, false, false, false, false}},
        {"boss died", normal, {&S::bossMapBegun, &S::bossDied}, {RunMode::Boss, false, false, true, false}},
        {"boss map left",
         normal,
         {&S::bossMapBegun, &S::bossDied, &S::bossMapLeft},
         {normal, false, false, false, true}},
        {"bonus earned", normal, {&S::bonusEarned}, {normal, true, false, false, false}},
        {"bonus entered", normal, {&S::bonusEarned, &S::bonusEntered}, {RunMode::Bonus, true, false, false, false}},
        {"bonus left in a normal run",
         normal,
         {&S::bonusEarned, &S::bonusEntered, &S::bonusLeft},
         {normal, false, false, false, true}},
        {"bonus left in the tutorial run",
         tutorial,
         {&S::bonusEarned, &S::bonusEntered, &S::bonusLeft},
         {tutorial, false, false, false, false}},
        {"bonus left in a replayed tutorial",
         normal,
         {&S::replayTutorial, &S::bonusEarned, &S::bonusEntered, &S::bonusLeft},
         {tutorial, false, false, false, false}},
        {"a replay keeps an earned bonus",
         tutorial,
         {&S::bonusEarned, &S::replayTutorial},
         {tutorial, true, false, false, false}},
        {"a new run forgets the last",
         normal,
         {&S::bonusEarned, &S::bossRollWon, &S::bossDied, newNormalRun},
         {normal, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunPhases maps = reached(c.course, c.changes);
        EXPECT_EQ(maps.getRunMode(), c.after.mode);
        EXPECT_EQ(maps.isBonusReady(), c.after.bonusReady);
        EXPECT_EQ(maps.isWarningUp(), c.after.warningUp);
        EXPECT_EQ(maps.isLeaving(), c.after.leaving);
        EXPECT_EQ(maps.mayRollForBoss(), c.after.mayRoll);
    }
}

}  // namespace
