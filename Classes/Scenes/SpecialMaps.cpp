/*
 * Tracks which kind of map a run is in and times the boss sequence. The event methods set the mode
 * and the phase flags; step, fed with elapsed time, answers with at most one Due per call for the
 * caller to act on. courseMode remembers where a bonus map returns to.
 */
#include "Scenes/SpecialMaps.h"

void SpecialMaps::startRun(RunMode course) {
    *this = SpecialMaps();
    mode = course;
    courseMode = course;
}

void SpecialMaps::replayTutorial() {
    mode = RunMode::Tutorial;
    // A bonus map reached in the replay returns to the tutorial course.
    courseMode = RunMode::Tutorial;
}

SpecialMaps::Due SpecialMaps::step(float dt) {
    if (mode != RunMode::Boss) return Due::Nothing;
    if (warning) {
        warningTimer += dt;
        // Tested before the warning's own time, so a single dt that passes both returns
        // BeginBossMap alone.
        if (warningTimer >= kBossMapBeginsAt) {
            warning = false;
            warningTimer = 0;
            warningShown = false;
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
    leaving = false;
    leaveTimer = 0;
    // mode is still Boss after this; bossMapLeft is what sets it to Normal.
    return Due::LeaveBossMap;
}

void SpecialMaps::bossRollWon() {
    mode = RunMode::Boss;
    warning = true;
}

void SpecialMaps::bossMapBegun() {
    mode = RunMode::Boss;
    endBossPhases();
}

void SpecialMaps::bossDied() {
    leaving = true;
    leaveTimer = 0;
}

void SpecialMaps::bossMapLeft() {
    mode = RunMode::Normal;
    // A way back cut short by the runner's death does not run on in the normal course.
    endBossPhases();
}

void SpecialMaps::endBossPhases() {
    warning = false;
    warningTimer = 0;
    warningShown = false;
    leaving = false;
    leaveTimer = 0;
}

void SpecialMaps::bonusEarned() {
    bonusReady = true;
}

void SpecialMaps::bonusEntered() {
    mode = RunMode::Bonus;
}

void SpecialMaps::bonusLeft() {
    bonusReady = false;
    mode = courseMode;
}
