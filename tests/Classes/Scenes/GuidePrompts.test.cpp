/*
 * Drives the two prompts of the guided run by real taps and checks what each button does to the
 * run, the guide step and the stored profile. The fixture supplies the run, its HUD and the
 * recorded commands; the helpers open a prompt and find its buttons. Prompts are opened through
 * the layer, so the pause and the input gate are set as in play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/PopLayer.h"
#include "Scenes/ReadyScene.h"
#include "tests/support/GuideFixture.h"

namespace {

using Commands = std::vector<std::pair<int, int>>;

class GuidePrompts : public GuideFixture {
protected:
    /// The guided run's pause prompt, opened by the Pause command as in the first run.
    PopLayer* openPausePrompt() {
        // Sets the step back to 0, so a test that needs another step must set it after this call.
        state()->guideStep = 0;
        layer->ClickedEvent(GameLayer::kClickPause, 2);
        for (engine::Node* child : stage()->getChildren()) {
            if (auto* prompt = dynamic_cast<PopLayer*>(child)) return prompt;
        }
        return nullptr;
    }

    /// The end-of-tutorial prompt, as hint 8 puts it on the HUD.
    PopLayer* openRewardPrompt() {
        layer->showGuideByIndex(8);
        for (engine::Node* child : hud->getChildren()) {
            if (auto* prompt = dynamic_cast<PopLayer*>(child)) return prompt;
        }
        return nullptr;
    }

    // Depth first: a child's own tag is compared before its children are searched. The root's tag
    // is not compared, and null means no match.
    static engine::Node* findTagged(engine::Node* root, int tag) {
        for (engine::Node* child : root->getChildren()) {
            if (child->getTag() == tag) return child;
            if (engine::Node* found = findTagged(child, tag)) return found;
        }
        return nullptr;
    }

    // A node's position is in its parent's space, so the parent does the conversion and the node
    // must have one.
    static engine::Vec2 onScreen(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    static std::string text(const char* key) {
        std::string out;
        db()->getLanguageByKey(key, out);
        return out;
    }

    bool lobbyIsRunning() {
        for (engine::Node* child : stage()->getChildren()) {
            if (dynamic_cast<ReadyScene*>(child)) return true;
        }
        return false;
    }
};

TEST_F(GuidePrompts, ThePausePromptsContinueButtonResumesTheRun) {
    PopLayer* prompt = openPausePrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getLocalZOrder(), 125);
    auto* go = dynamic_cast<engine::ui::Button*>(prompt->getContinueButton());
    auto* leave = dynamic_cast<engine::ui::Button*>(prompt->getLeaveButton());
    ASSERT_NE(go, nullptr);
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(go->getTitleText(), text("continue_1"));
    EXPECT_EQ(leave->getTitleText(), text("newbie_text_3"));
    // Empties the record, so the next take holds only what the tap sends.
    takeCommands();
    // At once, while the intro still plays.
    tap(centreOf(go));
    EXPECT_EQ(takeCommands(), (Commands{{GameLayer::kClickResume, 2}}));
    EXPECT_EQ(prompt->getParent(), nullptr);
    EXPECT_FALSE(layer->isRunPaused());
    stepFrames(30);  // the stopped intro touches nothing that has gone
}

TEST_F(GuidePrompts, ThePausePromptsLeaveButtonGoesToTheLobby) {
    struct Case {
        int stepBefore;
        int stepAfter;
        int stored;  // "GUIDE_KEY", -1 when untouched
    };
    // Leaving at step 0 moves the guide to 4 and stores it. At step 1 the step stays 1 and the key
    // keeps its -1.
    const Case cases[] = {{0, 4, 4}, {1, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.stepBefore));
        startRun();
        layer->carryOut = true;
        settings()->setIntegerForKey("GUIDE_KEY", -1);
        PopLayer* prompt = openPausePrompt();
        ASSERT_NE(prompt, nullptr);
        // Must follow the opening of the prompt, which has just set the step to 0.
        state()->guideStep = c.stepBefore;
        tap(centreOf(static_cast<engine::ui::Button*>(prompt->getLeaveButton())));
        EXPECT_EQ(state()->guideStep, c.stepAfter);
        EXPECT_EQ(settings()->getIntegerForKey("GUIDE_KEY", -1), c.stored);
        stepFrames(2);
        EXPECT_TRUE(lobbyIsRunning());
    }
}

TEST_F(GuidePrompts, TheRewardPromptGrantsTheMonkeyEitherWay) {
    struct Case {
        int buttonTag;
        bool lobby;     // else the guided run starts over in place
        int guideStep;  // afterwards
    };
    const Case cases[] = {{PopLayer::kRewardButtonTag, true, 0}, {PopLayer::kReplayButtonTag, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.buttonTag));
        startRun();
        layer->carryOut = true;
        // The monkey is taken away and that state saved before each case, so a grant from the
        // first case cannot pass for one in the second.
        db()->setRoleLevelByID(2, -1);
        db()->saveGameConfig();
        state()->guideStep = 0;
        // Shifts the world so that a return to 0 shows the run really started over.
        layer->setPositionX(-900);
        PopLayer* prompt = openRewardPrompt();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->getKind(), PopKind::GuideReward);
        EXPECT_EQ(prompt->getLocalZOrder(), 125);
        EXPECT_TRUE(layer->isRunPaused());
        EXPECT_EQ(hud->getInputGate(), HudInput::None);
        engine::Node* button = findTagged(prompt, c.buttonTag);
        ASSERT_NE(button, nullptr);

        tap(onScreen(button));
        EXPECT_EQ(prompt->getParent(), nullptr);
        EXPECT_EQ(state()->guideStep, c.guideStep);
        // The profile is loaded again from storage, so the level of 1 read below comes from the
        // save and not from memory.
        ASSERT_TRUE(restart()) << "the grant was saved";
        int level = -1;
        db()->getRoleLevelByID(2, level);
        EXPECT_EQ(level, 1);
        if (!c.lobby) {
            EXPECT_FALSE(layer->isRunPaused());
            EXPECT_EQ(layer->getPositionX(), 0) << "the guided run starts over";
        }
        stepFrames(2);
        EXPECT_EQ(lobbyIsRunning(), c.lobby);
    }
}

}  // namespace
