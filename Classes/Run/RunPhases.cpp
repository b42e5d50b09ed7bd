/*
 * Turns frame time into the boss map's timed steps and keeps the mode a bonus map returns to.
 * step() reports what is due and begins the fight's state itself, but after LeaveBossMap the
 * caller must report back with bossMapLeft() before the mode changes.
 */
#include "Run/RunPhases.h"

void RunPhases::startRun(RunMode course) {
    *this = RunPhases();
    mode = course;
    courseMode = course;
}

void RunPhases::replayTutorial() {
    mode = RunMode::Tutorial;
    // A bonus map reached in the replay returns to the tutorial course.
    courseMode = RunMode::Tutorial;
}

RunPhases::Due RunPhases::step(float dt) {
    if (mode != RunMode::Boss) return Due::Nothing;
    if (warning) {
        warningTimer += dt;
        // Tested before the warning, so one long step from 3 s to 6.2 s returns BeginBossMap and
        // skips ShowWarning.
        if (warningTimer >= kBossMapBeginsAt) {
            bossMapBegun();
            return Due::BeginBossMap;
        }
        if (warningTimer >= kWarningShowsAt && !warningShown) {
            warningShown = true;
            return Due::ShowWarning;
        }
        return Due::Nothing;
    }
    if (!leaving) return Due::Nothing;
    leaveTimer += dt;
    if (leaveTimer < kLeaveDelay) return Due::Nothing;
    // Cleared so that LeaveBossMap is returned once; the mode is still Boss until bossMapLeft().
    leaving = false;
    leaveTimer = 0;
    return Due::LeaveBossMap;
}

void RunPhases::bossRollWon() {
    mode = RunMode::Boss;
    warning = true;
}

void RunPhases::bossMapBegun() {
    mode = RunMode::Boss;
    endBossPhases();
}

void RunPhases::bossDied() {
    leaving = true;
    leaveTimer = 0;
}

void RunPhases::bossMapLeft() {
    mode = RunMode::Normal;
    // A way back cut short by the runner's death does not run on in the normal course.
    endBossPhases();
}

void RunPhases::endBossPhases() {
    warning = false;
    warningTimer = 0;
    warningShown = false;
    leaving = false;
    leaveTimer = 0;
}

void RunPhases::bonusEarned() {
    bonusReady = true;
}

void RunPhases::bonusEntered() {
    mode = RunMode::Bonus;
}

void RunPhases::bonusLeft() {
    bonusReady = false;
    mode = courseMode;
}
