// The lobby's daily gift check: the login gift when it was not taken today, the land
// package once for a player who comes in from the title on a day it was, and the
// streak by calendar days, claimed day after day through the lobby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Lobby/GiftLayer.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Rewards/ShowDailyGiftLayer.h"
#include "Scenes/Shared/OfferLayer.h"
#include "engine/render/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/CalendarDays.h"
#include "tests/support/LocalNoon.h"
#include "tests/support/MenuFixture.h"

namespace {

class LobbyDailyGift : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        now = localNoon(2026, 6, 15);
        // The source reads `now` through the fixture, so a test moves the clock just by assigning
        // to it.
        GameClock::setSource([this] { return now; });
        db()->setSweetTime(now);
        state()->guideStep = 100;
    }
    // Each call runs a new lobby scene and with it the daily check. A lobby pointer from an
    // earlier call must not be used afterwards.
    ReadyScene* open() {
        runScene(ReadyScene::scene());
        return runningScreen<ReadyScene>();
    }
    static engine::ui::Widget* inDialog(GiftLayer* gift, const char* name) {
        return engine::ui::WidgetSearch::seekWidgetByName(gift->getLayoutRoot(), name);
    }

    long long now = 0;
};

TEST_F(LobbyDailyGift, TheGiftOpensWhenNotTakenTodayAndTheLandPackageGreetsOnceFromTheTitle) {
    struct Case {
        bool takenToday;
        bool fromTitle;
        bool gift;
        bool landPackage;
    };
    // The gift goes first: a player from the title who has not taken it gets the gift and no land
    // package.
    const Case cases[] = {
        {false, false, true, false},
        {false, true, true, false},
        {true, true, false, true},
        {true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.takenToday ? "taken today" : "not taken") + (c.fromTitle ? ", from the title" : ""));
        // `now` is noon, so an hour earlier is the same day, while three days earlier leaves the
        // gift open.
        lastClaim(c.takenToday ? now - 3600 : now - 3 * 86400, 1);
        // Set before the lobby opens, because the check reads the flag and clears it.
        state()->cameFromTitle = c.fromTitle;
        ReadyScene* lobby = open();
        ASSERT_NE(lobby, nullptr);
        std::vector<GiftLayer*> gifts = childrenOf<GiftLayer>(lobby);
        ASSERT_EQ(gifts.size(), c.gift ? 1u : 0u);
        if (c.gift) {
            EXPECT_EQ(gifts[0]->getLocalZOrder(), 300);
        }
        std::vector<OfferLayer*> offers = childrenOf<OfferLayer>(lobby);
        ASSERT_EQ(offers.size(), c.landPackage ? 1u : 0u);
        if (c.landPackage) {
            EXPECT_EQ(offers[0]->getOffer(), 1);
        }
        EXPECT_FALSE(state()->cameFromTitle) << "the check clears it";

        // Back from another screen: no second greeting.
        open();
        // The flag is cleared by now, so the third case, which did show the package, shows none
        // here.
        EXPECT_TRUE(childrenOf<OfferLayer>(runningScreen<ReadyScene>()).empty());
    }
}

TEST_F(LobbyDailyGift, TakingTheLandPackageGrantsItAndRefreshesTheLobby) {
    lastClaim(now - 3600, 1);
    state()->cameFromTitle = true;
    ReadyScene* lobby = open();
    ASSERT_NE(lobby, nullptr);
    std::vector<OfferLayer*> offers = childrenOf<OfferLayer>(lobby);
    ASSERT_EQ(offers.size(), 1u);
    int sweets = 0, coins = 0, diamonds = 0;
    db()->getMoney(sweets, coins, diamonds);
    offers[0]->take();
    int coinsAfter = 0;
    // Sweets and diamonds are simply read over; the coins go to a second variable so that before
    // and after can be compared.
    db()->getMoney(sweets, coinsAfter, diamonds);
    EXPECT_GT(coinsAfter, coins) << "the land package holds coins";
    EXPECT_EQ(lobby->getTopBar().getCoinLabel()->getString(), std::to_string(coinsAfter));
}

TEST_F(LobbyDailyGift, TheStreakGoesOnOnlyOnTheCalendarDayAfterTheLastClaim) {
    for (const CalendarDays& c : calendarDays()) {
        SCOPED_TRACE(c.what);
        // A last claim of 0 stands for a player who never claimed, and goes with a streak of 0.
        lastClaim(c.last, c.last ? 4 : 0);
        // The clock moves before the lobby opens, since the check compares the last claim with the
        // time it finds then.
        now = c.today;
        ReadyScene* lobby = open();
        ASSERT_NE(lobby, nullptr);
        std::vector<GiftLayer*> gifts = childrenOf<GiftLayer>(lobby);
        ASSERT_EQ(gifts.size(), 1u) << "not taken today";
        EXPECT_EQ(streakDays(), c.goesOn ? 4 : 0);
        // A streak of 4 that goes on makes card 4, the fifth day, today's. A broken one is back at
        // card 0.
        EXPECT_EQ(inDialog(gifts[0], "login_lqanniu")->getTag(), c.goesOn ? 4 : 0) << "today's card";
    }
}

TEST_F(LobbyDailyGift, AGiftTakenTodayIsNotOfferedAgainThoughAYearHasPassed) {
    // With the clock at noon these are 09:00 and 23:00 of the same day. The second lies ahead of
    // the clock, yet counts as taken today: the calendar day decides, not the hours passed.
    const long long taken[] = {localNoon(2026, 6, 15) - 3 * 3600, localNoon(2026, 6, 15) + 11 * 3600};
    for (long long time : taken) {
        lastClaim(time, 4);
        EXPECT_TRUE(childrenOf<GiftLayer>(open()).empty());
        EXPECT_EQ(streakDays(), 4);
    }
    lastClaim(localNoon(2025, 6, 15), 4);  // exactly a year ago: another day
    EXPECT_EQ(childrenOf<GiftLayer>(open()).size(), 1u);
}

TEST_F(LobbyDailyGift, ClaimedDayAfterDayTheCardsGoRoundTheWeek) {
    // Today's card after 0 to 9 claims in a row, then after a day without a claim.
    struct Day {
        int day;  // of June
        int today;
    };
    // Seven claims reach card 6 on June 7, and the eighth day starts at card 0 again. June 11 is
    // left out, so June 12 falls back to 0 where an unbroken streak would show card 3.
    const Day days[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3},  {5, 4},  {6, 5},
                        {7, 6}, {8, 0}, {9, 1}, {10, 2}, {12, 0}, {13, 1}};
    for (const Day& d : days) {
        SCOPED_TRACE("June " + std::to_string(d.day));
        // Nothing is reset between rounds: each day builds on the claim made in the one before, so
        // the order of the table matters.
        now = localNoon(2026, 6, d.day);
        ReadyScene* lobby = open();
        ASSERT_NE(lobby, nullptr);
        std::vector<GiftLayer*> gifts = childrenOf<GiftLayer>(lobby);
        ASSERT_EQ(gifts.size(), 1u);
        GiftLayer* gift = gifts[0];
        EXPECT_EQ(inDialog(gift, "login_lqanniu")->getTag(), d.today);
        for (int i = 0; i < GiftLayer::kDays; ++i) {
            engine::ui::Widget* stamp = engine::ui::WidgetSearch::seekWidgetByName(gift->getCard(i), "login_ylq");
            // Only the days claimed in the current week are stamped, so on June 8 all seven stamps
            // are gone.
            EXPECT_EQ(stamp->isVisible(), i < d.today) << "card " << i;
        }
        tapOn(inDialog(gift, "login_lqanniu"));
        // `at` throws when the claim brought up no card, which fails the test instead of reading
        // past the end.
        ShowDailyGiftLayer* card = childrenOf<ShowDailyGiftLayer>(gift).at(0);
        tapOn(engine::ui::WidgetSearch::seekWidgetByName(card->getLayoutRoot(), "rebornScene_continue"));
        // Has to be read before the next line opens a new lobby in this one's place.
        EXPECT_TRUE(childrenOf<GiftLayer>(lobby).empty());
        EXPECT_TRUE(childrenOf<GiftLayer>(open()).empty()) << "taken today";
    }
}

}  // namespace
