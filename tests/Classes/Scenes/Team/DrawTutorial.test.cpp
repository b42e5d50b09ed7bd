// The tutorial's scripted draw: the free pull at the lever (step 6), the prize of roll
// 218 (step 7) and the tap on its return button that moves the tutorial on (step 8).
#include <gtest/gtest.h>

#include <algorithm>

#include "Data/GuideStep.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/DrawFixture.h"

namespace {

class DrawTutorial : public DrawFixture {
protected:
    // The overlay is a direct child of the layer it guides, so the caller has to pass the right
    // one: the draw screen for the lever, the prize for its return button. Null means no overlay
    // is up.
    static GuideTouchLayer* overlayOn(engine::Node* layer) {
        for (engine::Node* child : layer->getChildren()) {
            if (auto* overlay = dynamic_cast<GuideTouchLayer*>(child)) return overlay;
        }
        return nullptr;
    }
    /// Past the overlay's first half second, in which it swallows every touch.
    void waitOutTheLock() { stepFrames(31); }
};

TEST_F(DrawTutorial, TheLeverStepLetsOnlyTheLeverBeTappedAndThatPullsForFree) {
    state()->guideStep = GuideStep::DrawLever;
    DrawPetLayer* screen = openDraw();
    GuideTouchLayer* overlay = overlayOn(screen);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getGuideKind(), GuideKind::MenuHole);
    EXPECT_EQ(overlay->getGuideVariant(), 5);
    EXPECT_EQ(overlay->getTextKey(), "newbie_text_11");
    EXPECT_EQ(overlay->getLocalZOrder(), 125);
    // This comes to x 577 to 673 and y 220 to 321. The lever lies inside, while the close button
    // lies outside and so cannot be tapped.
    EXPECT_EQ(overlay->getTouchArea(), engine::Rect(480 + 145 - 48, 320 - 50 - 50, 96, 101));
    // The wallet starts empty, so the pull below can only succeed if it is free.
    EXPECT_EQ(diamonds(), 0);

    waitOutTheLock();
    tapOn(screen->getCloseButton());
    EXPECT_EQ(stage->getChildByTag(DrawPetLayer::kTag), screen) << "the close button cannot be reached";
    tapOn(screen->getLever());
    EXPECT_EQ(state()->guideStep, GuideStep::DrawPrize);
    EXPECT_EQ(overlayOn(screen), nullptr);
    EXPECT_EQ(diamonds(), 0) << "the tutorial's pull is free";
    EXPECT_EQ(screen->getReel()->getPhase(), Scoller::Phase::Spinning) << "the same tap pulled the lever";
}

TEST_F(DrawTutorial, ThePrizeStepWinsThePetAndItsReturnButtonMovesTheTutorialOn) {
    state()->guideStep = GuideStep::DrawPrize;
    // An earlier step is saved first, so the later check can pass only if winning the prize writes
    // the new one.
    settings()->setIntegerForKey(GlobalData::kGuideStepSetting, GuideStep::DrawIntro);
    rolls = {1};  // never used: the roll is 218
    DrawPetLayer* screen = openDraw();
    // With the full price in the wallet, the pull goes ahead whether or not this step charges for
    // it.
    setDiamonds(30);
    pull(screen);
    ShowGiftLayer* prize = spinUntilPrize();
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->getDrawIndex(), 15);
    // Pets are indexed from 140001, so 140009 is index 8.
    EXPECT_TRUE(db()->getPetLockByIndex(140009 - 140001));
    // The step is saved at the win, before the return button is tapped, so stopping in between
    // does not repeat the draw.
    EXPECT_EQ(settings()->getIntegerForKey(GlobalData::kGuideStepSetting), GuideStep::TeamAgain);
    EXPECT_EQ(overlayOn(prize), nullptr) << "the overlay waits for the card's entrance";

    stepFrames(40);
    GuideTouchLayer* overlay = overlayOn(prize);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getGuideKind(), GuideKind::MenuHoleNotify);
    EXPECT_EQ(overlay->getGuideVariant(), 6);
    EXPECT_EQ(overlay->getTextKey(), "newbie_text_12");
    // This comes to x 250 to 420 and y 55 to 120, around the return button.
    EXPECT_EQ(overlay->getTouchArea(), engine::Rect(480 - 145 - 85, 320 - 230 - 35, 170, 65));
    EXPECT_EQ(std::count(bridge().events.begin(), bridge().events.end(), "guide_step9"), 1);

    // Counting starts once the prize is up, so the single post comes from the tap and not from the
    // draw.
    int guidePosts = 0;
    countPosts("notification_update_guide", guidePosts);
    waitOutTheLock();
    tapOn(engine::ui::WidgetSearch::seekWidgetByName(prize->getLayoutRoot(), "rebornScene_back"));
    EXPECT_EQ(state()->guideStep, GuideStep::TeamAgain);
    EXPECT_EQ(guidePosts, 1);
    EXPECT_TRUE(onScene<ShowGiftLayer>().empty()) << "the tap reached the return button";
    // The return button takes away the draw screen along with the prize.
    EXPECT_EQ(stage->getChildByTag(DrawPetLayer::kTag), nullptr);
}

}  // namespace
