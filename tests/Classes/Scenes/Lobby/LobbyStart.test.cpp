// The lobby's start button: the sweet a run costs after the tutorial, a run only with
// a runner in the first team slot, and one run per tap.
#include <gtest/gtest.h>

#include <string>

#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Shop/PopLayer.h"
#include "Scenes/Shop/ShopScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioLog.h"
#include "engine/render/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/MenuFixture.h"

namespace {

// Taps the lobby's start button under chosen guide steps, sweets and runners, and checks the
// prompt or the run that follows. The scene change waits for a later frame, so a test can look at
// the lobby after the tap and steps a frame to see the new scene. Sweets also come back with time,
// so the clock is held still and the refill's base is set to the same moment, which leaves the
// start button as the one thing that changes the count.
class LobbyStart : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The sweets of a case are those of this moment: the lobby's refill adds none.
        GameClock::setSource([] { return kNow; });
        db()->setSweetTime(kNow);
        db()->setDailyBonusTime(kNow);  // today's login gift is taken: it would cover the lobby
    }
    static constexpr long long kNow = 1780000000;
    // The data's setter adds, so the difference to the present count is passed. The class name is
    // needed because the parameter hides the function of the same name.
    static void setSweets(int sweets) { db()->setMoney(sweets - LobbyStart::sweets(), 0, 0); }
    static int sweets() {
        int now = 0, coins = 0, diamonds = 0;
        db()->getMoney(now, coins, diamonds);
        return now;
    }
    ReadyScene* openLobby() {
        runScene(ReadyScene::scene());
        return runningScreen<ReadyScene>();
    }
    engine::ui::Widget* startButton(ReadyScene* lobby) {
        return engine::ui::WidgetSearch::seekWidgetByName(lobby->getRolePanel(), "Button_26_0");
    }
};

TEST_F(LobbyStart, TheTutorialStepTheSweetsAndTheRunnerDecide) {
    // Run leaves the lobby, ShopPrompt answers missing sweets, and NoMember answers a first slot
    // that holds no runner.
    enum Outcome { Run, ShopPrompt, NoMember };
    struct Case {
        int guideStep;
        int sweets;
        int runner;  // first team slot
        Outcome outcome;
        int sweetsAfter;
    };
    // The runner is checked before the sweets: with neither, step 100 gives NoMember and not the
    // shop prompt. The runner is required during the tutorial too, as step 4 shows, and a refused
    // start costs nothing. Step 99 is the last free one, so its 5 sweets stay 5.
    const Case cases[] = {
        {100, 0, 110001, ShopPrompt, 0}, {100, 1, 110001, Run, 0},
        {100, 5, 110003, Run, 4},        {100, 7, 110009, Run, 6},
        {6, 0, 110001, Run, 0},  // before the tutorial's end, free (at 0 the start prompt covers the lobby)
        {4, 0, 110001, Run, 0},          {99, 5, 110001, Run, 5},
        {100, 5, -1, NoMember, 5},       {4, 5, -1, NoMember, 5},
        {100, 0, -1, NoMember, 0},       {100, 5, 140001, NoMember, 5},  // a pet id is no runner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.guideStep << ", " << c.sweets << " sweets, runner "
                                        << c.runner);
        state()->guideStep = c.guideStep;
        setSweets(c.sweets);
        db()->setSelectRoleByIndex(0, c.runner);
        // Stored before the tap, so that after the restart a refused or free start is compared
        // with this case's sweets.
        db()->saveGameConfig();
        ReadyScene* lobby = openLobby();
        ASSERT_NE(lobby, nullptr);
        engine::ui::Widget* start = startButton(lobby);
        ASSERT_NE(start, nullptr);
        tapOn(start);

        // Collected before the second tap, so the list holds what the first tap alone brought up.
        std::vector<PopLayer*> prompts = onScene<PopLayer>();
        if (c.outcome == Run) {
            EXPECT_TRUE(prompts.empty());
            // The lobby marks itself as leaving at once, though the run's scene is not up yet.
            // That is what makes the second tap in the same frame harmless.
            EXPECT_TRUE(lobby->isLeaving());
            tapOn(start);
            EXPECT_EQ(sweets(), c.sweetsAfter) << "a second tap starts nothing more";
        } else {
            ASSERT_EQ(prompts.size(), 1u);
            EXPECT_EQ(prompts[0]->getLocalZOrder(), 300);
            EXPECT_EQ(prompts[0]->getKind(), c.outcome == ShopPrompt ? PopKind::ShopPrompt : PopKind::Message);
            EXPECT_EQ(prompts[0]->getText(), text(c.outcome == ShopPrompt ? "message_1" : "nomember_1"));
            EXPECT_TRUE(start->isTouchEnabled()) << "the start button stays for another try";
        }
        EXPECT_EQ(sweets(), c.sweetsAfter);
        // Restarted before the next frame is stepped: the sweet must already be in storage while
        // the change to the run is still waiting.
        ASSERT_TRUE(restart());
        EXPECT_EQ(sweets(), c.sweetsAfter) << "the spent sweet is saved before the run";
        stepFrames(1);
        EXPECT_EQ(dynamic_cast<GameScene*>(director().getRunningScene()) != nullptr, c.outcome == Run);
    }
}

// Two fingers lifted in one frame from the start button and another way out: the first
// lifted wins, and the sweet is spent only when the run is the way taken.
TEST_F(LobbyStart, OfTwoWaysOutInOneFrameTheFirstWinsAndOnlyARunCosts) {
    struct Case {
        int otherTag;
        bool startFirst;
    };
    const Case cases[] = {
        {ReadyScene::Tag::Team, true},  {ReadyScene::Tag::Team, false},   {ReadyScene::Tag::Shop, true},
        {ReadyScene::Tag::Shop, false}, {ReadyScene::Tag::Sweets, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "other way out " << c.otherTag << (c.startFirst ? ", start first" : ""));
        state()->guideStep = 100;
        setSweets(3);
        db()->saveGameConfig();
        ReadyScene* lobby = openLobby();
        ASSERT_NE(lobby, nullptr);
        engine::ui::Widget* start = startButton(lobby);
        // Found by tag across the whole lobby, since the other ways out are not all in the role
        // panel with the start button.
        engine::ui::Widget* other = engine::ui::WidgetSearch::seekWidgetByTag(lobby, c.otherTag);
        ASSERT_NE(start, nullptr);
        ASSERT_NE(other, nullptr);
        auto* fingers = director().getEventDispatcher();
        // Both fingers go down before either is lifted, and no frame passes until both are up. The
        // second release therefore reaches a lobby that is already leaving.
        fingers->touchBegan(1, centreOf(start));
        fingers->touchBegan(2, centreOf(other));
        fingers->touchEnded(c.startFirst ? 1 : 2, centreOf(c.startFirst ? start : other));
        fingers->touchEnded(c.startFirst ? 2 : 1, centreOf(c.startFirst ? other : start));
        stepFrames(1);

        EXPECT_EQ(dynamic_cast<GameScene*>(director().getRunningScene()) != nullptr, c.startFirst);
        // One of the 3 sweets is spent when the start button was released first; a start released
        // second must not charge for a run that never comes.
        EXPECT_EQ(sweets(), c.startFirst ? 2 : 3);
        ASSERT_TRUE(restart());
        EXPECT_EQ(sweets(), c.startFirst ? 2 : 3) << "stored";
    }
}

TEST_F(LobbyStart, TheShopPromptOpensTheSweetsPanel) {
    state()->guideStep = 100;
    setSweets(0);
    ReadyScene* lobby = openLobby();
    tapOn(startButton(lobby));
    ASSERT_EQ(onScene<PopLayer>().size(), 1u);
    PopLayer* prompt = onScene<PopLayer>()[0];
    EXPECT_EQ(prompt->getText(), text("message_1"));
    tapOn(engine::ui::WidgetSearch::seekWidgetByTag(prompt, PopLayer::kBuyTag));
    // The shop replaces the lobby on the next frame, so the scene is looked up only after a step.
    stepFrames(1);
    EXPECT_NE(runningScreen<ShopScene>(), nullptr);
}

TEST_F(LobbyStart, TheFirstSweetSpentFromAFullStockComesBackAWholePeriodLater) {
    long long now = kNow;
    // Captured by reference, so each later addition to now moves the game's clock.
    GameClock::setSource([&now] { return now; });
    state()->guideStep = 100;
    setSweets(5);
    // Replaces the base from the setup, so that the check below can tell that the lobby itself
    // wrote a new one.
    db()->setSweetTime(0);
    ReadyScene* lobby = openLobby();
    long long base = 0;
    db()->getSweetTime(base);
    ASSERT_EQ(base, now) << "a lobby opened at 5 sweets sets the base";
    now += 1800;  // half an hour in the lobby
    tapOn(startButton(lobby));
    ASSERT_EQ(sweets(), 4);
    db()->getSweetTime(base);
    // If the old base stayed, the 1800 seconds already spent in the lobby would count towards the
    // refill, and the sweet would return at once.
    EXPECT_EQ(base, now) << "the count dropped below 5: the base starts again";
    stepFrames(1);
    now += 180;  // a three-minute run
    lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(sweets(), 4) << "not back at once";
    // A sweet takes 600 seconds to come back; 180 of them passed in the run, which leaves 420, or
    // 07:00.
    EXPECT_EQ(lobby->getTopBar().getEnergyTimerLabel()->getString(), "07:00");
    EXPECT_TRUE(lobby->getTopBar().getEnergyTimerLabel()->isVisible());
}

TEST_F(LobbyStart, StartingStopsTheLobbyMusic) {
    state()->guideStep = 100;
    ReadyScene* lobby = openLobby();
    engine::SilentAudioLog* log = engine::AudioEngine::getInstance()->getSilentLog();
    ASSERT_NE(log, nullptr);
    // Drops the calls made while the lobby opened, so that the log holds just what the tap causes.
    log->clear();
    tapOn(startButton(lobby));
    // Stops here on an empty log, since back() on an empty list is undefined. Other calls may come
    // before it, but stopping the music has to be the last one.
    ASSERT_FALSE(log->getCalls().empty());
    EXPECT_EQ(log->getCalls().back().op, engine::AudioOp::StopMusic);
}

}  // namespace
