// The shared dialog's tutorial kinds: the guided run's start-or-skip prompt, its reward
// prompt and its pause prompt, on a run scene whose game layer carries its commands out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/GuideStep.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Rewards/GuideGiftLayer.h"
#include "Scenes/Shop/PopLayer.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/GuideFixture.h"
#include "tests/support/Labels.h"
#include "tests/support/ResourcesWithout.h"

namespace {

using engine::ui::TouchEventType;
using Commands = std::vector<std::pair<int, int>>;

// Frame counts below build on this number: after kExitFrames - 2 = 12 frames the exit must still
// be running, and kExitFrames + 2 = 16 are past its end. If the action's length changes, this has
// to follow.
constexpr int kExitFrames = 14;        // "xinshou 2" (its end may fall on the next frame)
constexpr int kStartFrames = 2;        // 0.03 s after the exit
// stepThroughExit compares with this value exactly, without a tolerance, so a rounded number would
// make it run to its limit and return 0.
constexpr float kExitEndScale = 0.2f;  // the panel's scale in the exit's last keyframe
constexpr int kNotStored = -1;         // "GUIDE_KEY" as the test leaves it
constexpr int kMonkey = 2;             // role index of 110003

// Drives the tutorial dialogs with taps and frame steps and reads the outcome from what they leave
// behind: the guide step, "GUIDE_KEY", the bridge's events, the posts counted in guidePosts, the
// game layer's commands and the running scene. A typical test goes startGuidedRun, open, release,
// then frames, because a button's work waits for the exit action. startGuidedRun has to come
// before open, since it starts a new run and clears the records.
class GuidePrompts : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        settings()->setIntegerForKey("GUIDE_KEY", kNotStored);
        engine::NotificationCenter::getInstance()->addObserver(this, "notification_update_guide",
                                                               [this] { ++guidePosts; });
    }
    void TearDown() override {
        // The observer's lambda holds this fixture, while the centre is a singleton that outlives
        // it; left registered, a later post would write to a destroyed guidePosts.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        GuideFixture::TearDown();
    }

    /// A new run at tutorial step `step` with nothing recorded yet and the monkey locked.
    void startGuidedRun(int step = GuideStep::TutorialRun) {
        // The run starts first and the records are reset after it, so nothing that starting a run
        // may write, report or post counts towards the test.
        startRun();
        layer->carryOut = true;
        state()->guideStep = step;
        settings()->setIntegerForKey("GUIDE_KEY", kNotStored);
        db()->setRoleLevelByID(kMonkey, -1);
        bridge().events.clear();
        guidePosts = 0;
    }

    /// A tutorial dialog where its creator puts it: the reward prompt on the HUD, the others on the scene.
    PopLayer* open(int kind) {
        PopLayer* dialog = PopLayer::create("", kind, -1, -1);
        if (!dialog) return nullptr;
        (kind == PopKind::GuideReward ? static_cast<engine::Node*>(hud) : stage())->addChild(dialog, 125);
        return dialog;
    }
    /// Steps frames until the exit action has ended (its last keyframe is in place); the
    /// frames it took, or 0 when it never did.
    int stepThroughExit(PopLayer* dialog) {
        // The reference keeps the panel alive through the loop: the work at the exit's end can
        // take the dialog off its parent, and the scale is read after that frame.
        engine::RefPtr<engine::ui::Widget> panel(widget(dialog, "rebornScene_di_2"));
        // The limit of 28 frames, twice the expected length, ends the loop when the exit never
        // reaches its last keyframe. A missing panel ends it at once, also with 0.
        for (int frames = 1; panel && frames <= 2 * kExitFrames; ++frames) {
            stepFrames(1);
            if (panel->getScaleX() == kExitEndScale) return frames;
        }
        return 0;
    }
    static engine::ui::Widget* widget(PopLayer* dialog, const char* name) {
        return engine::ui::WidgetSearch::seekWidgetByName(dialog->getLayoutRoot(), name);
    }
    /// Presses and releases the dialog's button of that tag.
    void release(PopLayer* dialog, int tag) {
        engine::ui::Widget* button = engine::ui::WidgetSearch::seekWidgetByTag(dialog->getLayoutRoot(), tag);
        // A missing button leaves just this helper; the calling test runs on without a tap.
        ASSERT_NE(button, nullptr) << "no button " << tag;
        tap(centreOf(button));
    }
    // The middle is taken in the node's own coordinates and then converted, so the node's parents
    // may stand anywhere. For a node of 100 by 40 the local point is (50, 20).
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    static std::string text(const char* key) {
        std::string out;
        db()->getLanguageByKey(key, out);
        return out;
    }
    // ReadyScene is looked for as the first child of the running scene, not as the scene itself; a
    // scene without children gives false before the index is used.
    bool lobbyIsRunning() {
        engine::Scene* now = director().getRunningScene();
        return !now->getChildren().empty() && dynamic_cast<ReadyScene*>(now->getChildren()[0]);
    }
    // The comparison with run keeps the run the test began on from counting as a new one.
    bool anotherRunIsRunning() {
        return director().getRunningScene() != run && dynamic_cast<GameScene*>(director().getRunningScene());
    }
    int monkeyLevel() {
        // No test here sets or expects level -9, so a read that leaves the variable untouched
        // cannot pass for a real level.
        int level = -9;
        db()->getRoleLevelByID(kMonkey, level);
        return level;
    }

    // Raised by the observer from SetUp and cleared by startGuidedRun. Tests without that helper
    // rely on googletest building a new fixture object for each test.
    int guidePosts = 0;
};

// Captions and texts are found by their translated strings and then measured against the button or
// the panel's centre. Moving a button in the layout therefore needs no change here, while a new
// tag, colour or offset does.
TEST_F(GuidePrompts, EachDialogCaptionsItsButtonsAndWritesItsTextsOnThePanel) {
    struct Button {
        const char* name;
        int tag;
        const char* key;
        engine::Color4B outline;
    };
    struct Text {
        const char* key;
        float height;  // above the panel's centre
    };
    struct Case {
        int kind;
        Button first, second;
        std::vector<Text> texts;
    };
    const engine::Color4B red{181, 60, 102, 255}, orange{242, 160, 16, 255};
    const Case cases[] = {
        {PopKind::GuideStart,
         {"rebornScene_fh_0_0", PopLayer::kStartTag, "newbie_text_4", red},
         {"rebornScene_fh_0", PopLayer::kSkipTag, "newbie_text_3", orange},
         {{"newbie_text_1", 50}, {"newbie_text_2", 20}}},
        {PopKind::GuideReward,
         {"rebornScene_fh_0_0", PopLayer::kRewardTag, "newbie_text_26", red},
         {"rebornScene_fh_0", PopLayer::kReplayTag, "newbie_text_27", orange},
         {{"newbie_text_25", 30}}},
        {PopKind::GuidePause,
         {"rebornScene_fh_0_0", PopLayer::kContinueTag, "continue_1", red},
         {"rebornScene_fh_0", PopLayer::kLeaveTag, "newbie_text_3", orange},
         {{"newbie_text_23", 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        PopLayer* dialog = open(c.kind);
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->getLayoutRoot(), nullptr);
        EXPECT_EQ(dialog->getLayoutRoot()->getName(), "xinshou");
        EXPECT_EQ(dialog->getOpacity(), 178);
        engine::ui::Widget* panel = widget(dialog, "rebornScene_di_2");
        ASSERT_NE(panel, nullptr);
        for (const Button& b : {c.first, c.second}) {
            SCOPED_TRACE(b.name);
            engine::ui::Widget* button = widget(dialog, b.name);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->getParent(), panel);
            EXPECT_EQ(button->getTag(), b.tag);
            engine::Label* caption = labelIn(panel, text(b.key));
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->getPosition(), button->getPosition());
            EXPECT_EQ(caption->getSystemFontSize(), 26);
            EXPECT_EQ(caption->getOutlineColor(), b.outline);
            EXPECT_EQ(caption->getLocalZOrder(), 19);
        }
        const engine::Size box = panel->getContentSize();
        for (const Text& t : c.texts) {
            SCOPED_TRACE(t.key);
            engine::Label* line = labelIn(panel, text(t.key));
            ASSERT_NE(line, nullptr);
            // In the panel's own coordinates: on a panel 300 high, a text of height 50 stands at
            // 150 + 50 = 200.
            EXPECT_EQ(line->getPosition(), engine::Vec2(box.width / 2, box.height / 2 + t.height));
            EXPECT_EQ(line->getSystemFontSize(), 20);
            EXPECT_EQ(line->getOutlineColor(), (engine::Color4B{61, 110, 208, 255}));
            EXPECT_EQ(line->getOutlineWidth(), 4);
            EXPECT_EQ(line->getLocalZOrder(), 19);
            EXPECT_LE(line->getContentSize().width, box.width) << "the text fits on the panel";
        }
        stepFrames(1);
        EXPECT_LT(panel->getScale(), 1) << "the intro \"xinshou\" plays";
        dialog->removeFromParent();
    }
}

// A row lists everything its button may change, so it also proves what the button leaves alone.
// Skip turns step 0 into 4, stores 4, reports "guide_skip" and posts once; replay turns 0 into 1,
// keeps 1 at 1 and stores nothing in either case.
TEST_F(GuidePrompts, EachButtonDoesItsWorkWhenTheExitActionEnds) {
    enum class Then { StaysHere, GuidedRun, Lobby, RewardCard, RunStartsOver, RunGoesOn };
    struct Case {
        int kind;
        int tag;
        int stepBefore;
        int stepAfter;
        int stored;  // "GUIDE_KEY" afterwards
        std::vector<std::string> events;
        int guidePosts;
        Then then;
    };
    const Case cases[] = {
        {PopKind::GuideStart, PopLayer::kStartTag, 0, 0, kNotStored, {"enter_guide"}, 0, Then::GuidedRun},
        {PopKind::GuideStart, PopLayer::kSkipTag, 0, 4, 4, {"guide_skip"}, 1, Then::StaysHere},
        {PopKind::GuideReward, PopLayer::kRewardTag, 0, 0, kNotStored, {}, 0, Then::RewardCard},
        {PopKind::GuideReward, PopLayer::kRewardTag, 1, 1, kNotStored, {}, 0, Then::RewardCard},
        {PopKind::GuideReward, PopLayer::kReplayTag, 0, 1, kNotStored, {}, 0, Then::RunStartsOver},
        {PopKind::GuideReward, PopLayer::kReplayTag, 1, 1, kNotStored, {}, 0, Then::RunStartsOver},
        {PopKind::GuidePause, PopLayer::kLeaveTag, 0, 4, 4, {}, 0, Then::Lobby},
        // The dialog writes nothing; the lobby it opens stores step 1 as it shows it.
        {PopKind::GuidePause, PopLayer::kLeaveTag, 1, 1, 1, {}, 0, Then::Lobby},
        {PopKind::GuidePause, PopLayer::kContinueTag, 0, 0, kNotStored, {}, 0, Then::RunGoesOn},
        {PopKind::GuidePause, PopLayer::kContinueTag, 1, 1, kNotStored, {}, 0, Then::RunGoesOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " button " + std::to_string(c.tag) + " at step " +
                     std::to_string(c.stepBefore));
        startGuidedRun(c.stepBefore);
        // Moves the layer away from its start, so that a run that starts over can be recognised by
        // the position being 0 again.
        layer->setPositionX(-900);
        pauseRun();
        PopLayer* dialog = open(c.kind);
        ASSERT_NE(dialog, nullptr);
        // The dialog leaves its parent when its work is done and getParent is read after that;
        // without this reference the pointer could be to a freed object.
        engine::RefPtr<PopLayer> kept(dialog);
        // Throws away the commands recorded up to the pause, so that later reads show just what
        // the button sent.
        takeCommands();

        release(dialog, c.tag);
        stepFrames(kExitFrames - 2);
        EXPECT_NE(dialog->getParent(), nullptr) << "nothing happens before the exit action ends";
        EXPECT_EQ(state()->guideStep, c.stepBefore);
        EXPECT_TRUE(bridge().events.empty());
        EXPECT_TRUE(takeCommands().empty());

        EXPECT_GT(stepThroughExit(dialog), 0);
        // Start differs from the other buttons: the end of its exit only begins a further wait,
        // during which the dialog stays and "enter_guide" is not yet reported.
        if (c.then == Then::GuidedRun) {
            EXPECT_NE(dialog->getParent(), nullptr) << "the guided run starts 0.03 s later";
            EXPECT_TRUE(bridge().events.empty());
            stepFrames(kStartFrames);
        }
        EXPECT_EQ(dialog->getParent(), nullptr);
        EXPECT_EQ(state()->guideStep, c.stepAfter);
        EXPECT_EQ(settings()->getIntegerForKey("GUIDE_KEY", kNotStored), c.stored);
        EXPECT_EQ(bridge().events, c.events);
        EXPECT_EQ(guidePosts, c.guidePosts);
        switch (c.then) {
            case Then::RewardCard: {
                // The cards are counted, not merely found, so a reward shown twice fails as well.
                std::vector<GuideGiftLayer*> cards;
                for (engine::Node* child : hud->getChildren()) {
                    if (auto* card = dynamic_cast<GuideGiftLayer*>(child)) cards.push_back(card);
                }
                ASSERT_EQ(cards.size(), 1u);
                EXPECT_EQ(cards[0]->getLocalZOrder(), 125);
                EXPECT_TRUE(layer->isRunPaused()) << "the card stands over the paused run";
                break;
            }
            case Then::RunStartsOver:
                EXPECT_EQ(layer->getPositionX(), 0);
                EXPECT_FALSE(layer->isRunPaused());
                break;
            case Then::RunGoesOn:
                EXPECT_EQ(takeCommands(), (Commands{{GameLayer::kClickResume, 2}}));
                EXPECT_FALSE(layer->isRunPaused());
                break;
            default:
                break;
        }
        stepFrames(1);  // a scene switch takes effect
        // Both scene checks run for each row; where the player should stay, they prove that
        // neither the lobby nor a new run was opened.
        EXPECT_EQ(lobbyIsRunning(), c.then == Then::Lobby);
        EXPECT_EQ(anotherRunIsRunning(), c.then == Then::GuidedRun);
    }
}

// The new run is asserted before the sweets are compared, because an unchanged count would mean
// nothing if the tap had started no run.
TEST_F(GuidePrompts, TheGuidedRunStartedFromThePromptSpendsNoSweet) {
    state()->guideStep = GuideStep::TutorialRun;
    int sweets = 0, coins = 0, diamonds = 0;
    db()->getMoney(sweets, coins, diamonds);
    release(open(PopKind::GuideStart), PopLayer::kStartTag);
    // 14 + 2 + 2 = 18 frames: the exit, the start's delay, and two to spare for an exit that ends
    // a frame late and for the scene switch.
    stepFrames(kExitFrames + kStartFrames + 2);
    ASSERT_TRUE(anotherRunIsRunning());
    int sweetsAfter = 0;
    db()->getMoney(sweetsAfter, coins, diamonds);
    EXPECT_EQ(sweetsAfter, sweets);
}

// Skip is released while the exit begun by start still runs. It begins the exit anew and replaces
// the pending work, so skip alone leaves a trace.
TEST_F(GuidePrompts, OnlyTheLastReleaseDuringTheExitActionDoesItsWork) {
    state()->guideStep = GuideStep::TutorialRun;
    PopLayer* dialog = open(PopKind::GuideStart);
    ASSERT_NE(dialog, nullptr);
    engine::RefPtr<PopLayer> kept(dialog);
    release(dialog, PopLayer::kStartTag);
    stepFrames(kExitFrames - 4);
    release(dialog, PopLayer::kSkipTag);
    // At least 10 + 12 = 22 frames have now passed since the first release, well beyond one exit
    // of 14.
    stepFrames(kExitFrames - 2);
    EXPECT_NE(dialog->getParent(), nullptr) << "the exit began again with the second release";
    EXPECT_GT(stepThroughExit(dialog), 0);
    EXPECT_EQ(dialog->getParent(), nullptr);
    // Gives the start's delayed work time to show itself if it were still pending; without these
    // frames the last check would come too early.
    stepFrames(kStartFrames + 2);
    EXPECT_EQ(state()->guideStep, GuideStep::FreePlay);
    EXPECT_EQ(bridge().events, std::vector<std::string>{"guide_skip"});
    EXPECT_EQ(guidePosts, 1);
    EXPECT_FALSE(anotherRunIsRunning()) << "the start's work never ran";
}

// Here the exit has already ended and the start is waiting out its delay, so another release can
// no longer change the outcome. A skip that got through would show as a changed step and as
// "guide_skip".
TEST_F(GuidePrompts, ReleasesAfterTheStartsWorkBeganDoNothing) {
    state()->guideStep = GuideStep::TutorialRun;
    PopLayer* dialog = open(PopKind::GuideStart);
    ASSERT_NE(dialog, nullptr);
    release(dialog, PopLayer::kStartTag);
    ASSERT_GT(stepThroughExit(dialog), 0);
    release(dialog, PopLayer::kSkipTag);  // within the 0.03 s before the run
    stepFrames(kStartFrames + 1);
    EXPECT_TRUE(anotherRunIsRunning());
    EXPECT_EQ(state()->guideStep, GuideStep::TutorialRun);
    EXPECT_EQ(bridge().events, std::vector<std::string>{"enter_guide"});
}

TEST_F(GuidePrompts, ADialogThatGoesWhileItsExitActionRunsDoesNoWork) {
    struct Case {
        int kind;
        int tag;
    };
    const Case cases[] = {{PopKind::GuideStart, PopLayer::kSkipTag},
                          {PopKind::GuideStart, PopLayer::kStartTag},
                          {PopKind::GuideReward, PopLayer::kRewardTag},
                          {PopKind::GuidePause, PopLayer::kLeaveTag}};
    for (const Case& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.tag));
        startGuidedRun();
        PopLayer* dialog = open(c.kind);
        ASSERT_NE(dialog, nullptr);
        release(dialog, c.tag);
        // Seven frames put the removal in the middle of the exit: the release has been taken, but
        // its work is not due yet.
        stepFrames(kExitFrames / 2);
        dialog->removeFromParent();  // as when its screen is replaced
        // These 17 frames cover a whole exit, the start's delay and one more, so work that
        // survived the removal would have shown by now.
        stepFrames(kExitFrames + kStartFrames + 1);
        EXPECT_EQ(state()->guideStep, GuideStep::TutorialRun);
        EXPECT_TRUE(bridge().events.empty());
        EXPECT_EQ(guidePosts, 0);
        EXPECT_EQ(monkeyLevel(), -1);
        EXPECT_FALSE(lobbyIsRunning() || anotherRunIsRunning());
    }
}

// The result is the higher of the old level and 1: -1 and 0 become 1, while 5 stays 5. Both
// buttons run through the same table, since replaying grants the monkey too.
TEST_F(GuidePrompts, TheRewardButtonsGiveTheMonkeyLevelOneButNeverLowerIt) {
    struct Case {
        int levelBefore;
        int levelAfter;
    };
    const Case cases[] = {{-1, 1}, {0, 1}, {1, 1}, {5, 5}};
    for (int tag : {PopLayer::kRewardTag, PopLayer::kReplayTag}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("button " + std::to_string(tag) + " level " + std::to_string(c.levelBefore));
            startGuidedRun();
            db()->setRoleLevelByID(kMonkey, c.levelBefore);
            int sweets = 0, coins = 0, diamonds = 0;
            db()->getMoney(sweets, coins, diamonds);
            // Stores the starting level, so that the restart below brings back the new one only if
            // the button's work saved it itself.
            db()->saveGameConfig();
            release(open(PopKind::GuideReward), tag);
            stepFrames(kExitFrames + 2);
            ASSERT_TRUE(restart()) << "the grant was saved";
            EXPECT_EQ(monkeyLevel(), c.levelAfter);
            int sweetsAfter = 0, coinsAfter = 0, diamondsAfter = 0;
            db()->getMoney(sweetsAfter, coinsAfter, diamondsAfter);
            EXPECT_EQ(std::vector<int>({sweetsAfter, coinsAfter, diamondsAfter}),
                      std::vector<int>({sweets, coins, diamonds}))
                << "nothing else of the profile changes";
        }
    }
}

// Without the layout there is no button to wait for, so the dialog settles within a frame on an
// outcome that does not hold the player up: the start prompt goes to FreePlay as a skip would, the
// reward prompt grants the monkey and shows its card, and the pause prompt resumes the run.
TEST_F(GuidePrompts, ADialogWithoutItsLayoutLetsThePlayerGoOn) {
    engine::FileUtils::getInstance()->setResourceRoot(resourcesWithout(folder_.file("res"), {"UI/xinshou.json"}));
    struct Case {
        int kind;
        int stepAfter;
    };
    const Case cases[] = {{PopKind::GuideStart, GuideStep::FreePlay},
                          {PopKind::GuideReward, GuideStep::TutorialRun},
                          {PopKind::GuidePause, GuideStep::TutorialRun}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        startGuidedRun();
        pauseRun();
        takeCommands();
        PopLayer* dialog = open(c.kind);
        ASSERT_NE(dialog, nullptr);
        engine::RefPtr<PopLayer> kept(dialog);
        stepFrames(1);
        EXPECT_EQ(dialog->getParent(), nullptr);
        EXPECT_EQ(state()->guideStep, c.stepAfter);
        if (c.kind == PopKind::GuideReward) {
            EXPECT_EQ(monkeyLevel(), 1);
            bool card = false;
            for (engine::Node* child : hud->getChildren()) card = card || dynamic_cast<GuideGiftLayer*>(child);
            EXPECT_TRUE(card);
        }
        if (c.kind == PopKind::GuidePause) {
            EXPECT_EQ(takeCommands(), (Commands{{GameLayer::kClickResume, 2}}));
        }
    }
}

}  // namespace
