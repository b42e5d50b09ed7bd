// The mailbox: its rows, the claims, closing, leaving with the screen below, and the
// badge of the wallet bar below it.
#include "Scenes/Rewards/MessageLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Shared/TopBar.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/MenuFixture.h"

namespace {

using engine::ui::WidgetSearch;

// Rewards of the packaged tables: daily task 1 pays 300 coins; ranking tier 2 (229999)
// 6000 coins and 30 diamonds; ranking tier 1 (230000, the last ranking id) 10000 and 50.
constexpr int kTask1 = 230001, kTask2 = 230002, kTask3 = 230003, kRanking = 229999, kTopRanking = 230000;

// Fixture for the mailbox tests. A row is found by its place in the visible list, while the reward
// behind it is found by the claim button's tag, an index into pendingBonusIds. The two drift apart
// as soon as a row goes or a claimed entry is skipped.
class Mailbox : public MenuFixture {
protected:
    // Sweets have to be fetched along with the rest but play no part in these tests.
    static void money(int& coins, int& diamonds) {
        int sweets = 0;
        db()->getMoney(sweets, coins, diamonds);
    }
    static int coins() {
        int c = 0, d = 0;
        money(c, d);
        return c;
    }
    static void reward(int id, int& coins, int& diamonds) {
        // Zeroed first, so an amount the lookup does not fill in counts as nothing and not as the
        // value of an earlier call.
        coins = diamonds = 0;
        db()->getTaskBonusByIndex(id, coins, diamonds);
    }
    /// The mailbox opened over the stage, its entrance over.
    MessageLayer* openMailbox() {
        // The 30 frames let the entrance finish, as taps before that are ignored. Tests of the
        // entrance itself call open() directly.
        MessageLayer* mailbox = MessageLayer::open(MessageLayer::kLobbyZ);
        stepFrames(30);
        return mailbox;
    }
    // The row counts what is listed now: once row 0 is claimed, the former row 1 answers to 0.
    static engine::ui::Widget* claimButton(MessageLayer* mailbox, size_t row) {
        return WidgetSearch::seekWidgetByName(mailbox->getList()->getItem(row), "Button_11");
    }
    // Looks at direct children only and keeps their order, so a comparison also checks the order
    // in which the labels were added.
    static std::vector<std::string> texts(engine::Node* node) {
        std::vector<std::string> found;
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) found.push_back(label->getString());
        }
        return found;
    }
    static engine::Node* row(MessageLayer* mailbox, size_t index) {
        return WidgetSearch::seekWidgetByName(mailbox->getList()->getItem(index), "messagePanel1_dikuang_1");
    }
    void tapButton(MessageLayer* mailbox, const char* name) {
        tapOn(WidgetSearch::seekWidgetByName(mailbox->getLayoutRoot(), name));
    }
};

TEST_F(Mailbox, EachPendingRewardHasARowWithItsTextAmountsAndClaimButton) {
    // The -1 stands for a reward already claimed. It gets no row but still takes up index 2, so
    // kTask2 is in row 2 with tag 3.
    db()->pendingBonusIds = {kTask1, kRanking, -1, kTask2, kTopRanking};
    MessageLayer* mailbox = openMailbox();
    ASSERT_NE(mailbox->getList(), nullptr);
    ASSERT_EQ(mailbox->getList()->getItems().size(), 4u) << "a claimed entry left behind is no reward";
    struct Case {
        size_t row;
        int tag;  // the entry's index in the list of pending rewards
        const char* textKey;
        int id;
    };
    const Case cases[] = {
        {0, 0, "mailmessage_1", kTask1},
        {1, 1, "mailmessage_2", kRanking},
        {2, 3, "mailmessage_1", kTask2},
        {3, 4, "mailmessage_2", kTopRanking},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        int coins = 0, diamonds = 0;
        reward(c.id, coins, diamonds);
        std::vector<std::string> shown = texts(row(mailbox, c.row));
        // Amounts of 0 get no label. For kRanking the list is its text, "x6000", "x30" and the
        // caption; for kTask1 it is its text, "x300" and the caption.
        std::vector<std::string> expected = {text(c.textKey)};
        if (coins > 0) expected.push_back("x" + std::to_string(coins));
        if (diamonds > 0) expected.push_back("x" + std::to_string(diamonds));
        expected.push_back(text("receive_1"));  // the claim button's caption
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(claimButton(mailbox, c.row)->getTag(), c.tag);
    }
}

TEST_F(Mailbox, ADiamondOnlyRewardShowsItsDiamondsWhereCoinsWouldBe) {
    // Replaces the task table with one in which task 1 pays no coins and 5 diamonds.
    usePackagedDataWith({{"dailyTaskTable.json", R"({"230001":{"coin":0,"diamond":5}})"}});
    db()->pendingBonusIds = {kTask1};
    MessageLayer* mailbox = openMailbox();
    engine::Node* line = row(mailbox, 0);
    const engine::Vec2 coinPlace = WidgetSearch::seekWidgetByName(line, "Label_coin")->getPosition();
    int icons = 0;
    for (engine::Node* child : line->getChildren()) {
        auto* icon = dynamic_cast<engine::Sprite*>(child);
        // Reward icons are told from the row's other sprites by their z order of 19.
        if (!icon || icon->getLocalZOrder() != 19) continue;  // not the row's own picture
        ++icons;
        EXPECT_EQ(icon->getPosition(), coinPlace);
        EXPECT_FLOAT_EQ(icon->getScale(), 0.8f);
    }
    // Without this count the test would pass with no icon at all, since the checks in the loop
    // would never run.
    EXPECT_EQ(icons, 1);
}

TEST_F(Mailbox, ClaimingTheMiddleRewardKeepsTheOthersOwnRewards) {
    db()->pendingBonusIds = {kTask1, kRanking, kTask3};
    MessageLayer* mailbox = openMailbox();
    int bonusPosts = 0;
    countPosts("notification_update_bonus", bonusPosts);
    int c0 = 0, d0 = 0;
    money(c0, d0);
    tapOn(claimButton(mailbox, 1));
    int coins = 0, diamonds = 0;
    reward(kRanking, coins, diamonds);
    int c1 = 0, d1 = 0;
    money(c1, d1);
    EXPECT_EQ(c1, c0 + coins);
    EXPECT_EQ(d1, d0 + diamonds);
    // A claim overwrites its entry with -1 and does not erase it. Erasing would move kTask3 from
    // index 2 to 1, and the tag of its row would then point at the wrong entry.
    EXPECT_EQ(db()->pendingBonusIds, (std::vector<int>{kTask1, -1, kTask3}));
    EXPECT_EQ(mailbox->getList()->getItems().size(), 2u);
    EXPECT_EQ(bonusPosts, 1);
    // Row 1 again, but its button carries tag 2, so this must pay kTask3.
    tapOn(claimButton(mailbox, 1));  // now the last reward's row
    reward(kTask3, coins, diamonds);
    // The qualified name is needed because the local int coins hides the fixture's function.
    EXPECT_EQ(::Mailbox::coins(), c1 + coins);
    EXPECT_EQ(db()->pendingBonusIds, (std::vector<int>{kTask1, -1, -1}));
}

TEST_F(Mailbox, AClaimWhoseEntryIsGoneOrClaimedGrantsNothing) {
    db()->pendingBonusIds = {kTask1, kTask2};
    MessageLayer* mailbox = openMailbox();
    engine::ui::Widget* stale = claimButton(mailbox, 1);
    // The row's tag is 1, but the list now has one entry, so the index lies past its end.
    db()->pendingBonusIds = {kTask1};  // the entry behind the row went meanwhile
    const int before = coins();
    tapOn(stale);
    EXPECT_EQ(coins(), before);
    // The entry that is still there must be neither paid nor marked in place of the lost one.
    EXPECT_EQ(db()->pendingBonusIds, std::vector<int>{kTask1});
    EXPECT_EQ(mailbox->getList()->getItems().size(), 1u) << "its row goes all the same";
}

TEST_F(Mailbox, ClaimAllGrantsWhatIsLeftAndEmptiesTheList) {
    db()->pendingBonusIds = {kTask1, kTask2, kTask3};
    MessageLayer* mailbox = openMailbox();
    tapOn(claimButton(mailbox, 0));
    // Read after the first claim, so the sum below fails if claim all pays kTask1 a second time.
    const int before = coins();
    tapButton(mailbox, "messagePanel1_anniu_02");
    int c2 = 0, d2 = 0, c3 = 0, d3 = 0;
    reward(kTask2, c2, d2);
    reward(kTask3, c3, d3);
    EXPECT_EQ(coins(), before + c2 + c3);
    // The single claim left {-1, kTask2, kTask3}. Claim all takes out the entries it pays, and the
    // old -1 stays until the mailbox leaves.
    EXPECT_EQ(db()->pendingBonusIds, std::vector<int>{-1});
    EXPECT_TRUE(mailbox->getList()->getItems().empty());
}

TEST_F(Mailbox, ClaimAllWithNothingPendingPostsNothing) {
    db()->pendingBonusIds.clear();
    MessageLayer* mailbox = openMailbox();
    // With nothing pending no list is built, so the claim all button has to work without one.
    EXPECT_EQ(mailbox->getList(), nullptr);
    int bonusPosts = 0;
    countPosts("notification_update_bonus", bonusPosts);
    tapButton(mailbox, "messagePanel1_anniu_02");
    EXPECT_EQ(bonusPosts, 0);
}

TEST_F(Mailbox, TapsBeforeTheEntranceEndsDoNothing) {
    db()->pendingBonusIds = {kTask1};
    MessageLayer* mailbox = MessageLayer::open(MessageLayer::kLobbyZ);
    // Two frames in, the entrance is still running.
    stepFrames(2);
    EXPECT_FALSE(mailbox->isTouchEnabled());
    const int before = coins();
    tapButton(mailbox, "messagePanel1_anniu_02");
    tapButton(mailbox, "messagePanel1_exit");
    EXPECT_EQ(coins(), before);
    // The exit tap was ignored too, so the mailbox is still up.
    EXPECT_EQ(onScene<MessageLayer>().size(), 1u);
    stepFrames(30);
    EXPECT_TRUE(mailbox->isTouchEnabled());
}

TEST_F(Mailbox, EveryClaimIsKeptWhicheverWayTheMailboxLeaves) {
    enum Road { CloseButton, BackKey, SceneChange };
    struct Case {
        Road road;
        bool claimAll;
        // What must be pending after the mailbox has left, when the -1 of a claimed entry is gone
        // as well: claiming kTask1 out of two leaves {kTask2}.
        std::vector<int> left;
    };
    const Case cases[] = {
        {CloseButton, false, {kTask2}}, {BackKey, false, {kTask2}}, {SceneChange, false, {kTask2}},
        {CloseButton, true, {}},        {BackKey, true, {}},        {SceneChange, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "road " << c.road << (c.claimAll ? ", claim all" : ", one claim"));
        // Each round starts on a new scene with the pending list filled anew, so no round sees the
        // mailbox or claims of the one before.
        stage = runEmptyScene();
        db()->pendingBonusIds = {kTask1, kTask2};
        MessageLayer* mailbox = openMailbox();
        if (c.claimAll)
            tapButton(mailbox, "messagePanel1_anniu_02");
        else
            tapOn(claimButton(mailbox, 0));
        // The balance right after the claim, to be found again once the data has been loaded anew.
        const int claimedCoins = coins();
        if (c.road == CloseButton)
            tapButton(mailbox, "messagePanel1_exit");
        else if (c.road == BackKey)
            keyBack();
        else
            stage = runEmptyScene();  // the screen below replaced, the mailbox on it
        EXPECT_TRUE(onScene<MessageLayer>().empty());
        EXPECT_EQ(db()->pendingBonusIds, c.left);
        // Checked before and after the restart: the first shows the list in memory, the second
        // that it was saved.
        restart();
        EXPECT_EQ(db()->pendingBonusIds, c.left) << "saved";
        EXPECT_EQ(coins(), claimedCoins) << "saved";
    }
}

TEST_F(Mailbox, TheBackKeyWaitsForTheEntranceLikeTheButtons) {
    db()->pendingBonusIds = {kTask1};
    MessageLayer* mailbox = MessageLayer::open(MessageLayer::kLobbyZ);
    stepFrames(1);
    keyBack();
    EXPECT_EQ(onScene<MessageLayer>().size(), 1u);
    stepFrames(30);
    // Makes sure that input is open before the second press, so a mailbox that stays up then is
    // down to the key and not to the entrance.
    ASSERT_TRUE(mailbox->isTouchEnabled());
    keyBack();
    EXPECT_TRUE(onScene<MessageLayer>().empty());
}

TEST_F(Mailbox, ClosingWithoutAClaimStillSaves) {
    db()->pendingBonusIds = {kTask1};
    db()->setMoney(0, 7, 0);  // changed, not saved
    // Read after the change, so it holds the balance that exists only in memory so far.
    const int shown = coins();
    MessageLayer* mailbox = openMailbox();
    tapButton(mailbox, "messagePanel1_exit");
    // The restart brings back only what was saved, so the changed balance survives only if closing
    // wrote it.
    restart();
    EXPECT_EQ(coins(), shown);
}

TEST_F(Mailbox, TheBadgeBelowCountsTheRewardsLeft) {
    engine::Layer* screen = engine::Layer::create();
    stage->addChild(screen);
    TopBar bar;
    ASSERT_TRUE(bar.build(screen, {}, {}));
    // The callback holds a reference to the local bar, so posts must come while this test is
    // running.
    engine::NotificationCenter::getInstance()->addObserver(this, "notification_update_bonus",
                                                           [&bar] { bar.updateBadge(); });
    db()->pendingBonusIds = {kTask1, kTask2, kTask3};
    // Setting the list directly posts nothing, so the first count is asked for by hand. The later
    // ones come through the notification.
    bar.updateBadge();
    EXPECT_EQ(bar.getMailBadgeLabel()->getString(), "3");
    MessageLayer* mailbox = openMailbox();
    tapOn(claimButton(mailbox, 1));
    // The list is {kTask1, -1, kTask3} now; the badge leaves out the -1 and shows 2, not 3.
    EXPECT_EQ(bar.getMailBadgeLabel()->getString(), "2");
    tapButton(mailbox, "messagePanel1_anniu_02");
    EXPECT_EQ(bar.getMailBadgeLabel()->getString(), "0");
    EXPECT_FALSE(bar.getMailBadgeLabel()->isVisible());
}

}  // namespace
