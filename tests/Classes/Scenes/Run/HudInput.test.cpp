/*
 * Checks how touches on the run buttons, the pause button and the screen halves turn into commands
 * for the game layer. The layer records each command as a pair of command and touch event, and the
 * tests compare these lists in order. Three things shape the result: the input gate, the reversed
 * setting and whether the run is paused or the runner dead. The rest covers button scale,
 * pictures, hidden buttons and the tutorial's dimming. A press and its release are treated
 * separately, since a move that has begun must be able to end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Touch.h"
#include "tests/support/HudFixture.h"

namespace {

// Marks table rows where nothing may be sent; one() turns it into an empty list.
constexpr int kNone = -1;
constexpr int kSlide = GameLayer::kClickSlide;
constexpr int kJump = GameLayer::kClickJump;
constexpr int kPause = GameLayer::kClickPause;
// Event codes as they appear in the second half of a recorded command.
constexpr int kBegan = 0;
constexpr int kEnded = 2;

// Places a finger can land. Middle is the exact centre line, kept apart from the halves to pin
// down which side it belongs to.
enum class Source { RightButton, LeftButton, LeftHalf, Middle, RightHalf };

const char* nameOf(Source source) {
    switch (source) {
        case Source::RightButton:
            return "right button";
        case Source::LeftButton:
            return "left button";
        case Source::LeftHalf:
            return "left half";
        case Source::Middle:
            return "middle";
        case Source::RightHalf:
            return "right half";
    }
    return "";
}

class HudSteering : public HudFixture {
protected:
    // Turns a source into a point in the current window. At a width of 960 the halves are touched
    // at x 240 and 720 and the middle at 480; buttons are touched at their centres. It reads the
    // live HUD, so it must be called again after a new startRun.
    engine::Vec2 pointOf(Source source) {
        const float w = hud->getWindowSize().width;
        switch (source) {
            case Source::RightButton:
                return centreOf(hud->getRightButton());
            case Source::LeftButton:
                return centreOf(hud->getLeftButton());
            case Source::LeftHalf:
                return {w / 4, 400};
            case Source::Middle:
                return {w / 2, 400};
            case Source::RightHalf:
                return {w * 3 / 4, 400};
        }
        return {};
    }

    /// Commands that arrived since the last call.
    std::vector<std::pair<int, int>> taken() {
        // Copies the list before clearing it, so each check sees only what the latest touch
        // caused.
        auto out = layer->commands;
        layer->commands.clear();
        return out;
    }

    // Builds the expected list for a single touch event, so rows with and without a command share
    // the same comparison.
    static std::vector<std::pair<int, int>> one(int command, int event) {
        if (command == kNone) return {};
        return {{command, event}};
    }
};

// Each row presses, moves and releases one finger, then repeats with a touch that ends cancelled.
// RightOnly lets through the right button and the right half including the middle, and reversing
// swaps the command but not the side that is open: reversed, the right button slides.
TEST_F(HudSteering, EachSourceAndTouchEventGivesItsCommandOrNothing) {
    struct Case {
        bool reverse;
        HudInput gate;
        Source source;
        int command;  // sent with began on the press and with ended on the release
    };
    const Case cases[] = {
        {false, HudInput::All, Source::RightButton, kJump},
        {false, HudInput::All, Source::LeftButton, kSlide},
        {false, HudInput::All, Source::LeftHalf, kSlide},
        {false, HudInput::All, Source::Middle, kJump},
        {false, HudInput::All, Source::RightHalf, kJump},
        {false, HudInput::RightOnly, Source::RightButton, kJump},
        {false, HudInput::RightOnly, Source::LeftButton, kNone},
        {false, HudInput::RightOnly, Source::LeftHalf, kNone},
        {false, HudInput::RightOnly, Source::Middle, kJump},
        {false, HudInput::RightOnly, Source::RightHalf, kJump},
        {false, HudInput::None, Source::RightButton, kNone},
        {false, HudInput::None, Source::LeftButton, kNone},
        {false, HudInput::None, Source::LeftHalf, kNone},
        {false, HudInput::None, Source::Middle, kNone},
        {false, HudInput::None, Source::RightHalf, kNone},
        {true, HudInput::All, Source::RightButton, kSlide},
        {true, HudInput::All, Source::LeftButton, kJump},
        {true, HudInput::All, Source::LeftHalf, kJump},
        {true, HudInput::All, Source::Middle, kSlide},
        {true, HudInput::All, Source::RightHalf, kSlide},
        {true, HudInput::RightOnly, Source::RightButton, kSlide},
        {true, HudInput::RightOnly, Source::LeftButton, kNone},
        {true, HudInput::RightOnly, Source::LeftHalf, kNone},
        {true, HudInput::RightOnly, Source::RightHalf, kSlide},
        {true, HudInput::None, Source::RightButton, kNone},
        {true, HudInput::None, Source::RightHalf, kNone},
    };
    bool reverse = false;
    startRun(reverse);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.source)) + (c.reverse ? ", reversed" : "") + ", gate " +
                     std::to_string(static_cast<int>(c.gate)));
        // The setting is passed to startRun, so a change needs a new run. Rows are grouped by it,
        // which keeps the whole table to two runs.
        if (c.reverse != reverse) {
            reverse = c.reverse;
            startRun(reverse);
        }
        // Set for each row because rows share a run and would otherwise inherit the previous gate.
        hud->setInputGate(c.gate);
        const engine::Vec2 at = pointOf(c.source);

        input().touchBegan(1, at);
        EXPECT_EQ(taken(), one(c.command, kBegan));
        input().touchMoved(1, at + engine::Vec2(3, 3));
        EXPECT_EQ(taken(), one(kNone, kBegan)) << "a move sends nothing";
        input().touchEnded(1, at + engine::Vec2(3, 3));
        EXPECT_EQ(taken(), one(c.command, kEnded));

        // A touch that ends cancelled (a button's finger sliding off, the system
        // taking a half's touch) still ends what its press began.
        input().touchBegan(2, at);
        // Drops the command of the press, which was checked above, so that only the ending is
        // compared below.
        taken();
        if (c.source == Source::RightButton || c.source == Source::LeftButton)
            input().touchEnded(2, {hud->getWindowSize().width / 2, 630});
        else
            input().touchCancelled(2, at);
        EXPECT_EQ(taken(), one(c.command, kEnded));
    }
}

// Passes both touches to the handlers in one batch. The split is at half the width: at 960, x 479
// slides and 480 jumps. The release lists them the other way round, and the commands must follow
// that order.
TEST_F(HudSteering, TouchesLandingTogetherSendOneCommandEachInTheirOrder) {
    startRun();
    const float w = hud->getWindowSize().width;
    engine::Touch left(1, {w / 2 - 1, 300}), middle(2, {w / 2, 300});
    hud->onTouchesBegan({&left, &middle}, nullptr);
    hud->onTouchesEnded({&middle, &left}, nullptr);
    const std::vector<std::pair<int, int>> expected = {
        {kSlide, kBegan}, {kJump, kBegan}, {kJump, kEnded}, {kSlide, kEnded}};
    EXPECT_EQ(layer->commands, expected);
}

TEST_F(HudSteering, RunButtonsGrowWhileHeldAndPauseIsInertWhilePaused) {
    startRun();
    struct Case {
        engine::ui::Button* button;
        int command;
    };
    const Case cases[] = {
        {hud->getRightButton(), kJump}, {hud->getLeftButton(), kSlide}, {hud->getPauseButton(), kPause}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->getName());
        const engine::Vec2 at = centreOf(c.button);
        input().touchBegan(1, at);
        EXPECT_FLOAT_EQ(c.button->getScale(), 1.2f);
        input().touchMoved(1, at + engine::Vec2(2, 0));
        // The growth lasts only until the finger moves: a shift of 2 points already brings the
        // scale back to 1, though the button is still held and its release still sends the
        // command.
        EXPECT_FLOAT_EQ(c.button->getScale(), 1.0f);
        input().touchEnded(1, at);
        EXPECT_FLOAT_EQ(c.button->getScale(), 1.0f);
        EXPECT_EQ(taken(), (std::vector<std::pair<int, int>>{{c.command, kBegan}, {c.command, kEnded}}));
    }

    // With the run paused, pressing pause again must neither grow the button nor send anything,
    // either on the press or on the release.
    layer->setRunPaused(true);
    const engine::Vec2 pause = centreOf(hud->getPauseButton());
    input().touchBegan(1, pause);
    EXPECT_FLOAT_EQ(hud->getPauseButton()->getScale(), 1.0f) << "not even the scale changes";
    input().touchEnded(1, pause);
    EXPECT_TRUE(taken().empty());
}

// Pausing blocks presses but not releases. Touch 1 begins before the pause and ends after it, so
// its ended command must arrive or the move would stay held. Touch 2 begins while paused: its
// press is dropped, yet its release is still sent, which gives the third entry.
TEST_F(HudSteering, APausedRunTakesNoPressButEndsAHeldMove) {
    startRun();
    const engine::Vec2 right = centreOf(hud->getRightButton());
    input().touchBegan(1, right);
    layer->setRunPaused(true);
    input().touchEnded(1, right);
    input().touchBegan(2, right);
    input().touchEnded(2, right);
    const std::vector<std::pair<int, int>> expected = {{kJump, kBegan}, {kJump, kEnded}, {kJump, kEnded}};
    EXPECT_EQ(layer->commands, expected);
}

// Looks at the runner itself and not at the recorded commands: a slide whose finger leaves the
// button must not stay held.
TEST_F(HudSteering, ASlideHeldOnTheButtonEndsWhenTheFingerSlidesOff) {
    startRun();
    layer->carryOut = true;
    RunnerProbe* runner = addRunner();
    const engine::Vec2 left = centreOf(hud->getLeftButton());
    input().touchBegan(1, left);
    EXPECT_TRUE(runner->slideHeld);
    // Moves 400 right and 300 up, and the touch then ends at that same place, away from the
    // button.
    input().touchMoved(1, {left.x + 400, left.y + 300});
    input().touchEnded(1, {left.x + 400, left.y + 300});
    EXPECT_FALSE(runner->slideHeld);
}

// The recorded list stays empty, so a dead runner's jump and slide are stopped before they reach
// the layer as commands, for the press and the release alike.
TEST_F(HudSteering, ADeadRunnerTakesNoJumpOrSlide) {
    startRun();
    RunnerProbe* runner = addRunner();
    runner->setRoleState(Role::PState::Dead, -1);
    for (const engine::Vec2& at : {centreOf(hud->getRightButton()), centreOf(hud->getLeftButton())}) {
        input().touchBegan(1, at);
        input().touchEnded(1, at);
    }
    EXPECT_TRUE(layer->commands.empty());
}

TEST_F(HudSteering, HiddenRunButtonsLeaveTheHalvesSteeringAndThePauseButtonShown) {
    startRun(/*reverse=*/false, /*hideButtons=*/true);
    EXPECT_FALSE(hud->getRightButton()->isVisible());
    EXPECT_FALSE(hud->getLeftButton()->isVisible());
    EXPECT_TRUE(hud->getPauseButton()->isVisible());
    // Where the invisible buttons are, the halves take the touch.
    input().touchBegan(1, centreOf(hud->getLeftButton()));
    // A second finger, while the first is still down, shows that both halves work at the same
    // time.
    input().touchBegan(2, centreOf(hud->getRightButton()));
    const std::vector<std::pair<int, int>> expected = {{kSlide, kBegan}, {kJump, kBegan}};
    EXPECT_EQ(layer->commands, expected);
}

// Without reversing, only the end of the path is compared, as the layout may put a folder in front
// of the file name. Reversed pictures are set for the normal, pressed and disabled states, so all
// three are checked.
TEST_F(HudSteering, ReversedButtonsShowEachOthersPictures) {
    struct Case {
        bool reverse;
        const char* right;
        const char* left;
    };
    const Case cases[] = {{false, "gameScene_right.png", "gameScene_left.png"},
                          {true, "UI/UI/gameScene_left.png", "UI/UI/gameScene_right.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reverse);
        startRun(c.reverse);
        EXPECT_EQ(hud->isReversed(), c.reverse);
        for (auto [button, picture] : {std::pair{hud->getRightButton(), c.right}, {hud->getLeftButton(), c.left}}) {
            const std::string& normal = button->getNormalPicture();
            // Guards the subtraction below: with unsigned sizes, a path shorter than the expected
            // name would wrap round to a huge start position.
            ASSERT_GE(normal.size(), std::string(picture).size());
            EXPECT_EQ(normal.substr(normal.size() - std::string(picture).size()), picture);
            if (c.reverse) {
                EXPECT_EQ(button->getPressedPicture(), picture);
                EXPECT_EQ(button->getDisabledPicture(), picture);
            }
        }
    }
}

// Dimming hides both run buttons and the bonus bar and closes the gate. Lighting then brings them
// back one at a time: 1 is the right button, 2 the left button and 3 the bonus bar.
TEST_F(HudSteering, TutorialLightingAndDimmingOfTheRunButtons) {
    startRun();
    hud->dimAllUI();
    EXPECT_EQ(hud->getInputGate(), HudInput::None);
    EXPECT_FALSE(hud->getRightButton()->isVisible());
    EXPECT_FALSE(hud->getLeftButton()->isVisible());
    EXPECT_FALSE(hud->getBonusBarPanel()->isVisible());
    EXPECT_FALSE(hud->getRightButton()->isTouchEnabled());

    struct Case {
        int item;
        engine::Node* shown;
    };
    const Case cases[] = {{1, hud->getRightButton()}, {2, hud->getLeftButton()}, {3, hud->getBonusBarPanel()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        hud->lightUIByIndex(c.item);
        EXPECT_TRUE(c.shown->isVisible());
    }
    // Lighting must restore touch as well as visibility, as dimming switched it off for the right
    // button. The gate is separate and stays closed, so a lit button alone does not let commands
    // through.
    EXPECT_TRUE(hud->getRightButton()->isTouchEnabled());
    EXPECT_TRUE(hud->getLeftButton()->isTouchEnabled());
    EXPECT_EQ(hud->getInputGate(), HudInput::None) << "only the hints open the gate";
}

}  // namespace
