#pragma once

#include "Run/RunMode.h"

/// Where a run is between its courses and the boss and bonus maps: the run mode, the
/// course a bonus map returns to, whether the bonus map is earned, and the boss map's
/// two timed phases, the warning after a won boss roll and the way back after the
/// boss died. It does no scene work: the game layer reports each change of map here
/// and acts on what `step` says is due.
class RunPhases {
public:
    /// What a step says the game layer must do now; each is said once.
    enum class Due { Nothing, ShowWarning, BeginBossMap, LeaveBossMap };

    static constexpr float kWarningShowsAt = 3.5f;  ///< seconds of unpaused run after the boss roll
    static constexpr float kBossMapBeginsAt = 6;    ///< seconds of unpaused run after the boss roll
    static constexpr float kLeaveDelay = 5;         ///< seconds of unpaused run after the boss died

    /// A fresh run on `course` (Normal or Tutorial), which a bonus map also returns to;
    /// nothing earned, no boss phase.
    void startRun(RunMode course);
    /// The tutorial replayed in place: the tutorial course, which a bonus map now
    /// returns to; what was earned stays.
    void replayTutorial();

    /// Advances the boss timers by `dt` seconds. The game layer calls it in every
    /// unpaused frame step; outside the boss map it does nothing.
    Due step(float dt);

    /// A boss roll was won: the run is in the boss map's warning phase.
    void bossRollWon();
    /// The fight begins: the warning is over, and a way back that an earlier boss map
    /// left unfinished does not carry over.
    void bossMapBegun();
    /// The boss died: the way back begins, its timer at 0.
    void bossDied();
    /// Back on the normal course, from the warning, the fight or the way back.
    void bossMapLeft();
    /// The bonus map is earned: no boss roll until it is left.
    void bonusEarned();
    /// In the bonus map; it stays earned until it is left.
    void bonusEntered();
    /// Back on the course the bonus map interrupted.
    void bonusLeft();

    RunMode getRunMode() const { return mode; }
    bool isBonusReady() const { return bonusReady; }
    /// The warning phase runs (the boss was rolled, the fight has not begun).
    bool isWarningUp() const { return warning; }
    /// The warning layout was due in the current warning phase.
    bool isWarningShown() const { return warningShown; }
    /// The way back after the boss died runs.
    bool isLeaving() const { return leaving; }
    /// A boss roll may come: on the normal course with no bonus map earned.
    bool mayRollForBoss() const { return mode == RunMode::Normal && !bonusReady; }

private:
    /// No warning and no way back, both timers at 0.
    void endBossPhases();

    RunMode mode = RunMode::Normal;
    RunMode courseMode = RunMode::Normal;  ///< Normal or Tutorial
    bool bonusReady = false;
    bool warning = false;
    bool warningShown = false;
    float warningTimer = 0;  ///< seconds since the boss roll
    bool leaving = false;
    float leaveTimer = 0;  ///< seconds since the boss died
};
