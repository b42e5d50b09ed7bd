#pragma once

#include <string>
#include <vector>

#include "Data/ItemRecords.h"
#include "Data/LiveRun.h"
#include "Data/LiveScreen.h"

/// The process-wide game state that is not saved with the profile: the running
/// run's numbers, the team bonus, the tutorial step, the run's offer flow and the
/// live menu screens. Created on first use, never destroyed; main thread only.
/// Fields are public: screens and run actors read and write them directly.
class GlobalData {
public:
    static GlobalData* getInstance();

    /// Zeroes the run's numbers at every run start (and a tutorial restart).
    void resetGlobalNum();
    /// Every field as at process start, the tutorial step read again from the
    /// stored settings: a test starts from the state a new process has.
    void resetAll();
    /// Hands one analytics event name to the host.
    void callUM(const char* event);
    /// Asks the host to show its exit confirmation.
    void callExit();
    /// Grants the offer of a two-digit code ("01".."11") or carries the run's offer
    /// flow on ("YES", "GIFT1", "GIFT2"); any other code only posts
    /// "notification_update_bonus".
    void payReturn(const char* code);

    // Team bonus (percent), recomputed by the lobby's team panel.
    int scoreBonusTotal = 0;
    int roleScoreBonus = 0;
    int petScoreBonus = 0;
    int coinBonusTotal = 0;

    // The run.
    int runDistance = 0;      ///< metres
    float pixelDistance = 0;  ///< points scrolled on normal and tutorial courses
    float runScore = 0;
    int reviveOfferCount = 0;  ///< revive offers shown this run
    int startPropChosen = -1;  ///< start prop taken this run, -1 none
    int bonusProgress = 0;     ///< bonus-map gauge 0..100
    int runSweets = 0;         ///< sweets picked up this run
    int sceneTheme = 0;

    int guideStep = 0;  ///< tutorial step (GuideStep); written only by GuideProgress
    int shortRunCount = 0;
    /// Next step of the run's offer flow: 0 offer 2, 1 offer 4, 100 back to the lobby.
    int pendingGiftOffer = kGiftFlowLobby;
    int rankTier = 5;  ///< the player's rank row level 1..5
    bool rankImproved = false;
    bool cameFromTitle = false;
    std::vector<Gift> bossDeadGifts;

    // The live menu screens (null when none); set by their scene functions, cleared by their destructors.
    LiveScreen* liveShopScene = nullptr;
    LiveScreen* liveSelectScene = nullptr;
    LiveScreen* liveReadyScene = nullptr;
    /// The run on the stage (null when none); set and cleared by the run scene.
    LiveRun* liveRun = nullptr;

    /// The stored flag of a granted once-only package: "GIFT_BUY<id>" (default false).
    static std::string packageBoughtKey(int packageId);

    static constexpr int kGiftFlowOffer250001 = 0;
    static constexpr int kGiftFlowOffer250003 = 1;
    static constexpr int kGiftFlowLobby = 100;
    static constexpr const char* kGuideStepSetting = "GUIDE_KEY";

private:
    GlobalData();
};
