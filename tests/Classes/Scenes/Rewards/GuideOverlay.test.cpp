/*
 * Checks how a tutorial hint takes over a run and how it hands the run back. A test asks the layer
 * or the HUD for a hint by its index, looks at what the overlay shows and which nodes moved to the
 * running scene, then feeds touches in and looks again. What the touches did to the game is read
 * with takeCommands(), which empties the list as it reads, so a test drains it before the touches
 * it wants to judge. An overlay starts with an input lock, so a test either waits that out first
 * or touches early to check the lock itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/ui/ImageView.h"
#include "tests/support/GuideFixture.h"

namespace {

using Commands = std::vector<std::pair<int, int>>;
// These are the first number of a command. The second is 0 for the press and 2 for the release, so
// a tap on the slide button reads {kSlide, 0}, {kSlide, 2}.
constexpr int kSlide = GameLayer::kClickSlide;
constexpr int kJump = GameLayer::kClickJump;

// Lifting is judged by the parent: a lifted part is a child of the running scene, and after the
// hint it must be back under the layer or the HUD's layout root.
class GuideOverlay : public GuideFixture {
protected:
    /// The screen's middle, where no HUD button lies.
    engine::Vec2 middle() const { return {hud->getWindowSize().width / 2, hud->getWindowSize().height / 2}; }

    /// The run buttons' finger and guide animation stand on the running scene, the finger above the lifted button.
    void expectMarksOnStage(GuideTouchLayer* overlay) {
        // A fatal check leaves only this helper, not the test that called it; it is here to keep
        // the lines below from using a null mark.
        ASSERT_NE(overlay->getFinger(), nullptr);
        ASSERT_NE(overlay->getGuideAnimation(), nullptr);
        EXPECT_EQ(overlay->getFinger()->getParent(), stage());
        EXPECT_EQ(overlay->getFinger()->getLocalZOrder(), GuideTouchLayer::kSceneFingerZ);
        EXPECT_EQ(overlay->getGuideAnimation()->getParent(), stage());
        EXPECT_EQ(overlay->getGuideAnimation()->getLocalZOrder(), GuideTouchLayer::kSceneAnimationZ);
    }

    /// The finger and the guide animation an overlay shows, kept to see them go.
    static std::vector<engine::RefPtr<engine::Node>> marksOf(GuideTouchLayer* overlay) {
        // The references keep the nodes alive after the overlay has dropped them, so gone() can
        // still ask whether they run.
        std::vector<engine::RefPtr<engine::Node>> marks;
        // Either mark may be null, since some overlays show only a bubble.
        for (engine::Node* mark : {overlay->getFinger(), overlay->getGuideAnimation()}) {
            if (mark) marks.emplace_back(mark);
        }
        return marks;
    }
    /// None of them is on the running scene any more.
    static bool gone(const std::vector<engine::RefPtr<engine::Node>>& marks) {
        // An empty list passes, so this says something only for overlays that did show marks.
        for (const engine::RefPtr<engine::Node>& mark : marks) {
            if (mark->isRunning()) return false;
        }
        return true;
    }

    /// Lets a new overlay's input lock run out.
    void waitOutLock() { stepFrames(static_cast<int>(GuideTouchLayer::kInputLock * 60) + 1); }
};

TEST_F(GuideOverlay, TheTapHintWaitsForTheRightButtonAndJumps) {
    RunnerProbe* runner = addRunner();
    layer->showGuideByIndex(1);
    layer->liftForTutorial();  // the end of the frame in which the hint came
    GuideTouchLayer* overlay = onlyOverlay();
    ASSERT_NE(overlay, nullptr);
    expectMarksOnStage(overlay);
    EXPECT_EQ(runner->getParent(), stage());
    EXPECT_TRUE(hud->getRightButton()->isVisible()) << "the hint shows the button it asks for";
    const auto marks = marksOf(overlay);
    // Drops whatever the arrival of the hint sent, so that the next reading holds the touches
    // alone.
    takeCommands();

    // With the lock over, a swallowed touch can only be due to the hint's own rule that the right
    // button must be hit.
    waitOutLock();
    tap(middle());
    tap({100, 100});
    EXPECT_TRUE(takeCommands().empty()) << "touches beside the button are swallowed";
    EXPECT_EQ(onlyOverlay(), overlay);
    EXPECT_TRUE(layer->isRunPaused());

    tap(centreOf(hud->getRightButton()));
    // The tap that ends the hint also reaches the game in full, press and release. The outer
    // parentheses keep the macro from splitting its arguments at the commas in the braces.
    EXPECT_EQ(takeCommands(), (Commands{{kJump, 0}, {kJump, 2}}));
    EXPECT_TRUE(overlays().empty());
    EXPECT_TRUE(gone(marks));
    EXPECT_FALSE(layer->isRunPaused());
    EXPECT_FALSE(hud->raiseRole);
    EXPECT_EQ(runner->getParent(), layer);
    EXPECT_EQ(hud->getRightButton()->getParent(), hud->getLayoutRoot());
}

TEST_F(GuideOverlay, TheHoldHintSlidesFromThePressUntilTheRelease) {
    RunnerProbe* runner = addRunner();
    layer->showGuideByIndex(4);
    layer->liftForTutorial();
    ASSERT_NE(onlyOverlay(), nullptr);
    expectMarksOnStage(onlyOverlay());
    const auto marks = marksOf(onlyOverlay());
    takeCommands();
    engine::ui::Button* left = hud->getLeftButton();
    const engine::Vec2 at = centreOf(left);

    // There is no wait for the lock here on purpose. Touch id 1 is used again for the release
    // below, because both must belong to the same touch.
    input().touchBegan(1, at);
    EXPECT_TRUE(overlays().empty()) << "the press answers the hint, also within the lock";
    EXPECT_TRUE(gone(marks));
    EXPECT_FALSE(layer->isRunPaused());
    // The runner returns at the press, while the finger is still down, so the slide runs in the
    // normal scene order.
    EXPECT_EQ(runner->getParent(), layer);
    EXPECT_EQ(takeCommands(), (Commands{{kSlide, 0}}));
    EXPECT_TRUE(runner->slideHeld);

    input().touchEnded(1, at);
    EXPECT_EQ(takeCommands(), (Commands{{kSlide, 2}})) << "the release of the same touch ends the slide";
    EXPECT_FALSE(runner->slideHeld);
    EXPECT_EQ(left->getParent(), hud->getLayoutRoot());
    // From now on the button is the HUD's own again.
    tap(centreOf(left));
    EXPECT_EQ(takeCommands(), (Commands{{kSlide, 0}, {kSlide, 2}}));
}

TEST_F(GuideOverlay, RunHintsLiftWhatTheyPointAtAndPutItBackOnAnyTouch) {
    struct Case {
        int index;
        int liftedTag;  // course node on the scene while the hint is up (0 none)
        bool bonusBarLifted;
        bool headsLifted;
        bool raiseRole, raisePet, raiseProp;
        bool pauseKeepsIt;  // a touch on the pause button does not end the hint
        bool endsSlide;     // the end sends a released slide
    };
    // The first row reads: guide 5 lifts no course node but does lift the bonus bar and the
    // runner, stays up when pause is tapped, and sends {kSlide, 2} when it ends.
    const Case cases[] = {
        {5, 0, true, false, true, false, false, true, true},
        {11, 987, false, false, true, false, false, true, true},
        {20, 989, false, false, true, false, false, false, false},
        {21, 988, false, true, false, false, true, false, false},
        {22, 986, false, false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("guide index " + std::to_string(c.index));
        setTeam(110001, 110002, 110003);
        startRun();
        layer->carryOut = true;
        hud->setRolesHead();
        // Set to true in each round, so a false value later can only come from the hint of that
        // round. Guide 20 is the one that clears it.
        settings()->setBoolForKey("BOSS_BOMB_DUIDE", true);
        RunnerProbe* runner = addRunner();
        // Shifts the layer so that its coordinates differ from the scene's: x 800 in the layer is
        // x 500 in the layer's parent.
        layer->setPositionX(-300);
        for (int tag : {987, 988, 989, 986}) addCourseNode(tag, {800, 200});

        layer->showGuideByIndex(c.index);
        layer->liftForTutorial();
        GuideTouchLayer* overlay = onlyOverlay();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(hud->raiseRole, c.raiseRole);
        EXPECT_EQ(hud->raisePet, c.raisePet);
        EXPECT_EQ(hud->raiseProp, c.raiseProp);
        // The cast gives both branches of the conditional one common pointer type.
        EXPECT_EQ(runner->getParent(), c.raiseRole ? stage() : static_cast<engine::Node*>(layer));
        if (c.liftedTag) {
            EXPECT_NE(stage()->getChildByTag(c.liftedTag), nullptr);
        }
        // Comparing with the flag checks both ways: a part that the hint does not point at must
        // stay where it was.
        EXPECT_EQ(hud->getBonusBarPanel()->getParent() == stage(), c.bonusBarLifted);
        EXPECT_EQ(hud->getHeadSlot(2)->getParent() == stage(), c.headsLifted);
        EXPECT_EQ(settings()->getBoolForKey("BOSS_BOMB_DUIDE", true), c.index != 20);
        const auto marks = marksOf(overlay);
        takeCommands();

        waitOutLock();
        // Only the guides with this flag get the extra tap, and the same overlay must still be up
        // for the tap that follows.
        if (c.pauseKeepsIt) {
            tap(centreOf(hud->getPauseButton()));
            EXPECT_EQ(onlyOverlay(), overlay);
        }
        tap(middle());
        EXPECT_TRUE(overlays().empty());
        EXPECT_TRUE(gone(marks));
        EXPECT_FALSE(hud->raiseRole || hud->raisePet || hud->raiseProp);
        EXPECT_FALSE(layer->isRunPaused());
        // The run's own pause flag and the node's paused state are separate, and the end of a hint
        // must clear both.
        EXPECT_FALSE(layer->isPaused());
        EXPECT_EQ(runner->getParent(), layer);
        // All four course nodes must be children of the layer, the lifted one included, or it
        // would no longer move along with the course.
        for (int tag : {987, 988, 989, 986}) EXPECT_NE(layer->getChildByTag(tag), nullptr) << tag;
        EXPECT_EQ(hud->getBonusBarPanel()->getParent(), hud->getLayoutRoot());
        EXPECT_EQ(hud->getHeadSlot(2)->getParent(), hud->getLayoutRoot());
        // A release without a press before it: the hint ends a slide that may still be held when
        // it came up. The other guides must send nothing.
        EXPECT_EQ(takeCommands(), (c.endsSlide ? Commands{{kSlide, 2}} : Commands{}));
    }
}

TEST_F(GuideOverlay, TheHeadsHintPointsAnArrowAtTheSecondHead) {
    setTeam(110001, 110002, -1);
    startRun();
    hud->setRolesHead();
    // This is the course node that guide 21 points at, as in the table of the test above.
    addCourseNode(988, {500, 200});
    layer->showGuideByIndex(21);
    GuideTouchLayer* overlay = onlyOverlay();
    ASSERT_NE(overlay, nullptr);
    engine::ui::ImageView* head = hud->getHeadSlot(2);
    const engine::Vec2 headCentre =
        head->convertToWorldSpace({head->getContentSize().width / 2, head->getContentSize().height / 2});
    bool arrowFound = false;
    for (engine::Node* child : overlay->getChildren()) {
        // The arrow is known by its place alone, 115 left of and below the head's centre: a centre
        // at (215, 515) puts it at (100, 400).
        if (child->getPosition() == headCentre - engine::Vec2(115, 115)) arrowFound = true;
    }
    EXPECT_TRUE(arrowFound);
}

TEST_F(GuideOverlay, TheBubbleLetsTheRunGoOnAndTheTouchThroughOnceItsLockIsOver) {
    layer->showGuideByIndex(15);
    GuideTouchLayer* overlay = onlyOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(overlay->getBubble(), nullptr);
    EXPECT_EQ(overlay->getFinger(), nullptr) << "a bubble only";
    EXPECT_EQ(overlay->getGuideAnimation(), nullptr);
    EXPECT_TRUE(layer->isRunPaused());
    takeCommands();
    // Three quarters across and up, so the point lies in the right half, where a touch on the bare
    // screen means a jump.
    const engine::Vec2 rightHalf{hud->getWindowSize().width * 0.75f, hud->getWindowSize().height * 0.75f};
    tap(rightHalf);
    EXPECT_EQ(onlyOverlay(), overlay) << "a touch within the lock is swallowed";
    EXPECT_TRUE(takeCommands().empty());

    waitOutLock();
    // One press does two things: it ends the bubble and still goes on to the game, so the player
    // loses no jump.
    input().touchBegan(1, rightHalf);
    EXPECT_TRUE(overlays().empty());
    EXPECT_FALSE(layer->isRunPaused());
    EXPECT_EQ(takeCommands(), (Commands{{kJump, 0}})) << "the screen half heard the touch";
    input().touchEnded(1, rightHalf);
    EXPECT_EQ(state()->guideStep, 100) << "a touch beside the props leaves the tutorial step as it was";
}

TEST_F(GuideOverlay, AStartPropFinishesTheTutorial) {
    // Starts from a step other than 100, so that the 100 checked below must have been written by
    // the callback.
    state()->guideStep = 4;
    layer->showGuideByIndex(15);
    auto* overlay = dynamic_cast<GuideTouchLayer*>(stage()->getChildByTag(2090));
    ASSERT_NE(overlay, nullptr);
    overlay->propCallBack();
    EXPECT_TRUE(overlays().empty());
    EXPECT_FALSE(layer->isRunPaused());
    EXPECT_FALSE(layer->isPaused());
    EXPECT_EQ(state()->guideStep, 100);
    // The default of 0 makes a missing entry fail, so the finished step must be in the settings
    // and not just in the state.
    EXPECT_EQ(settings()->getIntegerForKey("GUIDE_KEY", 0), 100);
}

TEST_F(GuideOverlay, TheDailyTaskTourWaitsOutItsLockThenWalksItsThreeParts) {
    // The pause has to come first, because the last check is that the tour leaves a pause it did
    // not start in place.
    pauseRun();  // the pause overlay holds the run
    settings()->setBoolForKey("DAILYTASK_GUIDE", true);
    hud->showGuideUIByIndex(16);
    for (int variant : {1, 2, 3}) {
        SCOPED_TRACE("part " + std::to_string(variant));
        GuideTouchLayer* part = onlyOverlay();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->getGuideVariant(), variant);
        EXPECT_EQ(part->getFinger(), nullptr);
        EXPECT_TRUE(part->isInputLocked());
        tap(middle());
        EXPECT_EQ(onlyOverlay(), part) << "touches during the lock are ignored";
        // Steps past the lock of this part. Each part brings its own, so the wait is repeated for
        // all three.
        stepFrames(31);
        EXPECT_FALSE(part->isInputLocked());
        // The setting stays true until the last part is done; it is cleared only when the whole
        // tour is over.
        EXPECT_TRUE(settings()->getBoolForKey("DAILYTASK_GUIDE", true));
        tap(middle());
        // After parts 1 and 2 the next part has taken over, and the loop picks it up; after part 3
        // no overlay is left.
        EXPECT_NE(onlyOverlay(), part);
    }
    EXPECT_TRUE(overlays().empty());
    EXPECT_FALSE(settings()->getBoolForKey("DAILYTASK_GUIDE", true));
    EXPECT_TRUE(layer->isRunPaused()) << "the tour does not end the pause";
    EXPECT_TRUE(takeCommands().empty());
}

TEST_F(GuideOverlay, KindsOutsideTheTableAreRefused) {
    // Such an overlay would swallow every touch for ever.
    const char* animations = "Armature/xinshouyd2.ExportJson";
    // Loading the file here gives the cache a user besides the overlays, so a refused overlay that
    // released the file wrongly would show below.
    engine::ArmatureDataCache::getInstance()->addArmatureFile(animations);  // another user of the file
    for (int kind : {-1, 8, 12}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(GuideTouchLayer::create(kind, {}, {}, "", "", 1.0f, 1.0f, 0), nullptr);
    }
    EXPECT_NE(engine::Armature::create("xinshouyd2", animations), nullptr) << "the refused ones left it loaded";
    // Balances the load above, so the file does not stay in the shared cache for later tests.
    engine::ArmatureDataCache::getInstance()->removeArmatureFile(animations);
}

}  // namespace
