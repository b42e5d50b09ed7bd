/*
 * Checks script text and its timed run without a window. The parsing tests feed lines to
 * Script::parse and read back commands and errors. The running tests hand the parsed script to a
 * ScriptRunner and call runDue with rising tick numbers. RecordingControls stands at the far end:
 * it notes each touch, key, shot or quit as a line of text, and holds the shown texts and frame
 * origin that the runner asks for.
 */
#include "host/Script.h"

#include <gtest/gtest.h>

#include "host/ScriptRunner.h"
#include "tests/host/RecordingControls.h"

namespace {

TEST(Script, ReadsEveryCommand) {
    // The empty points and arguments in the table are expectations too: a command that takes no
    // point or text must leave those fields at their defaults.
    struct Case {
        const char* line;
        unsigned tick;
        ScriptAction action;
        engine::Vec2 point;
        const char* argument;
        bool inDesignFrame = false;
    };
    // Besides one line per command, the rows cover loose spacing, a trailing # remark, a carriage
    // return at the line's end, and spaces inside an argument, which stay while those at its end
    // go. For a wait, the argument is the text without its limit.
    const Case cases[] = {
        {"at 0 tap 10 20", 0, ScriptAction::Tap, {10, 20}, ""},
        {"at 1 tap frame 625 270", 1, ScriptAction::Tap, {625, 270}, "", true},
        {"at 2 down frame -1.5 0", 2, ScriptAction::Down, {-1.5f, 0}, "", true},
        {"at 3 move  frame  10 20 # dragging", 3, ScriptAction::Move, {10, 20}, "", true},
        {"at 4 up frame 0 640", 4, ScriptAction::Up, {0, 640}, "", true},
        {"at 5 down 1.5 -2", 5, ScriptAction::Down, {1.5f, -2}, ""},
        {"  at 6   move 480 320  ", 6, ScriptAction::Move, {480, 320}, ""},
        {"at 7 up 0 0 # lift", 7, ScriptAction::Up, {0, 0}, ""},
        {"at 8 key back", 8, ScriptAction::Key, {}, "back"},
        {"at 9 key Space", 9, ScriptAction::Key, {}, "Space"},
        {"at 10 shot out/after jump.png", 10, ScriptAction::Shot, {}, "out/after jump.png"},
        {"at 11 background", 11, ScriptAction::Background, {}, ""},
        {"at 12 foreground", 12, ScriptAction::Foreground, {}, ""},
        {"at 13 quit\r", 13, ScriptAction::Quit, {}, ""},
        {"at 14 wait 600 开始游戏", 14, ScriptAction::Wait, {}, "开始游戏"},
        {"at 15 wait 1 two words ", 15, ScriptAction::Wait, {}, "two words"},
        {"at 16 taptext 返回", 16, ScriptAction::TapText, {}, "返回"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Script script = Script::parse(c.line, "case");
        EXPECT_TRUE(script.getErrors().empty());
        // An assert, because the next line indexes the first command and must not run on an empty
        // list.
        ASSERT_EQ(script.getCommands().size(), 1u);
        const ScriptCommand& command = script.getCommands()[0];
        EXPECT_EQ(command.tick, c.tick);
        EXPECT_EQ(command.action, c.action);
        EXPECT_EQ(command.point, c.point);
        EXPECT_EQ(command.argument, c.argument);
        EXPECT_EQ(command.inDesignFrame, c.inDesignFrame);
        EXPECT_EQ(command.line, 1);
    }
}

// Each bad line is set among good ones, so a case fails if the error spreads to its neighbours or
// stops the parse.
TEST(Script, BadLinesAreReportedWithTheirNumberAndSkipped) {
    struct Case {
        const char* line;
        // Only a piece of the message is compared, which leaves the rest of its wording free.
        const char* messagePart;
    };
    const Case cases[] = {
        {"tap 1 2", "expected 'at"},
        {"at x tap 1 2", "bad frame number"},
        {"at -1 quit", "bad frame number"},
        {"at 3 jump", "unknown command 'jump'"},
        {"at 3", "unknown command"},
        {"at 3 tap 1", "two numbers"},
        {"at 3 tap 1 2 3", "two numbers"},
        {"at 3 move one 2", "two numbers"},
        {"at 3 tap frame 1", "two numbers"},
        {"at 3 tap frame", "two numbers"},
        {"at 3 tap frame 1 2 3", "two numbers"},
        {"at 3 tap 1 frame 2", "two numbers"},
        {"at 3 tap window 1 2", "two numbers"},
        {"at 3 key", "key name"},
        {"at 3 key NoSuchKey", "unknown key"},
        {"at 3 shot", "file name"},
        {"at 3 quit now", "no arguments"},
        {"at 3 wait", "tick limit"},
        {"at 3 wait 100", "tick limit"},
        {"at 3 wait 0 title", "tick limit"},
        {"at 3 wait soon title", "tick limit"},
        {"at 3 taptext", "taptext needs a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string text = std::string("# first line is a comment\nat 1 tap 5 5\n\n") + c.line + "\nat 2 quit\n";
        Script script = Script::parse(text, "case");
        ASSERT_EQ(script.getErrors().size(), 1u);
        EXPECT_EQ(script.getErrors()[0].line, 4);
        EXPECT_NE(script.getErrors()[0].message.find(c.messagePart), std::string::npos)
            << script.getErrors()[0].message;
        ASSERT_EQ(script.getCommands().size(), 2u) << "the good lines around it stay";
    }
}

// The file lists tick 4 first and three commands for tick 2, so the runner has to sort by tick
// without reordering equal ticks.
TEST(Script, CommandsRunInTickOrderAndKeepFileOrderWithinATick) {
    Script script = Script::parse(
        "at 4 quit\n"
        "at 2 key back\n"
        "at 2 tap 1 2\n"
        "at 0 down 3 4\n"
        "at 2 shot a.png\n",
        "case");
    ScriptRunner runner(std::move(script));
    RecordingControls controls;
    runner.runDue(0, controls);
    EXPECT_EQ(controls.lines, (std::vector<std::string>{"down 3 4"}));
    runner.runDue(1, controls);
    EXPECT_EQ(controls.lines.size(), 1u);
    // Tick 2 is never passed in. Its commands still run here, because due means at or before the
    // given tick. A tap is recorded as a down and an up, and the key named back arrives as Escape.
    runner.runDue(3, controls);
    EXPECT_EQ(controls.lines, (std::vector<std::string>{"down 3 4", "key Escape", "down 1 2", "up 1 2", "shot a.png"}));
    EXPECT_FALSE(runner.isFinished());
    runner.runDue(3, controls);
    EXPECT_EQ(controls.lines.size(), 5u) << "a command runs once";
    runner.runDue(9, controls);
    EXPECT_EQ(controls.lines.back(), "quit");
    EXPECT_TRUE(runner.isFinished());
}

TEST(Script, ReadsTheLimitOfAWait) {
    Script script = Script::parse("at 2 wait 600 开始游戏", "case");
    ASSERT_EQ(script.getCommands().size(), 1u);
    EXPECT_EQ(script.getCommands()[0].limit, 600u);
}

// A wait holds the script's clock: what comes after it keeps its distance in ticks
// from the tick at which the text showed.
TEST(Script, WaitHoldsTheScriptUntilItsTextShows) {
    // The wait and the shot share tick 1, so the shot may go in the same call that ends the wait.
    // The tap, at tick 3, must stay two ticks behind it.
    ScriptRunner runner(
        Script::parse("at 1 wait 50 ready\n"
                      "at 1 shot at-once.png\n"
                      "at 3 tap 1 2\n",
                      "case"));
    RecordingControls controls;
    // Ten ticks stay well below the limit of 50, so the wait is still pending here and has not
    // failed.
    for (unsigned tick = 0; tick < 10; ++tick) runner.runDue(tick, controls);
    EXPECT_TRUE(controls.lines.empty()) << "nothing passes a wait whose text does not show";
    EXPECT_FALSE(runner.isFinished());

    controls.shownText["ready"] = {5, 6};
    runner.runDue(10, controls);
    EXPECT_EQ(controls.lines, (std::vector<std::string>{"shot at-once.png"}));
    runner.runDue(11, controls);
    EXPECT_EQ(controls.lines.size(), 1u) << "the tap is two script ticks after the wait";
    // The text showed at tick 10, and the tap was written 3 - 1 = 2 ticks after the wait, so it is
    // due at 10 + 2 = 12.
    runner.runDue(12, controls);
    EXPECT_EQ(controls.lines, (std::vector<std::string>{"shot at-once.png", "down 1 2", "up 1 2"}));
    EXPECT_TRUE(runner.isFinished());
    EXPECT_FALSE(runner.hasFailed());
}

// The wait starts at tick 2 with a limit of 5, so tick 2 + 5 = 7 is the last on which the text
// still counts; at tick 8 it comes too late.
TEST(Script, WaitThatReachesItsLimitEndsTheScript) {
    struct Case {
        const char* name;
        unsigned showsAt;  // loop tick from which the text shows; 0: never
        bool fails;
    };
    const Case cases[] = {
        {"shows on the last tick", 7, false}, {"shows one tick late", 8, true}, {"never shows", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptRunner runner(Script::parse("at 2 wait 5 title\nat 2 tap 1 1\n", "case"));
        RecordingControls controls;
        for (unsigned tick = 0; tick < 20; ++tick) {
            // The text is set before runDue, so the runner can see it on that very tick. The point
            // does not matter to a wait.
            if (c.showsAt && tick == c.showsAt) controls.shownText["title"] = {};
            runner.runDue(tick, controls);
        }
        EXPECT_EQ(runner.hasFailed(), c.fails);
        if (c.fails) {
            // One quit is expected although the loop goes on to tick 19: a failed wait ends the
            // script once and drops the tap behind it.
            EXPECT_EQ(controls.lines, (std::vector<std::string>{"quit"}))
                << "the rest is for a screen that did not come";
        } else {
            EXPECT_EQ(controls.lines, (std::vector<std::string>{"down 1 1", "up 1 1"}));
        }
    }
}

// Unlike a wait, taptext does not hold the script: the missing text gives no touch, and the key
// after it still runs.
TEST(Script, TapTextTapsTheCentreOfTheShownText) {
    ScriptRunner runner(Script::parse("at 0 taptext 开始游戏\nat 1 taptext missing\nat 2 key back\n", "case"));
    RecordingControls controls;
    controls.shownText["开始游戏"] = {480, 192.5f};
    for (unsigned tick = 0; tick < 3; ++tick) runner.runDue(tick, controls);
    EXPECT_EQ(controls.lines, (std::vector<std::string>{"down 480 192.5", "up 480 192.5", "key Escape"}))
        << "a text that does not show is skipped";
}

// The same script lands on the same place of a centred screen whatever the window.
TEST(Script, DesignFramePointsFollowTheFramesPlaceInTheVisibleArea) {
    struct Case {
        const char* window;
        // Added to each point marked as a frame point, while plain points ignore it.
        engine::Vec2 frameOrigin;
        std::vector<std::string> touches;
    };
    // The origins are half of what the visible area has beyond 960 x 640. A 1920 x 1080 window
    // with the height kept at 640 shows 1137.8 points across, and (1137.8 - 960) / 2 = 88.9. A
    // 1024 x 768 window with the width kept at 960 shows 720 points upward, and (720 - 640) / 2 =
    // 40.
    const Case cases[] = {
        {"960 x 640",
         {0, 0},
         {"down 625 270", "up 625 270", "down 10 20", "move 11 21", "up 12 22", "down 5 5", "up 5 5"}},
        {"1920 x 1080",
         {88.9f, 0},
         {"down 713.9 270", "up 713.9 270", "down 98.9 20", "move 99.9 21", "up 100.9 22", "down 5 5", "up 5 5"}},
        {"1024 x 768",
         {0, 40},
         {"down 625 310", "up 625 310", "down 10 60", "move 11 61", "up 12 62", "down 5 5", "up 5 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ScriptRunner runner(
            Script::parse("at 0 tap frame 625 270\n"
                          "at 1 down frame 10 20\n"
                          "at 1 move frame 11 21\n"
                          "at 1 up frame 12 22\n"
                          "at 2 tap 5 5\n",
                          "case"));
        RecordingControls controls;
        // Set only after the script was parsed, so the shift has to be applied when a command
        // runs, not when it is read.
        controls.frameOrigin = c.frameOrigin;
        for (unsigned tick = 0; tick < 3; ++tick) runner.runDue(tick, controls);
        EXPECT_EQ(controls.lines, c.touches) << "a plain point stays where it is";
    }
}

TEST(Script, MissingFileGivesAnEmptyScript) {
    Script script = Script::load("/nonexistent/dir/play.txt");
    EXPECT_TRUE(script.getCommands().empty());
    // With no commands, the runner counts as finished before any call to runDue.
    EXPECT_TRUE(ScriptRunner(std::move(script)).isFinished());
}

}  // namespace
