// The pet draw's card reel: its strip, the roll and the card it stops on.
#include "Scenes/Team/Scoller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Data/GuideStep.h"
#include "engine/clip/ClippingNode.h"
#include "engine/render/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/DrawFixture.h"

namespace {

using engine::ui::ImageView;
using engine::ui::WidgetSearch;

// Each test sets the player's state and the queued `rolls` first, then opens the draw, pulls and
// steps frames by hand, so a whole spin runs on known numbers. The two static helpers read a
// card's parts, and `drawOnce` bundles one paid pull for the tests that only care about the
// result.
class CardReel : public DrawFixture {
protected:
    // Gives null both when no widget has the name and when the widget found is not an ImageView,
    // so callers must check before they read a picture from it.
    static ImageView* part(engine::ui::Widget* card, const char* name) {
        return dynamic_cast<ImageView*>(WidgetSearch::seekWidgetByName(card, name));
    }
    /// The count label the reel wrote on a card, or null.
    static engine::Label* countOn(engine::ui::Widget* card) {
        // Only the card's direct children are searched and the first label wins; a label nested
        // deeper in the layout is not found.
        for (engine::Node* child : card->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
        }
        return nullptr;
    }
    /// Pulls with enough diamonds and runs the reel until the prize card shows.
    ShowGiftLayer* drawOnce(DrawPetLayer* screen) {
        // The balance is set again before each pull, so several draws in one test can each pay the
        // price. The result can be null when no prize shows, so callers assert on it before using
        // it.
        setDiamonds(DrawPetLayer::kPrice);
        pull(screen);
        return spinUntilPrize();
    }
};

TEST_F(CardReel, TheStripHoldsACardForEveryRowButThePetsOwned) {
    // Lock indexes run backwards from the pet ids: index = 140009 - id, so 140001 is index 8 and
    // 140009 is index 0.
    db()->setPetLockByIndex(140009 - 140001);  // row 15
    db()->setPetLockByIndex(0);                // 140009, row 22
    Scoller* reel = openDraw()->getReel();
    ASSERT_NE(reel, nullptr);
    ASSERT_EQ(reel->getCardCount(), 21u);
    int expectedRow = 1;
    for (size_t slot = 0; slot < reel->getCardCount(); ++slot, ++expectedRow) {
        // Steps over the two owned rows while the slots stay dense. Slots 0 to 13 hold rows 1 to
        // 14, slot 14 already holds row 16, and slot 20, the last, holds row 23.
        if (expectedRow == 15 || expectedRow == 22) ++expectedRow;
        SCOPED_TRACE(slot);
        EXPECT_EQ(reel->getCardIndex(slot), expectedRow);
        // Slot 0 stands at -9, slot 1 at 221 and slot 20 at 4591, so the strip builds upwards from
        // the window.
        EXPECT_FLOAT_EQ(reel->getCard(slot)->getPositionY(), slot * 230.0f - 9) << "a card's height above the last";
        EXPECT_EQ(reel->getCard(slot)->getPositionX(), 0);
        EXPECT_EQ(reel->getCard(slot)->getParent(), reel->getWindow());
    }
    engine::ClippingNode* window = reel->getWindow();
    EXPECT_EQ(window->getPosition(), engine::Vec2(81, 100));
    EXPECT_EQ(window->getAlphaThreshold(), 0);
    EXPECT_FALSE(window->isInverted());
    ASSERT_NE(window->getStencil(), nullptr);
}

TEST_F(CardReel, EachCardShowsItsPrize) {
    struct Case {
        size_t slot;  // the packaged table's row - 1: no pet is owned
        const char* frame;
        const char* badge;  // null: hidden
        const char* picture;
        float scale;
        const char* count;  // null: none
    };
    // One or more rows for each look a card can have. Pets (slots 13, 16, 20, 21) have a grade
    // badge, a picture at half scale and no count; the other prizes have a count, no badge and a
    // scale of 0.7.
    const Case cases[] = {
        {0, "UI/UI/card_5.png", nullptr, "UI/UI/shop_jinbi1.png", 0.7f, "x500"},
        {3, "UI/UI/card_5.png", nullptr, "UI/UI/shop_zs6.png", 0.7f, "x5"},
        {5, "UI/UI/card_5.png", nullptr, "hd.png", 0.7f, "x1"},
        {10, "UI/UI/card_5.png", nullptr, "dj_fx.png", 0.7f, "x1"},
        {13, "UI/UI/card_4.png", "UI/UI/card_c.png", "pictures/youlin.png", 0.5f, nullptr},
        {16, "UI/UI/card_3.png", "UI/UI/card_b.png", "pictures/paper.png", 0.5f, nullptr},
        {20, "UI/UI/card_2.png", "UI/UI/card_a.png", "pictures/cactus.png", 0.5f, nullptr},
        {21, "UI/UI/card_1.png", "UI/UI/card_s.png", "pictures/flower.png", 0.5f, nullptr},  // the layout's gold
        {22, "UI/UI/card_5.png", nullptr, "UI/UI/shop_zs6.png", 0.7f, "x100"},
    };
    Scoller* reel = openDraw()->getReel();
    ASSERT_NE(reel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        engine::ui::Widget* card = reel->getCard(c.slot);
        // All three parts are asserted before the checks below, which dereference them without
        // looking again.
        ASSERT_TRUE(part(card, "card_1") && part(card, "cark_s") && part(card, "Image_14"));
        EXPECT_EQ(part(card, "card_1")->getPicture(), c.frame);
        EXPECT_EQ(part(card, "cark_s")->isVisible(), c.badge != nullptr);
        // A hidden badge's picture is left unchecked, since the card may keep whatever its layout
        // gave it.
        if (c.badge) {
            EXPECT_EQ(part(card, "cark_s")->getPicture(), c.badge);
        }
        EXPECT_EQ(part(card, "Image_14")->getPicture(), c.picture);
        EXPECT_FLOAT_EQ(part(card, "Image_14")->getScale(), c.scale);
        engine::Label* count = countOn(card);
        EXPECT_EQ(count != nullptr, c.count != nullptr);
        // Reached with a null on either side when the card should have no count or when the check
        // above has just failed; both would make the reads below dereference null.
        if (!count || !c.count) continue;
        EXPECT_EQ(count->getString(), c.count);
        EXPECT_EQ(count->getPosition(), WidgetSearch::seekWidgetByName(card, "Label_12")->getPosition());
        EXPECT_EQ(count->getLocalZOrder(), 255);
    }
}

TEST_F(CardReel, ARollRestsItsCardOnTheWinningLine) {
    struct Case {
        int roll;
        engine::Size card;  // zero: the packaged card
        int step;
        int drawIndex;
    };
    // Besides rolls from low to high in the table, the cases change the card's size, because the
    // stopping distance has to come out right for cards much smaller and much taller than the
    // packaged one.
    const Case cases[] = {
        {1, {}, GuideStep::Finished, 1},
        {130, {}, GuideStep::Finished, 7},
        {250, {}, GuideStep::Finished, 23},
        {5, {}, GuideStep::DrawPrize, 15},  // the tutorial's roll 218, whatever the generator says
        {100, {60, 40}, GuideStep::Finished, 5},
        {60, {24, 18}, GuideStep::Finished, 2},  // shorter than a frame's step at full speed
        {200, {300, 420}, GuideStep::Finished, 12},
        {249, {164, 700}, GuideStep::Finished, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "roll " << c.roll << ", card " << c.card.width << " x " << c.card.height);
        // The data and card size must be in place before the draw is opened, as the reel is
        // already built when `openDraw` returns.
        useDrawData("", c.card);
        state()->guideStep = c.step;
        // Assigned, not appended: the scripted tutorial pull leaves its queued roll unused, and
        // that leftover must not become the next case's roll.
        rolls = {c.roll};
        DrawPetLayer* screen = openDraw();
        ASSERT_NE(screen->getReel(), nullptr);
        ShowGiftLayer* prize = drawOnce(screen);
        ASSERT_NE(prize, nullptr) << "the reel never stopped";
        EXPECT_EQ(prize->getDrawIndex(), c.drawIndex);
        Scoller* reel = screen->getReel();
        // Checks the strip as well as the prize layer, so a reel that pays out one row while
        // another card stands on the line fails.
        EXPECT_EQ(reel->getCardIndex(reel->getWinnerSlot()), c.drawIndex);
        EXPECT_LT(std::fabs(restError(reel)), 1.0f);
        EXPECT_EQ(reel->getPhase(), Scoller::Phase::Idle);
        // Takes the finished screen and its prize off the stage, so the next case's search for a
        // prize layer cannot find this one. The pointers above must not be used after this.
        stage->removeAllChildren();
        stepFrames(1);
    }
}

TEST_F(CardReel, TheStripKeepsItsSpacingThroughAPull) {
    for (int roll : {40, 230}) {
        SCOPED_TRACE(roll);
        rolls = {roll};
        DrawPetLayer* screen = openDraw();
        Scoller* reel = screen->getReel();
        setDiamonds(DrawPetLayer::kPrice);
        pull(screen);
        const float h = reel->getCard(0)->getContentSize().height;
        std::vector<Scoller::Phase> seen;
        // The frame limit turns a reel that never stops into a failed check instead of an endless
        // loop.
        for (int frame = 0; frame < kPullFrames && onScene<ShowGiftLayer>().empty(); ++frame) {
            stepFrames(1);
            // A phase is noted only when it differs from the last one noted, so a long phase
            // counts once. Phases are read at the end of a frame, so one that began and ended
            // inside a single frame would be missing from the list.
            if (seen.empty() || seen.back() != reel->getPhase()) seen.push_back(reel->getPhase());
            std::vector<float> ys;
            for (size_t slot = 0; slot < reel->getCardCount(); ++slot)
                ys.push_back(reel->getCard(slot)->getPositionY());
            // Neighbours are compared by height and not by slot, so the check holds whichever slot
            // is lowest at the moment.
            std::sort(ys.begin(), ys.end());
            for (size_t i = 1; i < ys.size(); ++i) ASSERT_NEAR(ys[i] - ys[i - 1], h, 0.01) << "frame " << frame;
            // Every card the window shows is drawn; those far from it are not.
            for (size_t slot = 0; slot < reel->getCardCount(); ++slot) {
                const float y = reel->getCard(slot)->getPositionY();
                // A card overlaps the window when its lower edge is under the top and its upper
                // edge is over the bottom. With a height of 230 that means a centre between -241
                // and 219.
                const bool inWindow = y - h / 2 < 104 && y + h / 2 > -126;  // the window's opaque part
                if (inWindow) {
                    ASSERT_TRUE(reel->getCard(slot)->isVisible()) << "frame " << frame << ", slot " << slot;
                }
                // Cards between the window and two heights away may be either shown or hidden; at
                // a height of 230 only those more than 460 from zero have to be hidden.
                if (std::fabs(y) > 2 * h) {
                    ASSERT_FALSE(reel->getCard(slot)->isVisible()) << "frame " << frame;
                }
            }
        }
        // The order is compared whole, so a skipped, repeated or swapped phase fails. Idle comes
        // last only, since the pull has started the spin before the first frame is read.
        const std::vector<Scoller::Phase> road = {Scoller::Phase::Spinning, Scoller::Phase::Approaching,
                                                  Scoller::Phase::Slowing, Scoller::Phase::Aligning,
                                                  Scoller::Phase::Idle};
        EXPECT_EQ(seen, road);
        stage->removeAllChildren();
        stepFrames(1);
    }
}

TEST_F(CardReel, TheRollWaitsHalfASecondAndThePrizeOpensAfterTheLastMove) {
    rolls = {1};
    DrawPetLayer* screen = openDraw();
    Scoller* reel = screen->getReel();
    // The highest card has the whole strip to fall through, so over these first frames its drop is
    // simply the number of frames times the step.
    engine::ui::Widget* top = reel->getCard(reel->getCardCount() - 1);
    const float topY = top->getPositionY();
    setDiamonds(DrawPetLayer::kPrice);
    pull(screen);
    // At 60 frames a second this stops one frame short of the half second; the single step further
    // down crosses it.
    stepFrames(29);
    EXPECT_EQ(reel->getPhase(), Scoller::Phase::Spinning);
    EXPECT_EQ(rolls.size(), 1u) << "no roll before 0.5 s";
    EXPECT_FLOAT_EQ(top->getPositionY(), topY - 29 * Scoller::kSpinStep);
    stepFrames(1);
    EXPECT_TRUE(rolls.empty());
    EXPECT_EQ(reel->getPhase(), Scoller::Phase::Approaching);
    while (reel->getPhase() != Scoller::Phase::Aligning) stepFrames(1);
    // From here on only the distance to the winning line is watched: while it changes the strip is
    // still moving.
    float last = restError(reel);
    int stillFrames = 0;
    while (onScene<ShowGiftLayer>().empty()) {
        stepFrames(1);
        const float now = restError(reel);
        // Counts frames in a row with exactly the same distance, and any movement starts the count
        // again. Two still frames pass and a third fails, which also ends the loop if the reel
        // rests and no prize opens.
        stillFrames = now == last ? stillFrames + 1 : 0;
        last = now;
        ASSERT_LT(stillFrames, 3) << "the prize waits no longer than the frame after the last move";
    }
}

TEST_F(CardReel, APetOwnedCannotBeWonAgain) {
    // Rows 14 (140002, rolls 208..215) and 15 (140001, 216..222) of the packaged table.
    db()->setPetLockByIndex(140009 - 140001);
    // Consumed in order over three draws: 218 is refused and 40 gives row 2; 210 gives row 14; 212
    // is now refused as well and 5 gives row 1.
    rolls = {218, 40, 210, 212, 5};
    DrawPetLayer* screen = openDraw();
    Scoller* reel = screen->getReel();
    // Taken with row 15 already left out, so the one card missing at the end is that of the pet
    // won on this screen.
    const size_t cardsBefore = reel->getCardCount();
    ShowGiftLayer* prize = drawOnce(screen);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->getDrawIndex(), 2) << "218 is the owned pet's: the reel rolled again";
    // The old prize layer must go before the next pull, or the search for a prize would find it at
    // once.
    prize->removeFromParent();
    prize = drawOnce(screen);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->getDrawIndex(), 14);
    // Winning the pet must set its lock at index 7, which is what makes the later 212 roll again.
    EXPECT_TRUE(db()->getPetLockByIndex(140009 - 140002));
    prize->removeFromParent();
    prize = drawOnce(screen);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->getDrawIndex(), 1) << "the pet won on this screen is not won twice";
    EXPECT_TRUE(rolls.empty());
    EXPECT_EQ(reel->getCardCount(), cardsBefore - 1) << "its card left the strip below the window";
    for (size_t slot = 0; slot < reel->getCardCount(); ++slot) EXPECT_NE(reel->getCardIndex(slot), 14);
}

TEST_F(CardReel, TheTutorialsRollIsScriptedUnlessItsPetIsOwned) {
    struct Case {
        bool petOwned;
        int drawIndex;
    };
    // The order matters: the first pass wins pet 140001, so a pass that needs it not owned could
    // not follow.
    for (const Case& c : {Case{false, 15}, Case{true, 1}}) {
        SCOPED_TRACE(c.petOwned ? "pet 140001 owned" : "pet 140001 not owned");
        if (c.petOwned) db()->setPetLockByIndex(140009 - 140001);
        state()->guideStep = GuideStep::DrawPrize;
        // The stored step is set to a different value from the live one, so a write made by the
        // roll would show in the check below.
        settings()->setIntegerForKey(GlobalData::kGuideStepSetting, GuideStep::DrawIntro);
        bridge().events.clear();
        rolls = {1};
        DrawPetLayer* screen = openDraw();
        setDiamonds(DrawPetLayer::kPrice);
        pull(screen);
        stepFrames(30);  // the roll
        EXPECT_EQ(std::count(bridge().events.begin(), bridge().events.end(), "guide_step8"), 1);
        EXPECT_EQ(settings()->getIntegerForKey(GlobalData::kGuideStepSetting), GuideStep::DrawIntro)
            << "the step is stored with the prize, not by the roll";
        EXPECT_EQ(state()->guideStep, GuideStep::DrawPrize);
        // With the pet free the scripted roll leaves the queue untouched; with the pet owned the
        // queued 1 is used and gives row 1.
        EXPECT_EQ(rolls.empty(), c.petOwned);
        ShowGiftLayer* prize = spinUntilPrize();
        ASSERT_NE(prize, nullptr);
        EXPECT_EQ(prize->getDrawIndex(), c.drawIndex);
        stage->removeAllChildren();
        stepFrames(1);
    }
}

}  // namespace
