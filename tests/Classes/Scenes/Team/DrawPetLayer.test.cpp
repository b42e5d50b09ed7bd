// The pet draw screen: its machine, the lever's price, the close button and the
// tutorial's free pull.
#include "Scenes/Team/DrawPetLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Data/GuideStep.h"
#include "Scenes/Shared/OfferLayer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Label.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/DrawFixture.h"

namespace {

using engine::ui::WidgetSearch;

// The helpers are static and take the screen as an argument, since several tests open more than
// one draw screen in turn.
class DrawScreen : public DrawFixture {
protected:
    // The layout only marks places; the text is a separate label put beside the marker at exactly
    // the same position. The search therefore goes through the marker's siblings and gives null if
    // either the marker or the label is missing.
    static engine::Label* labelAt(DrawPetLayer* screen, const char* place) {
        engine::ui::Widget* widget = WidgetSearch::seekWidgetByName(screen->getLayoutRoot(), place);
        if (!widget) return nullptr;
        for (engine::Node* child : widget->getParent()->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getPosition() == widget->getPosition()) return label;
        }
        return nullptr;
    }
    // White is the colour of an untinted node, so anything else means the lever has been greyed
    // out.
    static bool leverLit(DrawPetLayer* screen) { return screen->getLever()->getColor() == engine::Color3B::WHITE; }
};

// The screen adds itself to the running scene. The tag is how it can be found again, and the
// opener decides how high it lies: 125 from the lobby, 255 from the team screen.
TEST_F(DrawScreen, OpenersPutTheScreenOnTheRunningSceneByTagAtTheirZ) {
    struct Case {
        int opener;
        int z;
    };
    for (const Case& c : {Case{DrawPetLayer::kFromLobby, 125}, Case{DrawPetLayer::kFromTeamScreen, 255}}) {
        SCOPED_TRACE(c.opener);
        DrawPetLayer* screen = DrawPetLayer::open(c.opener);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(stage->getChildByTag(DrawPetLayer::kTag), screen);
        EXPECT_EQ(screen->getLocalZOrder(), c.z);
        EXPECT_EQ(screen->getOpacity(), 178);
        // Removed before the next row, so that the lookup by tag cannot find the earlier screen.
        screen->removeFromParent();
    }
}

TEST_F(DrawScreen, TheMachineShowsItsTitlePriceAndCostAndItsLampsBlink) {
    DrawPetLayer* screen = openDraw();
    struct Case {
        const char* place;
        std::string text;
        engine::Color4B outline;
    };
    // The price is a bitmap font label, for which no outline is checked, so its row leaves the
    // colour empty.
    const Case cases[] = {{"petchouqu_label", text("draw_1"), {127, 26, 64, 255}},
                          {"petchouqu_xiaohao", text("expend_1"), {92, 35, 32, 255}},
                          {"petchouqu_shuzi", "x30", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        engine::Label* label = labelAt(screen, c.place);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        if (label->isBitmapFont()) {
            // Anchored at the middle of its left edge, the number grows to the right from its
            // place however many digits it has.
            EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 0.5f));
            continue;
        }
        EXPECT_EQ(label->getOutlineColor(), c.outline);
        EXPECT_EQ(label->getOutlineWidth(), 6);
    }
    engine::Node* lamp = WidgetSearch::seekWidgetByName(screen->getLayoutRoot(), "petchouqu_deng_1");
    ASSERT_NE(lamp, nullptr);
    // Only a change is checked, not a value, so the blink may be retimed as long as this lamp
    // looks different twenty frames later.
    const uint8_t before = lamp->getOpacity();
    stepFrames(20);
    EXPECT_NE(lamp->getOpacity(), before) << "the lamps light in turn";
}

// The price is 30, and the rows sit on both sides of it: 29 is refused and stays 29, 30 leaves 0
// and 31 leaves 1. A refused pull must leave the reel idle and both buttons usable.
TEST_F(DrawScreen, ThePullTakesThirtyDiamondsOrOffersThem) {
    struct Case {
        int diamonds;
        bool pulls;
    };
    for (const Case& c : {Case{29, false}, Case{30, true}, Case{31, true}}) {
        SCOPED_TRACE(c.diamonds);
        DrawPetLayer* screen = openDraw();
        setDiamonds(c.diamonds);
        int moneyPosts = 0;
        countPosts("notification_update_money", moneyPosts);
        pull(screen);
        EXPECT_EQ(diamonds(), c.pulls ? c.diamonds - 30 : c.diamonds);
        // The counter starts after setDiamonds, so it holds only what the pull itself posts.
        EXPECT_EQ(moneyPosts, c.pulls ? 1 : 0);
        EXPECT_EQ(screen->getReel()->getPhase(), c.pulls ? Scoller::Phase::Spinning : Scoller::Phase::Idle);
        EXPECT_EQ(screen->getLever()->isTouchEnabled(), !c.pulls);
        EXPECT_EQ(screen->getCloseButton()->isTouchEnabled(), !c.pulls);
        EXPECT_EQ(leverLit(screen), !c.pulls);
        std::vector<OfferLayer*> offers = onScene<OfferLayer>();
        int amount = 0;
        ASSERT_EQ(offers.size(), c.pulls ? 0u : 1u);
        if (!c.pulls) {
            // The expected offer is asked of the same database method, so the test follows the
            // offer table instead of fixing one number; `amount` is only an output it requires.
            EXPECT_EQ(offers[0]->getOffer(), db()->getDiamondOfferID(30, amount));
            offers[0]->decline();
            // The first offer has been declined and is gone, so finding one again proves that the
            // second press made a new one.
            pull(screen);
            EXPECT_EQ(onScene<OfferLayer>().size(), 1u) << "each press offers again";
        }
        // The observer writes to this row's `moneyPosts`, so it must be dropped before that
        // variable goes out of scope.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        // Offers and screens of this row would otherwise be counted in the next.
        stage->removeAllChildren();
        stepFrames(1);
    }
}

// The lever acts on the first move of a touch, not on the press. The wallet holds enough for three
// pulls, 90, so a second charge from the later move or the release would show as 30 instead of 60.
TEST_F(DrawScreen, APressThatDragsPullsOnceAtItsFirstMove) {
    DrawPetLayer* screen = openDraw();
    setDiamonds(90);
    const engine::Vec2 at = centreOf(screen->getLever());
    engine::EventDispatcher* touches = director().getEventDispatcher();
    touches->touchBegan(1, at);
    EXPECT_EQ(diamonds(), 90);
    touches->touchMoved(1, {at.x, at.y - 20});
    EXPECT_EQ(diamonds(), 60);
    touches->touchMoved(1, {at.x, at.y - 40});
    touches->touchEnded(1, {at.x, at.y - 40});
    EXPECT_EQ(diamonds(), 60);
}

TEST_F(DrawScreen, WhileTheReelSpinsNeitherButtonActsAndThePrizeGivesThemBack) {
    // Fixes the roll, so that the spin ends on a known result.
    rolls = {5};
    DrawPetLayer* screen = openDraw();
    setDiamonds(60);
    pull(screen);
    stepFrames(10);
    // Both taps come in the middle of the spin. Closing would take the screen away with a paid
    // prize pending, and a second pull would leave 0 diamonds, not 30.
    tapOn(screen->getCloseButton());
    tapOn(screen->getLever());
    EXPECT_EQ(stage->getChildByTag(DrawPetLayer::kTag), screen);
    EXPECT_EQ(diamonds(), 30);
    // The buttons come back when the prize appears, so the checks below must wait for it.
    ASSERT_NE(spinUntilPrize(), nullptr);
    EXPECT_TRUE(screen->getLever()->isTouchEnabled());
    EXPECT_TRUE(screen->getCloseButton()->isTouchEnabled());
    EXPECT_TRUE(leverLit(screen)) << "a grey lever would look out of order";
}

TEST_F(DrawScreen, TheCloseButtonTakesTheScreenAway) {
    DrawPetLayer* screen = openDraw();
    tapOn(screen->getCloseButton());
    EXPECT_EQ(stage->getChildByTag(DrawPetLayer::kTag), nullptr);
}

// The pull is charged first and the reel then finds nothing it can give, so the charge has to be
// returned. The test checks the money, the buttons and that no prize turns up later.
TEST_F(DrawScreen, AReelWithNothingToWinGivesThePullBack) {
    // Every pet owned, and the rest of the table outside the rolls.
    std::vector<std::vector<int>> rows;
    // Each pet gets a band of twenty rolls: 140001 has 1 to 20, the next 21 to 40, and 140009 ends
    // at 180.
    for (int pet = 140001; pet <= 140009; ++pet)
        rows.push_back({pet, 1 + (pet - 140001) * 20, 20 + (pet - 140001) * 20});
    useDrawData(drawTable(rows));
    // Owned pets cannot be won again, which takes away the only rows in the table.
    for (int i = 0; i < DBManager::kPetCount; ++i) db()->setPetLockByIndex(i);
    DrawPetLayer* screen = openDraw();
    setDiamonds(30);
    int moneyPosts = 0;
    countPosts("notification_update_money", moneyPosts);
    pull(screen);
    EXPECT_EQ(diamonds(), 30);
    // One post for the charge and one for the return. The balance alone would not tell this from a
    // pull that never charged.
    EXPECT_EQ(moneyPosts, 2) << "the wallet labels show the diamonds back";
    EXPECT_TRUE(screen->getLever()->isTouchEnabled());
    EXPECT_TRUE(screen->getCloseButton()->isTouchEnabled());
    // Two seconds of frames give a reel that had started after all the time to show itself.
    stepFrames(120);
    EXPECT_EQ(screen->getReel()->getPhase(), Scoller::Phase::Idle);
    EXPECT_TRUE(onScene<ShowGiftLayer>().empty());
}

// The tutorial's pull costs nothing, whatever the wallet holds, and gives nothing to keep:
// opening the screen at the lever step again (or after a restart) changes no balance.
TEST_F(DrawScreen, TheTutorialsPullIsFreeAndOnlyThatPull) {
    struct Case {
        int step;
        int stepAfter;
        int diamonds;
    };
    // No diamonds proves that the free pull does not ask for the price, and 45 proves that it does
    // not take it, since a charge would leave 15. Opening from free play moves the step on to the
    // lever.
    const Case cases[] = {
        {GuideStep::FreePlay, GuideStep::DrawLever, 0},    // straight from free play
        {GuideStep::DrawLever, GuideStep::DrawLever, 45},  // built again, with diamonds of the player's own
        {GuideStep::DrawLever, GuideStep::DrawLever, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << ", " << c.diamonds << " diamonds");
        stage = runEmptyScene();
        state()->guideStep = c.step;
        setDiamonds(c.diamonds);
        // Cleared for each row, so that the count of one below belongs to this opening alone.
        bridge().events.clear();
        DrawPetLayer* screen = openDraw();
        EXPECT_EQ(state()->guideStep, c.stepAfter);
        EXPECT_EQ(diamonds(), c.diamonds) << "nothing is given for the free pull";
        EXPECT_EQ(std::count(bridge().events.begin(), bridge().events.end(), "guide_step7"), 1);
        stepFrames(40);  // the overlay's lock
        tapOn(screen->getLever());
        // A single tap both moves the tutorial on and pulls the lever.
        EXPECT_EQ(state()->guideStep, GuideStep::DrawPrize);
        EXPECT_EQ(screen->getReel()->getPhase(), Scoller::Phase::Spinning) << "pulled, even with no diamonds";
        EXPECT_TRUE(onScene<OfferLayer>().empty());
        ShowGiftLayer* prize = spinUntilPrize();
        ASSERT_NE(prize, nullptr);
        restart();
        // Read after restart(), so that a charge which only shows up there is caught as well.
        EXPECT_EQ(diamonds(), c.diamonds) << "the pull took nothing";

        // The next pull is a paid one.
        state()->guideStep = GuideStep::TeamAgain;
        prize->removeFromParent();
        stepFrames(1);
        pull(screen);
        EXPECT_EQ(diamonds(), c.diamonds >= 30 ? c.diamonds - 30 : c.diamonds);
        EXPECT_EQ(onScene<OfferLayer>().size(), c.diamonds >= 30 ? 0u : 1u) << "too few diamonds: the offer";
    }
}

// Opening still returns a screen, so callers get a valid pointer, but the screen takes itself off
// by the next frame.
TEST_F(DrawScreen, WithoutItsLayoutTheScreenCloses) {
    engine::FileUtils::getInstance()->setResourceRoot(
        resourcesWithout(folder_.file("no-machine"), {DrawPetLayer::kLayoutFile}));
    DrawPetLayer* screen = DrawPetLayer::open(DrawPetLayer::kFromLobby);
    ASSERT_NE(screen, nullptr);
    stepFrames(1);
    EXPECT_EQ(stage->getChildByTag(DrawPetLayer::kTag), nullptr);
}

}  // namespace
