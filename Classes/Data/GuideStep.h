#pragma once

/// The tutorial's steps: the values of GlobalData::guideStep. Only 1, 4, 5, 8 and
/// 100 are ever stored ("GUIDE_KEY"), so a restart resumes at one of those (or 0).
struct GuideStep {
    enum : int {
        TutorialRun = 0,        ///< the start-or-skip prompt and the guided first run
        TeamIntro = 1,          ///< lobby: go to the team screen
        TeamPick = 2,           ///< team screen: pick a role card
        TeamBack = 3,           ///< team screen: go back
        FreePlay = 4,           ///< free runs until a run is finished
        DrawIntro = 5,          ///< lobby: open the pet draw
        DrawLever = 6,          ///< pet draw: pull the lever
        DrawPrize = 7,          ///< the scripted draw and its prize card
        TeamAgain = 8,          ///< lobby: go to the team screen again
        PetTab = 9,             ///< team screen: open the pet tab
        PetPick = 10,           ///< team screen: pick a pet card
        PetBack = 11,           ///< team screen: go back
        TourDone = 12,          ///< the menu tour is over
        PropBuy = 13,           ///< lobby: buy a start prop
        PropStart = 14,         ///< lobby: start a run with it
        PropStartPending = 99,  ///< the start hint is up
        Finished = 100,         ///< tutorial finished
    };
};
