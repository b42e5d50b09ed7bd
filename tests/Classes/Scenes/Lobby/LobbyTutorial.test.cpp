// The lobby's tutorial steps: what each step shows, stores and sends, that a tap in each
// overlay's hole reaches the button under it, and the notices of roles just unlocked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/GuideStep.h"
#include "Scenes/Lobby/GiftLayer.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Shared/OfferLayer.h"
#include "Scenes/Shop/PopLayer.h"
#include "Scenes/Team/DrawPetLayer.h"
#include "Scenes/Team/SelectScene.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/MenuFixture.h"

namespace {

constexpr long long kNow = 1780000000;  // a time of day far from midnight in any zone
// Serves both as the value written before a step opens and as the default when reading, so finding
// it afterwards means that the lobby stored nothing. It cannot be mistaken for a step, as no step
// in the tables is negative.
constexpr int kNotStored = -1;

// Pins the clock, puts a tutorial step into the game state and opens the lobby, which acts on that
// step as it comes up. The tests then look at what the step may have changed: the layers over the
// lobby, the step in memory and the step in the settings. The last two can differ, which is why
// they are checked separately.
class LobbyTutorial : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameClock::setSource([] { return kNow; });
        // No time has passed for sweets to grow back, so the sweets counted around a tap change
        // only by what the tap spends.
        db()->setSweetTime(kNow);
        settings()->setIntegerForKey(GlobalData::kGuideStepSetting, kNotStored);
    }
    // Sets the step in memory and leaves the stored one as it was. This has to come before the
    // scene is created, or the lobby would act on the old step.
    ReadyScene* open(int step) {
        state()->guideStep = step;
        runScene(ReadyScene::scene());
        return runningScreen<ReadyScene>();
    }
    static int storedStep() { return settings()->getIntegerForKey(GlobalData::kGuideStepSetting, kNotStored); }
    // The untaken case goes back three days, 259200 seconds, so the last gift falls on an earlier
    // calendar day whatever the time zone.
    static void giftTakenToday(bool taken) { db()->setDailyBonusTime(taken ? kNow : kNow - 3 * 86400); }
    /// Past the overlay's first half second, in which it swallows every touch.
    void waitOutTheLock() { stepFrames(31); }
};

// Two rows store a step other than their own: 12 moves on to 100 at once and stores that, while 14
// stores 100 but has 99 in memory. The numbers in the event names are not the steps either: step 5
// sends guide_step6 and step 8 sends guide_step10.
TEST_F(LobbyTutorial, EachStepShowsStoresAndSendsWhatItsRowSays) {
    enum Shows { Nothing, StartPrompt, Overlay, Gift };
    struct Case {
        int step;
        bool giftTaken;
        Shows shows;
        int kind, variant;  // of the overlay
        const char* textKey;
        int stored;
        int stepAfter;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {0, false, StartPrompt, 0, 0, nullptr, kNotStored, 0, {}},
        {1, false, Overlay, GuideKind::MenuHole, 1, "newbie_text_16", 1, 1, {}},
        {2, false, Nothing, 0, 0, nullptr, kNotStored, 2, {}},
        {3, false, Nothing, 0, 0, nullptr, kNotStored, 3, {}},
        {4, false, Gift, 0, 0, nullptr, 4, 4, {}},
        {4, true, Nothing, 0, 0, nullptr, 4, 4, {}},
        {5, false, Overlay, GuideKind::MenuHole, 4, "newbie_text_10", 5, 5, {"guide_step6"}},
        {6, false, Nothing, 0, 0, nullptr, kNotStored, 6, {}},
        {8, false, Overlay, GuideKind::MenuHole, 7, "newbie_text_13", kNotStored, 8, {"guide_step10"}},
        {12, false, Nothing, 0, 0, nullptr, 100, 100, {}},
        {13, false, Overlay, GuideKind::MenuHoleNotify, 10, "newbie_text_18", kNotStored, 13, {"guide_step15"}},
        {14, false, Overlay, GuideKind::MenuHole, 3, "newbie_text_19", 100, 99, {}},
        {99, false, Nothing, 0, 0, nullptr, kNotStored, 99, {}},
        {100, false, Gift, 0, 0, nullptr, kNotStored, 100, {}},
        {100, true, Nothing, 0, 0, nullptr, kNotStored, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + (c.giftTaken ? ", gift taken today" : ""));
        // Put back for each row, because the rows share one settings store: step 2 expects nothing
        // stored right after step 1 has stored 1.
        settings()->setIntegerForKey(GlobalData::kGuideStepSetting, kNotStored);
        giftTakenToday(c.giftTaken);
        bridge().events.clear();
        ReadyScene* lobby = open(c.step);
        ASSERT_NE(lobby, nullptr);

        std::vector<PopLayer*> prompts = childrenOf<PopLayer>(lobby);
        // Asserted rather than expected, because the first element is read next and an empty list
        // has none.
        ASSERT_EQ(prompts.size(), c.shows == StartPrompt ? 1u : 0u);
        if (c.shows == StartPrompt) {
            EXPECT_EQ(prompts[0]->getKind(), PopKind::GuideStart);
            EXPECT_EQ(prompts[0]->getLocalZOrder(), 125);
        }
        std::vector<GuideTouchLayer*> overlays = childrenOf<GuideTouchLayer>(lobby);
        ASSERT_EQ(overlays.size(), c.shows == Overlay ? 1u : 0u);
        if (c.shows == Overlay) {
            EXPECT_EQ(overlays[0]->getGuideKind(), c.kind);
            EXPECT_EQ(overlays[0]->getGuideVariant(), c.variant);
            EXPECT_EQ(overlays[0]->getTextKey(), c.textKey);
            EXPECT_EQ(overlays[0]->getLocalZOrder(), 125);
        }
        // Steps 4 and 100 check the gift. Each has a second row with the gift already taken, where
        // the layer must stay away although the step is the same.
        EXPECT_EQ(childrenOf<GiftLayer>(lobby).size(), c.shows == Gift ? 1u : 0u);
        EXPECT_EQ(storedStep(), c.stored);
        EXPECT_EQ(state()->guideStep, c.stepAfter);
        // The whole list is compared, so a repeated event, or one from a step that should be
        // silent, fails too.
        EXPECT_EQ(bridge().events, c.events);
    }
}

// The flag is used up by the gift check, not by opening a lobby: step 5 leaves it set for a later
// visit, while step 4 shows the package and clears it. Step 100 comes twice to show that without
// the flag the same step offers nothing.
TEST_F(LobbyTutorial, FromTheTitleTheLandPackageGreetsOnlyAtTheStepsThatCheckTheGift) {
    struct Case {
        int step;
        bool fromTitle;
        bool landPackage;
        bool flagAfter;  // still from the title, for the next gift check
    };
    const Case cases[] = {
        {0, true, false, true}, {1, true, false, true},   {4, true, true, false},
        {5, true, false, true}, {100, true, true, false}, {100, false, false, false},
    };
    // With today's gift taken the check opens no gift layer, so the package is what is left to
    // see.
    giftTakenToday(true);
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + (c.fromTitle ? ", from the title" : ""));
        state()->cameFromTitle = c.fromTitle;
        ReadyScene* lobby = open(c.step);
        ASSERT_NE(lobby, nullptr);
        std::vector<OfferLayer*> offers = childrenOf<OfferLayer>(lobby);
        ASSERT_EQ(offers.size(), c.landPackage ? 1u : 0u);
        if (c.landPackage) {
            EXPECT_EQ(offers[0]->getOffer(), 1);
        }
        EXPECT_EQ(state()->cameFromTitle, c.flagAfter);
    }
}

// Steps 1, 5 and 8 go up by one. Step 14 has already become 99 when the lobby opened, and the tap
// takes it from there to 100.
TEST_F(LobbyTutorial, ATapInEachHoleMovesTheStepOnAndReachesTheButtonUnderIt) {
    enum Leads { TeamScreen, PetDraw, Run };
    struct Case {
        int step;
        const char* button;  // under the hole
        Leads leads;
        int stepAfter;
    };
    const Case cases[] = {
        {1, "Button_select", TeamScreen, 2},
        {5, "frend_button", PetDraw, 6},
        {8, "Button_26", TeamScreen, 9},
        {14, "Button_26_0", Run, 100},
    };
    giftTakenToday(true);
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        ReadyScene* lobby = open(c.step);
        ASSERT_NE(lobby, nullptr);
        std::vector<GuideTouchLayer*> overlays = childrenOf<GuideTouchLayer>(lobby);
        ASSERT_EQ(overlays.size(), 1u);
        const engine::Rect hole = overlays[0]->getTouchArea();
        const engine::Vec2 middle{hole.getMidX(), hole.getMidY()};
        engine::ui::Widget* button = engine::ui::WidgetSearch::seekWidgetByName(lobby, c.button);
        ASSERT_NE(button, nullptr);
        // Checked before the tap, so that a hole in the wrong place is told apart from an overlay
        // that does not let the touch through.
        EXPECT_TRUE(button->hitTest(middle)) << "the hole lies over " << c.button;

        // Read before the tap, because starting the run takes a sweet from the wallet.
        int sweets = 0, coins = 0, diamonds = 0;
        db()->getMoney(sweets, coins, diamonds);
        waitOutTheLock();
        tap(middle);
        // The step has moved on as soon as the tap is done. The screens are checked after one more
        // frame, in which a scene change takes effect.
        EXPECT_EQ(state()->guideStep, c.stepAfter);
        stepFrames(1);
        switch (c.leads) {
            case TeamScreen:
                EXPECT_NE(runningScreen<SelectScene>(), nullptr);
                break;
            case PetDraw:
                EXPECT_NE(director().getRunningScene()->getChildByTag(DrawPetLayer::kTag), nullptr);
                break;
            case Run: {
                EXPECT_NE(dynamic_cast<GameScene*>(director().getRunningScene()), nullptr);
                int sweetsAfter = 0;
                db()->getMoney(sweetsAfter, coins, diamonds);
                EXPECT_EQ(sweetsAfter, sweets - 1) << "the first paid run";
                break;
            }
        }
    }
}

// A tap anywhere in the prop-buy hint's hole buys the prop under it: no part of the hole
// moves the step on past the button.
TEST_F(LobbyTutorial, TheBuyHintsHoleLiesWhollyOnABuyButton) {
    constexpr int kDashCard = 1;  // the second card: the 400 m start dash, prop 1
    giftTakenToday(true);
    // setMoney adds to what the wallet holds; these coins are there to pay for the prop.
    db()->setMoney(0, 5000, 0);
    ReadyScene* lobby = open(GuideStep::PropBuy);
    ASSERT_NE(lobby, nullptr);
    std::vector<GuideTouchLayer*> overlays = childrenOf<GuideTouchLayer>(lobby);
    ASSERT_EQ(overlays.size(), 1u);
    // This is the drawn hole, not the touch area that the test of the taps uses.
    const engine::Rect hole = overlays[0]->getHoleRect();
    ASSERT_NE(lobby->getPropList(), nullptr);
    // Item 1 exists only if the list has at least two cards.
    ASSERT_GT(lobby->getPropList()->getItems().size(), static_cast<size_t>(kDashCard));
    engine::ui::Widget* buy =
        engine::ui::WidgetSearch::seekWidgetByName(lobby->getPropList()->getItem(kDashCard), "ready_goumai_anniu");
    ASSERT_NE(buy, nullptr);
    // Nine points of the hole are tried: its corners, the middles of its edges and its centre. For
    // example, fx 0.5 with fy 1 is the middle of the edge with the largest y.
    for (float fx : {0.f, 0.5f, 1.f}) {
        for (float fy : {0.f, 0.5f, 1.f}) {
            const engine::Vec2 at{hole.getMinX() + fx * hole.size.width, hole.getMinY() + fy * hole.size.height};
            EXPECT_TRUE(buy->hitTest(at)) << "(" << at.x << ", " << at.y << ") of the hole is off the button";
        }
    }

    int before = 0;
    // Only the difference counts, so props already owned do not matter.
    db()->getPropNumByIndex(1, before);
    waitOutTheLock();
    // One point in from the corner with the smallest x and y, to be clearly inside the hole and as
    // far from its middle as possible.
    tap({hole.getMinX() + 1, hole.getMinY() + 1});
    int after = 0;
    db()->getPropNumByIndex(1, after);
    EXPECT_EQ(after, before + 1) << "the tap at the hole's corner bought the prop";
    EXPECT_EQ(state()->guideStep, GuideStep::PropStartPending) << "and the start hint is up";
}

TEST_F(LobbyTutorial, StepTwelveFinishesTheTutorialAndTheNextLobbyChecksTheGift) {
    // The gift is left untaken, so a lobby that did check for it at this step would show the layer
    // and fail.
    giftTakenToday(false);
    ReadyScene* lobby = open(GuideStep::TourDone);
    EXPECT_TRUE(childrenOf<GiftLayer>(lobby).empty()) << "no gift check now";
    EXPECT_EQ(state()->guideStep, GuideStep::Finished);
    // The lobby that is already up hears this and goes through its step again. The step is
    // Finished by now, so this time the gift is checked and one layer appears.
    engine::NotificationCenter::getInstance()->postNotification("notification_update_guide");
    EXPECT_EQ(childrenOf<GiftLayer>(lobby).size(), 1u);
}

// Opening leaves two different steps behind: PropStartPending in memory for this session and
// Finished in the settings. After the reset the step agrees with the stored one, so the player is
// not sent back to the hint.
TEST_F(LobbyTutorial, AtTheStartButtonsHintARestartBeginsWithTheTutorialDone) {
    giftTakenToday(true);
    open(GuideStep::PropStart);
    EXPECT_EQ(state()->guideStep, GuideStep::PropStartPending);
    EXPECT_EQ(storedStep(), GuideStep::Finished);
    state()->resetAll();  // a new process
    EXPECT_EQ(state()->guideStep, GuideStep::Finished);
}

TEST_F(LobbyTutorial, RolesWhoseConditionHoldsAreUnlockedWithANoticeEach) {
    // Role 110002 (free) needs a 1000 m run, 110004 (5000 coins) three login days, 110007
    // (16000 coins) 20000 coins; the rest stay locked.
    giftTakenToday(true);
    // Repeating the call at one unchanged time is how the test collects the login days that 110004
    // asks for, without moving the clock.
    for (int i = 0; i < 3; ++i) db()->setDailyBonusTime(kNow);
    state()->runDistance = 1000;
    db()->setMoney(0, 20000, 0);
    struct Case {
        int roleIndex;
        int level;
    };
    // Role index i is role 110001 + i, so 1, 3 and 6 are 110002, 110004 and 110007. The free role
    // comes out at level 1 and the two that cost coins at 0, while -1 is a role still locked.
    const Case cases[] = {{1, 1}, {2, -1}, {3, 0}, {4, -1}, {5, -1}, {6, 0}, {7, -1}, {8, -1}};

    // Only at the finished tutorial.
    open(GuideStep::FreePlay);
    int level = 0;
    db()->getRoleLevelByID(1, level);
    EXPECT_EQ(level, -1);

    // The conditions already held at FreePlay and unlocked nothing there; only the step is
    // different now.
    ReadyScene* lobby = open(GuideStep::Finished);
    for (const Case& c : cases) {
        db()->getRoleLevelByID(c.roleIndex, level);
        EXPECT_EQ(level, c.level) << "role index " << c.roleIndex;
    }
    std::vector<PopLayer*> notices = childrenOf<PopLayer>(lobby);
    ASSERT_EQ(notices.size(), 3u);
    // The number in each key is the role's index, and the notices have to come in that order.
    const char* keys[] = {"unlock_txt_1", "unlock_txt_3", "unlock_txt_6"};
    for (size_t i = 0; i < notices.size(); ++i) {
        EXPECT_EQ(notices[i]->getKind(), PopKind::Message);
        EXPECT_EQ(notices[i]->getText(), text(keys[i]));
        EXPECT_EQ(notices[i]->getLocalZOrder(), 300);
    }
    // The last one is on top: it takes the first tap.
    EXPECT_EQ(lobby->getChildren().back(), notices.back());

    // Nothing is saved here: the next save takes the new levels along.
    restart();
    db()->getRoleLevelByID(1, level);
    EXPECT_EQ(level, -1);
}

}  // namespace
