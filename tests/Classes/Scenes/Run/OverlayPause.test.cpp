/*
 * Covers the overlay that opens when the player pauses a run: when it opens, its first-time tour,
 * its resume and leave buttons, and the task it shows. Most tests pause through the run layer's
 * command, as the HUD does, then act on the overlay by taps or direct handler calls and look at
 * the scene, the recorded commands and the stored settings. The tour setting decides how the
 * overlay behaves: while it is due the buttons do nothing, so tests about the buttons switch it
 * off before pausing. The last two tests create the overlay by itself, as they only read its
 * layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Data/LanguageText.h"
#include "Data/TaskManger.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "Scenes/Run/PauseLayer.h"
#include "Scenes/Shop/PopLayer.h"
#include "Services/GameClock.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"
#include "tests/support/OverlayFixture.h"

namespace {

using engine::ui::TouchEventType;

// Commands travel as a pair of numbers, the button and the touch phase; kEnded is the phase sent
// on release.
constexpr int kPause = GameLayer::kClickPause;
constexpr int kResume = GameLayer::kClickResume;
constexpr int kEnded = 2;
constexpr int kCountdownFrames = 60;  // one pass of the countdown

class PauseOverlay : public OverlayFixture {
protected:
    /// The Pause command as the HUD's pause button sends it on release.
    PauseLayer* pauseRun() {
        // Returns null for no overlay and also for more than one, so a non-null result proves that
        // exactly one opened.
        layer->ClickedEvent(kPause, kEnded);
        std::vector<PauseLayer*> overlays = onScene<PauseLayer>();
        return overlays.size() == 1 ? overlays[0] : nullptr;
    }
    // Usable only while the panel exists: once resume is pressed, getLayoutRoot() is null.
    static engine::ui::Widget* buttonOf(PauseLayer* overlay, const char* name) {
        engine::Node* frame = overlay->getLayoutRoot()->getChildByName("dailytask_di");
        return dynamic_cast<engine::ui::Widget*>(frame->getChildByName(name));
    }
    void setTourDue(bool due) { settings()->setBoolForKey(PauseLayer::kTourSetting, due); }
};

TEST_F(PauseOverlay, OpensPastTheTutorialsOwnPrompt) {
    struct Case {
        int guideStep;
        bool overlay;  // else the tutorial's pause prompt
    };
    // The change lies between steps 1 and 2: below it the tutorial's prompt opens, from 2 on the
    // overlay does.
    const Case cases[] = {{0, false}, {1, false}, {2, true}, {4, true}, {100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("tutorial step " + std::to_string(c.guideStep));
        // The cases share one scene, so what an earlier case opened has to go first; a second
        // overlay would make pauseRun() return null.
        for (PauseLayer* old : onScene<PauseLayer>()) old->removeFromParent();
        for (PopLayer* old : onScene<PopLayer>()) old->removeFromParent();
        setTourDue(false);
        state()->guideStep = c.guideStep;
        PauseLayer* overlay = pauseRun();
        EXPECT_TRUE(layer->isRunPaused());
        EXPECT_EQ(overlay != nullptr, c.overlay);
        EXPECT_EQ(onScene<PopLayer>().size(), c.overlay ? 0u : 1u);
        if (overlay) {
            EXPECT_EQ(overlay->getLocalZOrder(), PauseLayer::kZOrder);
        }
    }
}

TEST_F(PauseOverlay, ButtonsAreDeadUntilTheTourIsSeen) {
    setTourDue(true);
    PauseLayer* overlay = pauseRun();
    ASSERT_NE(overlay, nullptr);
    engine::ui::Widget* resume = buttonOf(overlay, "messagePanel1_anniu_0");
    engine::ui::Widget* leave = buttonOf(overlay, "messagePanel1_anniu");
    ASSERT_NE(resume, nullptr);
    ASSERT_NE(leave, nullptr);
    // Every event of both buttons: no scaling, no sound, the panel stays, the run stays.
    for (TouchEventType type :
         {TouchEventType::Began, TouchEventType::Moved, TouchEventType::Ended, TouchEventType::Cancelled}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Calls the handlers directly, since a tap would be caught by the tour layer above and
        // never test the buttons' own check.
        overlay->resumeClick(resume, type);
        overlay->exitClicked(leave, type);
        EXPECT_FLOAT_EQ(resume->getScale(), 1.0f);
    }
    EXPECT_TRUE(effects().empty());
    EXPECT_NE(overlay->getLayoutRoot(), nullptr);
    // A frame passes first, so that a removal or scene change put off until then would show.
    stepFrames(1);
    EXPECT_EQ(onScene<PauseLayer>().size(), 1u);
    EXPECT_EQ(dynamic_cast<HudRunScene*>(director().getRunningScene()), run);

    // The tour's last touch stores the key: the same overlay's buttons work from then on.
    setTourDue(false);
    // The setting is read at the time of the touch, not when the overlay is built, so no new
    // overlay is needed. A press enlarges the button and plays one sound; the release removes the
    // panel.
    overlay->resumeClick(resume, TouchEventType::Began);
    EXPECT_FLOAT_EQ(resume->getScale(), 1.2f);
    EXPECT_EQ(effects().size(), 1u);
    overlay->resumeClick(resume, TouchEventType::Ended);
    EXPECT_EQ(overlay->getLayoutRoot(), nullptr);
}

TEST_F(PauseOverlay, TheFirstPauseToursTheTaskPanelFirst) {
    PauseLayer* overlay = pauseRun();  // a fresh profile: the tour is due
    ASSERT_NE(overlay, nullptr);
    // Every tap of this test goes to the resume button's centre. During the tour the panel must
    // survive them; afterwards the same tap must work.
    const engine::Vec2 resumeAt = centreOf(buttonOf(overlay, "messagePanel1_anniu_0"));
    for (int part = 1; part <= 3; ++part) {
        SCOPED_TRACE("part " + std::to_string(part));
        const std::vector<GuideTouchLayer*> tour = onScene<GuideTouchLayer>();
        ASSERT_EQ(tour.size(), 1u);
        EXPECT_EQ(tour[0]->getGuideKind(), GuideKind::PanelTour);
        EXPECT_EQ(tour[0]->getGuideVariant(), part);
        EXPECT_EQ(tour[0]->getLocalZOrder(), 600);
        // Waits out the time in which a part ignores touches, turned from seconds into frames,
        // plus two to spare. A lock of 0.5 s would give 32 frames.
        stepFrames(static_cast<int>(GuideTouchLayer::kInputLock * 60) + 2);
        tap(resumeAt);  // closes the part; the button beneath hears nothing
        EXPECT_NE(overlay->getLayoutRoot(), nullptr);
        stepFrames(1);
    }
    EXPECT_TRUE(onScene<GuideTouchLayer>().empty());
    // The default is true, so a key that was never written would fail here: false must really have
    // been stored.
    EXPECT_FALSE(settings()->getBoolForKey(PauseLayer::kTourSetting, true));
    tap(resumeAt);
    EXPECT_EQ(overlay->getLayoutRoot(), nullptr) << "the same overlay's button works now";
}

TEST_F(PauseOverlay, ResumesOnTheCountdownsFirstCompletedLoop) {
    setTourDue(false);
    PauseLayer* overlay = pauseRun();
    ASSERT_NE(overlay, nullptr);
    const engine::Vec2 resumeAt = centreOf(buttonOf(overlay, "messagePanel1_anniu_0"));
    // The Pause command has been recorded already; without this the list would not start empty.
    layer->commands.clear();
    tap(resumeAt);
    EXPECT_EQ(overlay->getLayoutRoot(), nullptr) << "the panel goes at once";
    EXPECT_TRUE(layer->isRunPaused());

    stepFrames(kCountdownFrames / 2);
    // Halfway through, at frame 30. Had this tap restarted the countdown, the resume would come at
    // about frame 90 and be missing from the check below.
    tap(resumeAt);  // swallowed by the overlay; starts nothing
    // 30 + 25 = 55 frames, just short of the full pass of 60; the 10 frames after the checks carry
    // it beyond the end.
    stepFrames(kCountdownFrames / 2 - 5);
    EXPECT_TRUE(layer->commands.empty());
    EXPECT_TRUE(layer->isRunPaused());
    ASSERT_EQ(onScene<PauseLayer>().size(), 1u);

    stepFrames(10);
    EXPECT_EQ(layer->commands, (std::vector<std::pair<int, int>>{{kResume, kEnded}}));
    EXPECT_FALSE(layer->isRunPaused());
    EXPECT_FALSE(layer->isPaused());
    EXPECT_TRUE(onScene<PauseLayer>().empty());
    // Another full pass, long enough for a countdown that went on looping to send a second resume.
    stepFrames(kCountdownFrames);
    EXPECT_EQ(layer->commands.size(), 1u) << "one resume only";
}

TEST_F(PauseOverlay, LeavingAbandonsTheRunWithoutSaving) {
    setTourDue(false);
    // Saves first, so there is a known stored profile to compare with; the money changed
    // afterwards exists only in memory.
    db()->saveGameConfig();
    const std::string stored = settings()->getStringForKey(DBManager::kProfileSetting);
    db()->setMoney(0, 500, 0);  // a change that only a save would keep
    PauseLayer* overlay = pauseRun();
    ASSERT_NE(overlay, nullptr);
    tap(centreOf(buttonOf(overlay, "messagePanel1_anniu")));
    EXPECT_TRUE(onScene<PauseLayer>().empty());
    // The new scene is looked up only after a frame has passed, as the change takes effect with
    // the next one.
    stepFrames(1);
    engine::Scene* lobby = director().getRunningScene();
    ASSERT_FALSE(lobby->getChildren().empty());
    EXPECT_NE(dynamic_cast<ReadyScene*>(lobby->getChildren()[0]), nullptr);
    EXPECT_EQ(settings()->getStringForKey(DBManager::kProfileSetting), stored);
}

TEST_F(PauseOverlay, EachButtonCarriesItsOwnCaption) {
    struct Case {
        const char* button;
        const char* textKey;
        engine::Color4B outline;
        int z;
    };
    const Case cases[] = {
        {"messagePanel1_anniu_0", "continue_1", {181, 60, 102, 255}, 29},
        {"messagePanel1_anniu", "secede_1", {242, 160, 16, 255}, 19},
    };
    PauseLayer* overlay = PauseLayer::create();
    ASSERT_NE(overlay, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::ui::Widget* button = buttonOf(overlay, c.button);
        ASSERT_NE(button, nullptr);
        std::vector<engine::Label*> labels;
        for (engine::Node* child : button->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
        }
        ASSERT_EQ(labels.size(), 1u);
        const engine::Label* caption = labels[0];
        // Without this, a missing text would match an empty caption and the comparison below would
        // pass.
        EXPECT_FALSE(languageText(c.textKey).empty());
        EXPECT_EQ(caption->getString(), languageText(c.textKey));
        EXPECT_FALSE(caption->isBitmapFont());
        EXPECT_EQ(caption->getOutlineColor(), c.outline);
        EXPECT_EQ(caption->getOutlineWidth(), 4);
        EXPECT_EQ(caption->getLocalZOrder(), c.z);
        const engine::Size size = button->getContentSize();
        EXPECT_EQ(caption->getPosition(), engine::Vec2(size.width / 2, size.height / 2));
    }
}

TEST_F(PauseOverlay, ShowsTodaysTaskItsRewardAndProgress) {
    struct Case {
        int task;
        int progress;
        std::string text;  // the task text holds the target
        std::string reward;
        float pictureScale;  // the diamond picture is smaller
        std::string progressText;
    };
    const Case cases[] = {
        {3, 1234, "3000", "x5", 0.8f, "1234/3000"},
        {1, 0, "1000", "x300", 1.0f, "0/1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("task " + std::to_string(c.task));
        db()->setDailyTaskTime(GameClock::now());
        db()->setDailyTaskData(c.task, c.progress);
        // TaskManger is shared between the cases, so it has to read the task again after the
        // database has been given a new one and before the overlay is built.
        TaskManger::getInstance()->init();
        PauseLayer* overlay = PauseLayer::create();
        ASSERT_NE(overlay, nullptr);
        engine::Node* panel =
            overlay->getLayoutRoot()->getChildByName("dailytask_di")->getChildByName("dailytask_nkdi");
        bool text = false;
        engine::Label* reward = nullptr;
        engine::Label* progress = nullptr;
        engine::Sprite* picture = nullptr;
        for (engine::Node* child : panel->getChildren()) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) picture = sprite;
            auto* label = dynamic_cast<engine::Label*>(child);
            if (!label) continue;
            // The progress text contains the target too, as in "1234/3000". Passing over
            // bitmap-font labels keeps such a label from being taken for the task text.
            if (label->getString().find(c.text) != std::string::npos && !label->isBitmapFont()) text = true;
            if (label->getString() == c.reward) reward = label;
            if (label->getString() == c.progressText) progress = label;
        }
        EXPECT_TRUE(text);
        ASSERT_NE(reward, nullptr);
        ASSERT_NE(progress, nullptr);
        ASSERT_NE(picture, nullptr);
        EXPECT_FLOAT_EQ(picture->getScale(), c.pictureScale);
        // Picture and amount stand side by side, centred on their anchor by unscaled widths.
        const engine::Vec2 anchor = panel->getChildByName("jinbishuzi")->getPosition();
        // With a picture 60 wide, an amount 40 wide and the anchor at 200, the picture starts at
        // 150 and the amount at 150 + 60 - 2 = 208. The smaller scale of the diamond does not
        // enter into it.
        const float width = picture->getContentSize().width + reward->getContentSize().width;
        EXPECT_FLOAT_EQ(picture->getPositionX(), anchor.x - width / 2);
        EXPECT_FLOAT_EQ(reward->getPositionX(), picture->getPositionX() + picture->getContentSize().width - 2);
        EXPECT_FLOAT_EQ(reward->getPositionY(), anchor.y);
    }
}

}  // namespace
