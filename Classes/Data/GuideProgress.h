#pragma once

/// The only writer of the tutorial's step (`GlobalData::guideStep`, values `GuideStep`)
/// and of its stored form "GUIDE_KEY": one transition for each move the tutorial makes,
/// storing what that move stores and sending its analytics event. A transition asked at
/// a step it does not belong to changes nothing and answers false, so a stale overlay, a
/// second tap or a key can never move the player off the tutorial's path.
///
/// Only 1, 4, 5, 8 and 100 are ever stored: a new start resumes at the last of them
/// stored (0 when none), where the screens show that step again.
class GuideProgress {
public:
    static int step();

    // The lobby's start-or-skip prompt, at 0.
    /// The guided run starts: the step stays 0 ("enter_guide").
    static bool startGuidedRun();
    /// 4, stored ("guide_skip").
    static bool skip();

    // The end of the guided run, at 0; the monkey is the reward either way.
    /// The reward card's button: 1, not stored (a new start plays the guided run again).
    static bool takeReward();
    /// The guided run again: 1, not stored.
    static bool replay();
    /// The guided run's pause prompt, at 0 or 1: leaving stores 4 at 0; 1 stays 1.
    static bool leaveFromPause();

    // The lobby.
    /// Stores the step the lobby shows when the lobby stores it (1, 4 and 5).
    static bool lobbyShows();
    /// The menu tour is over, at 12: 100, stored.
    static bool endMenuTour();
    /// The start button's hint goes up, at 14: 99, and 100 stored (a new start begins
    /// with the tutorial finished).
    static bool showStartHint();

    /// A tap in the hole of a menu overlay shown at `shownStep`: the next step, when the
    /// step is still the one the overlay was shown for and that step has a menu hint.
    static bool tapHole(int shownStep);

    // The pet draw.
    /// The draw screen opened during the free runs, at 4: 6.
    static bool openDraw();
    /// True at the step whose pull is the tutorial's scripted, free draw (7).
    static bool isScriptedDraw();
    /// The scripted draw rolls, at 7 ("guide_step8").
    static bool rollScriptedDraw();
    /// The scripted prize is granted and saved, at 7: 8 stored, so a new start goes on
    /// after the draw (and never loses a prize whose spin was cut short: nothing was stored).
    static bool scriptedPrizeSaved();

    /// A team screen that meets step 8 (built at 8, or live under the prize card): 10.
    static bool teamScreenMeetsTeamAgain();

    /// The result panel's continue, when no package offer takes it over: 4 becomes 5;
    /// any other step becomes 13 while `propHintPending` (the start props not yet offered).
    static bool continueAfterRun(bool propHintPending);
    /// A start prop released under the start-prop hint, at any step: 100, stored.
    static bool releaseStartProp();

private:
    static void set(int step);
    static void setAndStore(int step);
};
