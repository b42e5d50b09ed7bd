// The pet draw and the mailbox opened from the lobby: a paid pull end to end, and a
// claim, with the lobby's balances and badge following.
#include <gtest/gtest.h>

#include "Data/GuideStep.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "Scenes/Rewards/MessageLayer.h"
#include "engine/render/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/DrawFixture.h"

namespace {

using engine::ui::WidgetSearch;

// Opens the real lobby scene and drives it by taps, so the pet draw and the mailbox run as layers
// over the same lobby object the test holds. A test first puts its starting figures into the
// player data, then opens the lobby, taps through the layers and reads the lobby's own labels to
// see that they follow. A restart near the end reads the data back from storage, which separates
// what was saved from what was merely shown. The clock stands still at one moment throughout.
class FromTheLobby : public DrawFixture {
protected:
    static constexpr long long kNow = 1780000000;  // a time of day far from midnight in any zone
    // Whatever the lobby should open with, such as the guide step, diamonds or pending bonuses,
    // has to be set before this call, because the scene is built here. The clock and the bonus
    // time share one moment so that the gift counts as taken today.
    ReadyScene* openLobby() {
        // Today's login gift is taken: it would cover the lobby.
        GameClock::setSource([] { return kNow; });
        db()->setDailyBonusTime(kNow);
        runScene(ReadyScene::scene());
        return runningScreen<ReadyScene>();
    }
    static engine::ui::Widget* widget(engine::Node* root, const char* name) {
        return WidgetSearch::seekWidgetByName(root, name);
    }
    /// The text key of the tutorial overlay on a layer, "" when there is none.
    static std::string overlayOn(engine::Node* layer) {
        // Looks at direct children only, so an overlay on the draw screen is not mistaken for one
        // on the lobby beneath it.
        for (engine::Node* child : layer->getChildren()) {
            if (auto* overlay = dynamic_cast<GuideTouchLayer*>(child)) return overlay->getTextKey();
        }
        return "";
    }
    /// Past a new overlay's half second of swallowed touches.
    void waitOutTheLock() { stepFrames(31); }
};

TEST_F(FromTheLobby, TheTutorialsDrawRunsFromTheLobbyBackToItsTeamButton) {
    // Set before the lobby opens, since the overlay for the current step is expected as soon as
    // the lobby stands.
    state()->guideStep = GuideStep::DrawIntro;
    ReadyScene* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(overlayOn(lobby), "newbie_text_10");
    // Without this wait the new overlay would swallow the tap on the button; each later overlay in
    // this test needs the same wait.
    waitOutTheLock();
    tapOn(widget(lobby, "frend_button"));
    std::vector<DrawPetLayer*> draws = onScene<DrawPetLayer>();
    ASSERT_EQ(draws.size(), 1u) << "the tap in the hole reached the lottery button";
    DrawPetLayer* screen = draws[0];
    EXPECT_EQ(overlayOn(screen), "newbie_text_11");
    EXPECT_EQ(diamonds(), 0) << "nothing is given for the free pull";

    waitOutTheLock();
    pull(screen);
    // The step moves on with the pull itself, before the prize is on screen.
    EXPECT_EQ(state()->guideStep, GuideStep::DrawPrize);
    ShowGiftLayer* prize = spinUntilPrize();
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->getDrawIndex(), 15);
    stepFrames(40);  // the card's entrance
    EXPECT_EQ(overlayOn(prize), "newbie_text_12");
    waitOutTheLock();
    tapOn(widget(prize->getLayoutRoot(), "rebornScene_back"));

    EXPECT_EQ(state()->guideStep, GuideStep::TeamAgain);
    EXPECT_TRUE(onScene<ShowGiftLayer>().empty());
    EXPECT_TRUE(onScene<DrawPetLayer>().empty());
    // The pointer from the start is still good here: the draw and prize screens were layers over
    // this lobby, and no new scene was run.
    EXPECT_EQ(overlayOn(lobby), "newbie_text_13") << "the lobby shows the next step at once";
    // Checks the settings entry as well as the step in memory, since the two are held separately.
    EXPECT_EQ(settings()->getIntegerForKey(GlobalData::kGuideStepSetting), GuideStep::TeamAgain);
    restart();
    // The lock index counts from pet id 140001, so pet 140009 is index 8.
    EXPECT_TRUE(db()->getPetLockByIndex(140009 - 140001)) << "the tutorial's new partner is kept";
    EXPECT_EQ(diamonds(), 0) << "the pull was free";
}

TEST_F(FromTheLobby, APaidPullEndToEnd) {
    setDiamonds(100);
    int sweets = 0, coins = 0, gems = 0;
    // The starting coins are read rather than assumed, so the checks below compare against coins +
    // 1000 whatever a fresh player owns.
    db()->getMoney(sweets, coins, gems);
    // Fixes the draw's outcome in advance: a roll of 40 lands on row 2, the draw index checked
    // below.
    rolls = {40};  // row 2: 1000 coins
    ReadyScene* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    const TopBar& bar = lobby->getTopBar();
    tapOn(widget(lobby, "frend_button"));
    std::vector<DrawPetLayer*> draws = onScene<DrawPetLayer>();
    ASSERT_EQ(draws.size(), 1u);
    DrawPetLayer* screen = draws[0];
    stepFrames(1);

    pull(screen);
    // A pull costs 30 diamonds, so 100 becomes 70. This is read before the spin is stepped, which
    // proves that payment does not wait for the prize.
    EXPECT_EQ(bar.getDiamondLabel()->getString(), "70") << "the lobby shows the diamonds gone at once";
    ShowGiftLayer* prize = spinUntilPrize();
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->getDrawIndex(), 2);
    // The coins are already in the wallet label while the prize card is up, before the back button
    // is tapped.
    EXPECT_EQ(bar.getCoinLabel()->getString(), std::to_string(coins + 1000));
    stepFrames(40);  // the card's entrance
    tapOn(widget(prize->getLayoutRoot(), "rebornScene_back"));
    EXPECT_TRUE(onScene<ShowGiftLayer>().empty());
    EXPECT_TRUE(onScene<DrawPetLayer>().empty());
    EXPECT_EQ(runningScreen<ReadyScene>(), lobby);
    EXPECT_EQ(bar.getDiamondLabel()->getString(), "70");
    restart();
    int savedCoins = 0, savedDiamonds = 0;
    // Saved coins and diamonds go into fresh variables because coins must keep its starting value
    // for the comparison; sweets is not compared and may be overwritten.
    db()->getMoney(sweets, savedCoins, savedDiamonds);
    EXPECT_EQ(savedCoins, coins + 1000);
    EXPECT_EQ(savedDiamonds, 70) << "the pull's diamonds were saved with the prize";
}

TEST_F(FromTheLobby, AClaimInTheMailboxRefreshesTheBadgeAndTheWallet) {
    // Two pending bonuses make the badge start at 2, so one claim leaves a visible 1 instead of an
    // empty mailbox.
    db()->pendingBonusIds = {230001, 230002};
    ReadyScene* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    const TopBar& bar = lobby->getTopBar();
    EXPECT_EQ(bar.getMailBadgeLabel()->getString(), "2");
    const std::string coinsBefore = bar.getCoinLabel()->getString();
    tapOn(widget(lobby, "ready_xingfeng_0"));
    std::vector<MessageLayer*> mailboxes = onScene<MessageLayer>();
    ASSERT_EQ(mailboxes.size(), 1u);
    stepFrames(30);
    // The first row belongs to the first pending id, 230001, which is why the reward looked up
    // below is that id's.
    tapOn(widget(mailboxes[0]->getList()->getItem(0), "Button_11"));
    EXPECT_EQ(bar.getMailBadgeLabel()->getString(), "1");
    int coins = 0, diamonds = 0;
    db()->getTaskBonusByIndex(230001, coins, diamonds);
    // Both sides are label texts: the number shown before the claim plus the bonus's coins must be
    // the number shown now.
    EXPECT_EQ(bar.getCoinLabel()->getString(), std::to_string(std::stoi(coinsBefore) + coins));
}

}  // namespace
