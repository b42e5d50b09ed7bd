// The seven-day login gift: the cards a streak shows, each reward's picture and count,
// the one claim (grant, time, streak, save, event, reward card) and what a touch
// elsewhere or a missing layout does.
#include "Scenes/Lobby/GiftLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Data/Wallet.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Rewards/ShowDailyGiftLayer.h"
#include "engine/render/Label.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/Labels.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/ResourcesWithout.h"
#include "tests/support/StoredProfile.h"

namespace {

using engine::ui::TouchEventType;
using engine::ui::Widget;

constexpr long long kNow = 1780000000;  // a time of day far from midnight in any zone
const engine::Color4B kPlainTitle{98, 91, 91, 255};
const engine::Color4B kReceivedTitle{128, 207, 247, 255};
// A week of every kind of reward: coins, diamonds, the three login props, a prop the
// login gift does not grant (the revive), and a last day without its row.
const char* const kSixDays = R"({"1":{"item1":160002,"number1":500},"2":{"item1":160003,"number1":5},)"
                             R"("3":{"item1":160018,"number1":1},"4":{"item1":160027,"number1":2},)"
                             R"("5":{"item1":160029,"number1":3},"6":{"item1":160023,"number1":4}})";

class LoginGift : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The clock stands still, so the stored claim time can be compared exactly and `kNow -
        // 86400` is the same time yesterday.
        GameClock::setSource([] { return kNow; });
    }
    /// The profile after `days` claims in a row.
    static void claimedDays(int days) {
        // Each write of a claim time also counts the streak up by one, so three writes give a
        // streak of 3. They all carry yesterday's time, which leaves today's gift open and the
        // streak unbroken.
        for (int i = 0; i < days; ++i) db()->setDailyBonusTime(kNow - 86400);
    }
    // Without a lobby the dialog goes on the bare stage. A lobby is handed over before the dialog
    // joins the tree, and the claim refreshes that lobby's figures. The result can be null, so
    // callers assert it.
    GiftLayer* open(ReadyScene* lobby = nullptr) {
        GiftLayer* gift = GiftLayer::create();
        if (!gift) return nullptr;
        gift->setReadyScene(lobby);
        (lobby ? static_cast<engine::Node*>(lobby) : stage)->addChild(gift, GiftLayer::kLobbyZ);
        return gift;
    }
    // The button's tag holds today's card index, counted from 0.
    static Widget* claimButton(GiftLayer* gift) {
        return engine::ui::WidgetSearch::seekWidgetByName(gift->getLayoutRoot(), "login_lqanniu");
    }
    // All cards share the same widget names, so the search starts at one card instead of the
    // dialog's root. A missing card gives null.
    static Widget* inCard(GiftLayer* gift, int index, const char* name) {
        Widget* card = gift->getCard(index);
        return card ? engine::ui::WidgetSearch::seekWidgetByName(card, name) : nullptr;
    }
    // Null when the card has no count, as on a day without its row in the table.
    static engine::Label* countOf(GiftLayer* gift, int index) {
        Widget* frame = inCard(gift, index, "login_dikuang");
        return frame ? dynamic_cast<engine::Label*>(frame->getChildByTag(GiftLayer::kCountTag)) : nullptr;
    }
    // The title has no name to search by and is found by its text: card 0 reads as day 1.
    static engine::Label* titleOf(GiftLayer* gift, int index) {
        return labelIn(inCard(gift, index, "login_dikuang"), formatDay(index + 1));
    }
    // Puts the number in place of the two characters "%d". The text must contain them, or
    // `replace` throws for a position out of range.
    static std::string formatDay(int day) {
        std::string format = text("daily_1");
        return format.replace(format.find("%d"), 2, std::to_string(day));
    }
    // Found by its text as well; null as long as the card is not marked received.
    static engine::Label* receivedLabelOf(GiftLayer* gift, int index) {
        return labelIn(inCard(gift, index, "login_dikuang"), text("have_received_1"));
    }
    static std::string pictureOf(Widget* widget) {
        auto* image = dynamic_cast<engine::ui::ImageView*>(widget);
        return image ? image->getPicture() : "";
    }
    // The order matters to callers: `money()[1]` is the coins.
    static std::vector<int> money() {
        int sweets = 0, coins = 0, diamonds = 0;
        db()->getMoney(sweets, coins, diamonds);
        return {sweets, coins, diamonds};
    }
    static int prop(int index) {
        int count = 0;
        db()->getPropNumByIndex(index, count);
        return count;
    }
    static int streak() {
        int days = 0;
        db()->getDailyBonusDay(days);
        return days;
    }
    // Null before a claim. The test for repeated touches counts the cards itself, since this
    // returns just the first.
    static ShowDailyGiftLayer* rewardCardOn(GiftLayer* gift) {
        std::vector<ShowDailyGiftLayer*> cards = childrenOf<ShowDailyGiftLayer>(gift);
        return cards.empty() ? nullptr : cards.front();
    }
};

TEST_F(LoginGift, TheStreakMarksTodayAndTheDaysAlreadyClaimed) {
    struct Case {
        int claims;
        int today;  // card index; the cards before it are received
    };
    // The week repeats every seven claims: 9 claims give card 9 - 7 = 2, and 7 claims start again
    // at card 0 with nothing marked received.
    const Case cases[] = {{0, 0}, {3, 3}, {9, 2}, {7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("claims " + std::to_string(c.claims));
        // The profile outlives each round, so without the reset the claims of the earlier cases
        // would add up.
        db()->ResetDailyBonusDay();
        claimedDays(c.claims);
        GiftLayer* gift = open();
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->getOpacity(), 178);
        EXPECT_EQ(claimButton(gift)->getTag(), c.today);
        int item = 0, count = 0;
        // The table's days count from 1 and the cards from 0, hence the + 1.
        db()->getDailyBonusByID(c.today + 1, item, count);
        EXPECT_EQ(gift->getTodayItem(), item);
        EXPECT_EQ(gift->getTodayCount(), count);
        for (int i = 0; i < GiftLayer::kDays; ++i) {
            SCOPED_TRACE("card " + std::to_string(i));
            ASSERT_NE(gift->getCard(i), nullptr);
            EXPECT_EQ(gift->getCard(i)->getLocalZOrder(), 20);
            // With 9 claims, cards 0 and 1 are received and dimmed to 76, card 2 carries today's
            // mark, and cards 3 to 6 are plain.
            const bool received = i < c.today;
            EXPECT_EQ(inCard(gift, i, "login_today")->isVisible(), i == c.today);
            EXPECT_EQ(inCard(gift, i, "login_ylq")->isVisible(), received);
            EXPECT_EQ(inCard(gift, i, "Image_2")->getOpacity(), received ? 76 : 255);
            engine::Label* title = titleOf(gift, i);
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->getTextColor(), received ? kReceivedTitle : kPlainTitle);
            EXPECT_EQ(title->getOutlineColor(), (engine::Color4B{255, 255, 255, 255}));
            engine::Label* count = countOf(gift, i);
            ASSERT_NE(count, nullptr);
            EXPECT_EQ(count->getBitmapFontFile(), received ? "fonts/num13.fnt" : "fonts/number7.fnt");
            engine::Label* stamp = receivedLabelOf(gift, i);
            // The stamp label is there only on received cards; it is absent on the others, not
            // hidden.
            EXPECT_EQ(stamp != nullptr, received);
            if (stamp) {
                EXPECT_EQ(stamp->getRotation(), -45);
                EXPECT_EQ(stamp->getPosition(), inCard(gift, i, "Label_6")->getPosition());
                EXPECT_EQ(stamp->getLocalZOrder(), 30);
            }
        }
        gift->removeFromParent();
    }
}

TEST_F(LoginGift, EachDayShowsItsRewardsPictureAndCount) {
    // The table has to be in place before the dialog opens, since the cards are filled from it by
    // then.
    usePackagedDataWith({{"DailyBonus.json", kSixDays}});
    struct Case {
        const char* picture;  // of "Image_2"; the layout's own for an item the gift does not grant
        float scale;
        const char* count;  // null: no count
    };
    const Case cases[] = {
        {"UI/UI/ready_jinbi.png", 1, "x500"},
        {"UI/UI/ready_zuanshi2.png", 1, "x5"},
        {"hd.png", 0.5f, "x1"},
        {"swfx2.png", 0.5f, "x2"},
        {"swcc2.png", 0.5f, "x3"},
        {"UI/UI/ready_wenhao.png", 0.5f, "x4"},
        {"UI/UI/ready_wenhao.png", 0.5f, nullptr},  // day 7 has no row
    };
    GiftLayer* gift = open();
    ASSERT_NE(gift, nullptr);
    for (int i = 0; i < GiftLayer::kDays; ++i) {
        SCOPED_TRACE("day " + std::to_string(i + 1));
        Widget* picture = inCard(gift, i, "Image_2");
        EXPECT_EQ(pictureOf(picture), cases[i].picture);
        EXPECT_FLOAT_EQ(picture->getScale(), cases[i].scale);
        engine::Label* count = countOf(gift, i);
        // A missing label and a null expectation both turn into an empty string, so day 7 passes
        // only if no count is shown.
        EXPECT_EQ(count ? count->getString() : "", cases[i].count ? cases[i].count : "");
        if (count) {
            // The label stands where the layout's own text widget is, so moving that widget in the
            // layout moves the count too.
            EXPECT_EQ(count->getPosition(), inCard(gift, i, "Label_4")->getPosition());
        }
    }
    // The caption is a sibling of the button, not its child, so it is looked for under the
    // button's parent.
    engine::Label* caption = labelIn(claimButton(gift)->getParent(), text("receive_1"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getPosition(), claimButton(gift)->getPosition());
    EXPECT_EQ(caption->getOutlineColor(), (engine::Color4B{181, 60, 102, 255}));
    EXPECT_EQ(caption->getLocalZOrder(), 255);
}

TEST_F(LoginGift, AClaimGrantsTodaysRewardRecordsTheDayAndSaves) {
    usePackagedDataWith({{"DailyBonus.json", kSixDays}});
    struct Case {
        int claimsBefore;
        std::vector<int> moneyGained;  // sweets, coins, diamonds
        int propIndex;                 // -1 none
        int propsGained;
        const char* event;
    };
    const Case cases[] = {
        {0, {0, 500, 0}, -1, 0, "daily_1st"}, {1, {0, 0, 5}, -1, 0, "daily_2nd"},
        {2, {0, 0, 0}, 3, 1, "daily_3rd"},    {3, {0, 0, 0}, 2, 2, "daily_4th"},
        {4, {0, 0, 0}, 5, 3, "daily_5th"},    {5, {0, 0, 0}, 0, 0, "daily_6th"},  // the revive is no login reward
        {6, {0, 0, 0}, -1, 0, "daily_7th"},                                       // a day without its row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Each case starts from an empty streak and builds its own, so the cases don't depend on
        // their order.
        db()->ResetDailyBonusDay();
        claimedDays(c.claimsBefore);
        // The setter adds to the count, so the difference brings prop 2 to exactly 998. The grant
        // of 2 would make 1000 and has to stop at 999. This comes before the counts are read, or
        // the top-up would look like part of the grant.
        if (c.propIndex == 2) db()->setPropNumByIndex(2, 998 - prop(2));  // the counts stop at 999
        const std::vector<int> before = money();
        const int propBefore = c.propIndex >= 0 ? prop(c.propIndex) : 0;
        // Cleared so that the list compared below holds this claim's event alone.
        bridge().events.clear();
        GiftLayer* gift = open();
        ASSERT_NE(gift, nullptr);
        tapOn(claimButton(gift));

        const std::vector<int> after = money();
        for (int m = 0; m < 3; ++m) EXPECT_EQ(after[m] - before[m], c.moneyGained[m]);
        if (c.propIndex >= 0) {
            EXPECT_EQ(prop(c.propIndex), std::min(999, propBefore + c.propsGained));
        }
        EXPECT_EQ(bridge().events, std::vector<std::string>{c.event});
        EXPECT_TRUE(gift->isClaimed());
        // With 0 to 6 claims before, the number of claims is also the index of the card being
        // claimed.
        EXPECT_TRUE(inCard(gift, c.claimsBefore, "login_ylq")->isVisible());
        EXPECT_NE(receivedLabelOf(gift, c.claimsBefore), nullptr);
        // Day 7 has no count to restyle, so its absence is not a failure here.
        if (engine::Label* count = countOf(gift, c.claimsBefore)) {
            EXPECT_EQ(count->getBitmapFontFile(), "fonts/num13.fnt");
        }
        EXPECT_TRUE(inCard(gift, c.claimsBefore, "login_today")->isVisible()) << "today's mark stays";
        ShowDailyGiftLayer* card = rewardCardOn(gift);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getLocalZOrder(), 300);

        // What was granted and recorded is in the stored profile.
        const std::vector<int> granted = money();
        ASSERT_TRUE(restart());
        EXPECT_EQ(money(), granted);
        long long time = 0;
        db()->getDailyBonusTime(time);
        EXPECT_EQ(time, kNow);
        // The seventh claim leaves 7, not 0. The streak goes on counting and only the card index
        // wraps.
        EXPECT_EQ(streak(), c.claimsBefore + 1);
        gift->removeFromParent();
    }
}

TEST_F(LoginGift, AClaimAtTheEndOfTheIntRangeNeitherWrapsTheCoinsNorTheStreak) {
    // Once the day's 500 coins turned 2147483647 into -2147483149, and the streak wrapped.
    storeJson(R"({"COIN":2147483647,"DAILYBONUSDAY":2147483647,"DAILYBONUSTIME":0})");
    // The stored text takes effect only when the profile is loaded again.
    ASSERT_TRUE(restart());
    GiftLayer* gift = open();
    ASSERT_NE(gift, nullptr);
    // The check below needs a day that pays coins; with any other reward the full wallet would not
    // be put to the test.
    ASSERT_EQ(gift->getTodayItem(), 160002);
    tapOn(claimButton(gift));
    ASSERT_TRUE(gift->isClaimed());
    ASSERT_TRUE(restart());
    EXPECT_EQ(money()[1], Wallet::kLimit);
    // The streak steps down by a whole week before the new day is counted. Seven days less leave
    // the same card as today's, because the cards repeat every seven, and there is room to count
    // on.
    EXPECT_EQ(streak(), LoginStreak::kLimit - LoginStreak::kDays + 1);
    gift->removeFromParent();
}

TEST_F(LoginGift, AClaimRefreshesTheLobbysWalletOrPropCounts) {
    state()->guideStep = 100;
    db()->setDailyBonusTime(kNow);  // taken today: the lobby opens no gift of its own
    runScene(ReadyScene::scene());
    auto* lobby = runningScreen<ReadyScene>();
    ASSERT_NE(lobby, nullptr);

    db()->ResetDailyBonusDay();  // day 1: coins
    GiftLayer* gift = open(lobby);
    ASSERT_NE(gift, nullptr);
    tapOn(claimButton(gift));
    // The label is compared with the profile, so a claim that paid without refreshing the lobby
    // would fail here.
    EXPECT_EQ(lobby->getTopBar().getCoinLabel()->getString(), std::to_string(money()[1]));
    gift->removeFromParent();

    claimedDays(0);  // the claim made day 2 today's: a shield, prop index 3
    gift = open(lobby);
    ASSERT_NE(gift, nullptr);
    tapOn(claimButton(gift));
    // The lobby's list is in the order of the prop indices, so item 3 shows prop 3. Its count
    // label is found by tag.
    engine::Node* card = lobby->getPropList()->getItem(3)->getChildByName("ready_ditu");
    ASSERT_NE(card, nullptr);
    auto* count = dynamic_cast<engine::Label*>(card->getChildByTag(2015));
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(count->getString(), std::to_string(prop(3)));
}

TEST_F(LoginGift, TheClaimButtonActsOnce) {
    GiftLayer* gift = open();
    ASSERT_NE(gift, nullptr);
    Widget* claim = claimButton(gift);
    // The point is taken once, so the second tap lands on the same spot whatever covers the button
    // by then. The direct call after it goes past touch dispatch, so the dialog itself has to
    // refuse a second claim.
    const engine::Vec2 at = centreOf(claim);
    tap(at);
    tap(at);                                          // the reward card now covers the dialog
    gift->onItemCheck(claim, TouchEventType::Ended);  // a release that still reaches the button
    EXPECT_EQ(money()[1], 1000 + 500) << "day 1 gives 500 coins once";
    EXPECT_EQ(streak(), 1);
    EXPECT_EQ(bridge().events, std::vector<std::string>{"daily_1st"});
    EXPECT_EQ(childrenOf<ShowDailyGiftLayer>(gift).size(), 1u);
}

TEST_F(LoginGift, TheRewardCardsButtonClosesTheDialog) {
    GiftLayer* gift = open();
    ASSERT_NE(gift, nullptr);
    tapOn(claimButton(gift));
    ShowDailyGiftLayer* card = rewardCardOn(gift);
    ASSERT_NE(card, nullptr);
    // The card's button takes the whole dialog away, not just the card, so no GiftLayer is left on
    // the scene.
    tapOn(engine::ui::WidgetSearch::seekWidgetByName(card->getLayoutRoot(), "rebornScene_continue"));
    EXPECT_TRUE(onScene<GiftLayer>().empty());
}

TEST_F(LoginGift, TouchesBesideTheClaimButtonChangeNothing) {
    // Counts touches that get through to a button lying under the dialog. It has to stay 0, though
    // the tap at 60, 40 hits that button's position.
    int below = 0;
    auto* under = engine::ui::Button::create("UI/UI/common_button_red.png");
    under->setPosition(60, 40);
    under->setTouchEnabled(true);
    under->addTouchEventListener([&below](engine::Ref*, TouchEventType) { ++below; });
    stage->addChild(under);
    GiftLayer* gift = open();
    ASSERT_NE(gift, nullptr);
    // The first and the last card: neither today's card nor a later one claims when touched.
    tapOn(gift->getCard(0));
    tapOn(gift->getCard(6));
    tap({60, 40});
    stepFrames(2);
    EXPECT_FALSE(gift->isClaimed());
    EXPECT_EQ(streak(), 0);
    EXPECT_TRUE(bridge().events.empty());
    EXPECT_EQ(onScene<GiftLayer>().size(), 1u) << "no close button: the dialog stays until the claim";
    EXPECT_EQ(below, 0);
}

TEST_F(LoginGift, WithoutItsLayoutsThePlayerGoesOn) {
    // No dialog: it leaves at once and nothing is claimed, so it comes again next time.
    engine::FileUtils::getInstance()->setResourceRoot(resourcesWithout(folder_.file("res1"), {"UI/login.json"}));
    // Creation still succeeds without the layout. The dialog leaves within the next frame, so its
    // pointer is not kept.
    ASSERT_NE(open(), nullptr);
    stepFrames(1);
    EXPECT_TRUE(onScene<GiftLayer>().empty());
    EXPECT_EQ(streak(), 0);

    // No cards: the claim still grants, records and shows the reward card.
    engine::FileUtils::getInstance()->setResourceRoot(resourcesWithout(folder_.file("res2"), {"UI/xiaokapian.json"}));
    // The second resource root lacks only the card layout. The claim button belongs to the
    // dialog's own layout and is there to tap, while each look-up of a card gives null.
    GiftLayer* gift = open();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getCard(0), nullptr);
    tapOn(claimButton(gift));
    // The profile starts with 1000 coins and day 1 adds 500. Nothing was paid by the dialog that
    // left at once.
    EXPECT_EQ(money()[1], 1500);
    EXPECT_EQ(streak(), 1);
    EXPECT_EQ(bridge().events, std::vector<std::string>{"daily_1st"});
    EXPECT_NE(rewardCardOn(gift), nullptr);
}

}  // namespace
