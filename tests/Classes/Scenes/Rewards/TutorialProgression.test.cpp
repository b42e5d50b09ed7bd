// The tutorial's one step table across the screens: from the start prompt and the reward
// card to the lobby, the team screen, the pet draw and its prize card, back and forth, to
// the finished tutorial and the first paid run, with what each step shows, stores and
// sends and where each tap leads; and where a new start resumes after quitting.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Data/GuideStep.h"
#include "Scenes/Lobby/GiftLayer.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Rewards/GuideGiftLayer.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Shop/PopLayer.h"
#include "Scenes/Team/SelectScene.h"
#include "engine/render/Label.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/DrawFixture.h"

namespace {

constexpr long long kNow = 1780000000;  // a time of day far from midnight in any zone
constexpr int kNothingStored = -1;

class TutorialProgression : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        GameClock::setSource([] { return kNow; });
        db()->setSweetTime(kNow);
        db()->setDailyBonusTime(kNow);  // the day's login gift is taken
        state()->guideStep = GuideStep::TutorialRun;
    }
    void openLobby() { runScene(ReadyScene::scene()); }
    static int storedStep() { return settings()->getIntegerForKey(GlobalData::kGuideStepSetting, kNothingStored); }

    /// The tutorial overlay shown anywhere on the running scene (one at a time), or null.
    static GuideTouchLayer* hintIn(engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* hint = dynamic_cast<GuideTouchLayer*>(child)) return hint;
            if (GuideTouchLayer* below = hintIn(child)) return below;
        }
        return nullptr;
    }
    GuideTouchLayer* hint() { return hintIn(director().getRunningScene()); }
    /// A tap in the middle of the hint's hole, once its half second of swallowing is over.
    void tapHint() {
        const engine::Rect hole = hint()->getTouchArea();
        stepFrames(31);
        tap({hole.getMidX(), hole.getMidY()});
    }
    static int money(int which) {
        int wallet[3] = {};
        db()->getMoney(wallet[0], wallet[1], wallet[2]);
        return wallet[which];
    }
};

TEST_F(TutorialProgression, EachMenuStepShowsStoresAndSendsItsRowAndItsTapLeadsToTheNext) {
    enum Screen { Lobby, TeamScreen, PetDraw, PrizeCard };
    struct Row {
        int step;
        Screen screen;
        int kind, variant;
        const char* textKey;
        int stored;                       // "GUIDE_KEY" while it shows: where a restart would resume
        std::vector<std::string> sent;    // since the tap before
        int after;                        // the step once the tap has gone through
        std::function<void()> then = {};  // what the player does before the next row
    };
    int propCount = 0, coinsBefore = 0;
    const Row rows[] = {
        {1, Lobby, GuideKind::MenuHole, 1, "newbie_text_16", 1, {}, 2},
        {2, TeamScreen, GuideKind::MenuHoleNotify, 2, "newbie_text_17", 1, {"guide_step13"}, 3},
        {3,
         TeamScreen,
         GuideKind::MenuRect,
         0,
         "newbie_text_21",
         1,
         {},
         4,
         [&] {
             // A free run, whose result's continue makes the step 5 and opens the lobby.
             EXPECT_TRUE(childrenOf<GiftLayer>(runningScreen<ReadyScene>()).empty()) << "taken today";
             EXPECT_EQ(storedStep(), 4);
             state()->guideStep = GuideStep::DrawIntro;
             openLobby();
         }},
        {5, Lobby, GuideKind::MenuHole, 4, "newbie_text_10", 5, {"guide_step6"}, 6},
        {6,
         PetDraw,
         GuideKind::MenuHole,
         5,
         "newbie_text_11",
         5,
         {"guide_step7"},
         7,
         [&] {
             EXPECT_EQ(money(2), 0) << "the free pull took nothing";
             rolls = {1};  // never used: the tutorial's roll is 218
             ASSERT_NE(spinUntilPrize(), nullptr);
             stepFrames(40);  // the prize card's entrance
         }},
        {7, PrizeCard, GuideKind::MenuHoleNotify, 6, "newbie_text_12", 8, {"guide_step8", "guide_step9"}, 8},
        {8, Lobby, GuideKind::MenuHole, 7, "newbie_text_13", 8, {"guide_step10"}, 9},
        {9, TeamScreen, GuideKind::MenuHole, 8, "newbie_text_14", 8, {"guide_step11"}, 10},
        {10,
         TeamScreen,
         GuideKind::MenuHoleNotify,
         9,
         "newbie_text_15",
         8,
         {"guide_step12"},
         11,
         [&] {
             int pet = -1;
             db()->getSelectPet(pet);
             EXPECT_EQ(pet, 140001) << "the tap picked the scripted draw's egg";
         }},
        {11,
         TeamScreen,
         GuideKind::MenuRect,
         0,
         "newbie_text_21",
         8,
         {},
         100,
         [&] {
             // The lobby the tap opened ended the tour at once; the next run's result, with
             // start props never offered, makes the step 13.
             EXPECT_EQ(storedStep(), 100);
             EXPECT_EQ(hint(), nullptr);
             state()->guideStep = GuideStep::PropBuy;
             openLobby();
             db()->getPropNumByIndex(1, propCount);
             coinsBefore = money(1);
         }},
        {13,
         Lobby,
         GuideKind::MenuHoleNotify,
         10,
         "newbie_text_18",
         100,
         {"guide_step15"},
         99,
         [&] {
             int count = 0;
             db()->getPropNumByIndex(1, count);
             EXPECT_EQ(count, propCount + 1) << "the same touch bought the prop under the hole";
             EXPECT_LT(money(1), coinsBefore) << "at its price";
         }},
        {99, Lobby, GuideKind::MenuHole, 3, "newbie_text_19", 100, {}, 100},
    };

    // The reward card of the guided run opens the lobby at step 1.
    stage->addChild(GuideGiftLayer::create(0, 0), PopLayer::kRewardCardZ);
    ASSERT_EQ(childrenOf<GuideGiftLayer>(stage).size(), 1u);
    tapOn(engine::ui::WidgetSearch::seekWidgetByName(childrenOf<GuideGiftLayer>(stage)[0]->getLayoutRoot(),
                                                     "rebornScene_continue"));
    stepFrames(1);
    bridge().events.clear();
    for (const Row& row : rows) {
        SCOPED_TRACE("step " + std::to_string(row.step));
        ASSERT_EQ(state()->guideStep, row.step);
        GuideTouchLayer* shown = hint();
        ASSERT_NE(shown, nullptr);
        engine::Node* screen = shown->getParent();
        switch (row.screen) {
            case Lobby:
                EXPECT_NE(dynamic_cast<ReadyScene*>(screen), nullptr);
                break;
            case TeamScreen:
                EXPECT_NE(dynamic_cast<SelectScene*>(screen), nullptr);
                break;
            case PetDraw:
                EXPECT_NE(dynamic_cast<DrawPetLayer*>(screen), nullptr);
                break;
            case PrizeCard:
                EXPECT_NE(dynamic_cast<ShowGiftLayer*>(screen), nullptr);
                break;
        }
        EXPECT_EQ(shown->getGuideKind(), row.kind);
        EXPECT_EQ(shown->getGuideVariant(), row.variant);
        EXPECT_EQ(shown->getTextKey(), row.textKey);
        EXPECT_EQ(shown->getLocalZOrder(), 125);
        EXPECT_EQ(storedStep(), row.stored);
        EXPECT_EQ(bridge().events, row.sent);
        bridge().events.clear();
        tapHint();
        EXPECT_EQ(state()->guideStep, row.after);
        stepFrames(1);
        if (row.then) row.then();
    }
    // The start button's tap: the first paid run.
    EXPECT_NE(dynamic_cast<GameScene*>(director().getRunningScene()), nullptr);
    EXPECT_EQ(money(0), 4);
    EXPECT_EQ(storedStep(), 100);
}

TEST_F(TutorialProgression, TheStartPromptLeadsIntoTheGuidedRunOrPastIt) {
    struct Case {
        const char* button;  // language key of its caption
        int step;
        int stored;
        const char* sent;  // the first event (the guided run sends its own after it)
        bool run;
    };
    const Case cases[] = {
        {"newbie_text_4", 0, kNothingStored, "enter_guide", true},
        {"newbie_text_3", 4, 4, "guide_skip", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        settings()->setIntegerForKey(GlobalData::kGuideStepSetting, kNothingStored);
        state()->guideStep = GuideStep::TutorialRun;
        db()->setDailyBonusTime(kNow - 86400 * 3);  // the gift not taken today
        bridge().events.clear();
        openLobby();
        ReadyScene* lobby = runningScreen<ReadyScene>();
        std::vector<PopLayer*> prompts = childrenOf<PopLayer>(lobby);
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_TRUE(childrenOf<GiftLayer>(lobby).empty()) << "no gift check at the first launch";
        engine::Node* caption = nullptr;
        for (engine::Node* node : prompts[0]->getLayoutRoot()->getChildren()) {
            for (engine::Node* inner : node->getChildren()) {
                auto* label = dynamic_cast<engine::Label*>(inner);
                if (label && label->getString() == text(c.button)) caption = label;
            }
        }
        ASSERT_NE(caption, nullptr);
        tapOn(caption);
        stepFrames(40);  // the exit action, then the run's start
        EXPECT_EQ(state()->guideStep, c.step);
        EXPECT_EQ(storedStep(), c.stored);
        ASSERT_FALSE(bridge().events.empty());
        EXPECT_EQ(bridge().events.front(), c.sent);
        if (c.run) {
            EXPECT_NE(dynamic_cast<GameScene*>(director().getRunningScene()), nullptr);
        } else {
            EXPECT_EQ(childrenOf<GiftLayer>(lobby).size(), 1u) << "skipped: the lobby runs its gift check at once";
            EXPECT_EQ(hint(), nullptr);
        }
    }
}

TEST_F(TutorialProgression, ANewStartResumesAtTheLastStoredStep) {
    enum Shows { StartPrompt, Hint, Gift };
    struct Case {
        int stored;  // kNothingStored: a first launch, or a quit before anything was stored
        int step;    // where the new start begins
        Shows shows;
        const char* textKey;  // of the hint
    };
    const Case cases[] = {
        {kNothingStored, 0, StartPrompt, nullptr},  // the guided run quit
        {1, 1, Hint, "newbie_text_16"},             // quit on the lobby at 1, the team screen at 2 or 3
        {4, 4, Gift, nullptr},                      // quit in a free run
        {5, 5, Hint, "newbie_text_10"},             // quit at the lever or before the roll
        {8, 8, Hint, "newbie_text_13"},             // quit after the roll, on the prize card or the pet steps
        {100, 100, Gift, nullptr},                  // quit at the buy-prop or start hints
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        if (c.stored == kNothingStored) {
            settings()->removeKey(GlobalData::kGuideStepSetting);
        } else {
            settings()->setIntegerForKey(GlobalData::kGuideStepSetting, c.stored);
        }
        db()->setDailyBonusTime(kNow - 86400 * 3);  // a new day
        db()->saveGameConfig();
        restart();  // a new process: the stored profile and settings, then the shared state
        state()->resetAll();
        state()->cameFromTitle = true;
        ASSERT_EQ(state()->guideStep, c.step);
        openLobby();
        ReadyScene* lobby = runningScreen<ReadyScene>();
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(childrenOf<PopLayer>(lobby).size(), c.shows == StartPrompt ? 1u : 0u);
        EXPECT_EQ(childrenOf<GiftLayer>(lobby).size(), c.shows == Gift ? 1u : 0u);
        GuideTouchLayer* shown = hint();
        EXPECT_EQ(shown ? shown->getTextKey() : "", c.textKey ? c.textKey : "");
    }
}

TEST_F(TutorialProgression, ResumingAtTheDrawGrantsNothingTwiceAndLosesNothing) {
    // Quit at the lever: the draw comes again, and its pull is still free.
    settings()->setIntegerForKey(GlobalData::kGuideStepSetting, GuideStep::DrawIntro);
    state()->guideStep = GuideStep::DrawLever;
    openDraw();
    EXPECT_EQ(diamonds(), 0);
    restart();
    state()->resetAll();
    EXPECT_EQ(state()->guideStep, GuideStep::DrawIntro);
    openLobby();
    tapHint();
    EXPECT_EQ(state()->guideStep, GuideStep::DrawLever);
    EXPECT_EQ(diamonds(), 0) << "nothing given";

    // Quit after the roll, before the prize card's tap: the egg is kept and the tutorial goes on at 8.
    tapHint();
    rolls = {1};
    ASSERT_NE(spinUntilPrize(), nullptr);
    restart();
    state()->resetAll();
    EXPECT_EQ(state()->guideStep, GuideStep::TeamAgain);
    EXPECT_TRUE(db()->getPetLockByIndex(140009 - 140001));
    EXPECT_EQ(diamonds(), 0) << "the pull was free";
}

}  // namespace
