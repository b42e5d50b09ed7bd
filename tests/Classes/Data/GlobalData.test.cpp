/*
 * Checks which fields of the shared game state the two resets restore, how calls to the host
 * travel through the installed bridge, and that loading the tables again does not lengthen the
 * prize list. The reset tests first move fields away from their reset values, so a field that a
 * reset missed would show up. The run reset has to leave progress, bonuses and screen pointers
 * alone, while the full reset clears those too and takes the tutorial step from the settings.
 */
#include <gtest/gtest.h>

#include "tests/support/ServicesFixture.h"

namespace {

using SharedState = ServicesFixture;

TEST_F(SharedState, RunResetClearsOnlyTheRunFields) {
    GlobalData* s = state();
    s->runDistance = 800;
    s->pixelDistance = 51200;
    s->runScore = 1234.5f;
    s->reviveOfferCount = 2;
    s->startPropChosen = 1;
    s->bonusProgress = 70;
    s->runSweets = 33;
    s->pendingGiftOffer = 0;
    s->guideStep = 13;
    s->shortRunCount = 2;
    s->rankTier = 3;
    s->scoreBonusTotal = 40;
    s->coinBonusTotal = 20;
    s->sceneTheme = 3;
    // A made-up address that is only compared, never followed: it shows that the run reset leaves
    // screen pointers alone.
    auto* screen = reinterpret_cast<LiveScreen*>(0x10);
    s->liveShopScene = screen;

    s->resetGlobalNum();
    EXPECT_EQ(s->runDistance, 0);
    EXPECT_EQ(s->pixelDistance, 0);
    EXPECT_EQ(s->runScore, 0);
    EXPECT_EQ(s->reviveOfferCount, 0);
    EXPECT_EQ(s->startPropChosen, -1);
    EXPECT_EQ(s->bonusProgress, 0);
    EXPECT_EQ(s->runSweets, 0);
    EXPECT_EQ(s->pendingGiftOffer, 100);
    EXPECT_EQ(s->guideStep, 13);
    EXPECT_EQ(s->shortRunCount, 2);
    EXPECT_EQ(s->rankTier, 3);
    EXPECT_EQ(s->scoreBonusTotal, 40);
    EXPECT_EQ(s->coinBonusTotal, 20);
    EXPECT_EQ(s->sceneTheme, 3);
    EXPECT_EQ(s->liveShopScene, screen);
    // No screen lives at that address, so it must not stay in the shared state for later code to
    // call through.
    s->liveShopScene = nullptr;
}

TEST_F(SharedState, FullResetIsTheStateOfANewProcess) {
    GlobalData* s = state();
    s->runDistance = 800;
    s->startPropChosen = 1;
    s->pendingGiftOffer = 0;
    s->shortRunCount = 2;
    s->rankTier = 3;
    s->rankImproved = true;
    s->cameFromTitle = true;
    s->roleScoreBonus = 40;
    s->bossDeadGifts.push_back({});
    s->liveReadyScene = reinterpret_cast<LiveScreen*>(0x10);
    // Written to the settings and not to the field, because the full reset reads the step from
    // there.
    settings()->setIntegerForKey(GlobalData::kGuideStepSetting, 7);

    s->resetAll();
    EXPECT_EQ(s->runDistance, 0);
    EXPECT_EQ(s->startPropChosen, -1);
    EXPECT_EQ(s->pendingGiftOffer, GlobalData::kGiftFlowLobby);
    EXPECT_EQ(s->shortRunCount, 0);
    EXPECT_EQ(s->rankTier, 5);
    EXPECT_FALSE(s->rankImproved);
    EXPECT_FALSE(s->cameFromTitle);
    EXPECT_EQ(s->roleScoreBonus, 0);
    EXPECT_TRUE(s->bossDeadGifts.empty());
    EXPECT_EQ(s->liveReadyScene, nullptr);
    EXPECT_EQ(s->guideStep, 7);  // the stored tutorial step, as at start-up
}

TEST_F(SharedState, HostCallsGoThroughTheBridge) {
    state()->callUM("role1_use");
    state()->callUM("guide_step1");
    state()->callExit();
    EXPECT_EQ(bridge().events, (std::vector<std::string>{"role1_use", "guide_step1"}));
    EXPECT_EQ(bridge().exitRequests, 1);
    HostBridge::install(nullptr);
    state()->callUM("dropped");  // no host: nothing happens, nothing breaks
    state()->callExit();
}

TEST_F(SharedState, BossPrizesAreTheTableAfterEveryLoad) {
    size_t rows = state()->bossDeadGifts.size();
    EXPECT_GT(rows, 0u);
    // A second load has to replace the list; appending to it would give twice the rows.
    db()->init();
    EXPECT_EQ(state()->bossDeadGifts.size(), rows);
}

}  // namespace
