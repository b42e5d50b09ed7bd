#include "host/Script.h"

#include <gtest/gtest.h>

#include "host/ScriptRunner.h"
#include "tests/host/RecordingControls.h"

namespace {

TEST(Script, ReadsEveryCommand) {
    struct Case {
        const char* line;
        unsigned tick;
        ScriptAction action;
        engine::Vec2 point;
        const char* argument;
    };
    const Case cases[] = {
        {"at 0 tap 10 20", 0, ScriptAction::Tap, {10, 20}, ""},
        {"at 5 down 1.5 -2", 5, ScriptAction::Down, {1.5f, -2}, ""},
        {"  at 6   move 480 320  ", 6, ScriptAction::Move, {480, 320}, ""},
        {"at 7 up 0 0 # lift", 7, ScriptAction::Up, {0, 0}, ""},
        {"at 8 key back", 8, ScriptAction::Key, {}, "back"},
        {"at 9 key Space", 9, ScriptAction::Key, {}, "Space"},
        {"at 10 shot out/after jump.png", 10, ScriptAction::Shot, {}, "out/after jump.png"},
        {"at 11 background", 11, ScriptAction::Background, {}, ""},
        {"at 12 foreground", 12, ScriptAction::Foreground, {}, ""},
        {"at 13 quit\r", 13, ScriptAction::Quit, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Script script = Script::parse(c.line, "case");
        EXPECT_TRUE(script.getErrors().empty());
        ASSERT_EQ(script.getCommands().size(), 1u);
        const ScriptCommand& command = script.getCommands()[0];
        EXPECT_EQ(command.tick, c.tick);
        EXPECT_EQ(command.action, c.action);
        EXPECT_EQ(command.point, c.point);
        EXPECT_EQ(command.argument, c.argument);
        EXPECT_EQ(command.line, 1);
    }
}

TEST(Script, BadLinesAreReportedWithTheirNumberAndSkipped) {
    struct Case {
        const char* line;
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
        {"at 3 key", "key name"},
        {"at 3 key NoSuchKey", "unknown key"},
        {"at 3 shot", "file name"},
        {"at 3 quit now", "no arguments"},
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
    runner.runDue(3, controls);
    EXPECT_EQ(controls.lines,
              (std::vector<std::string>{"down 3 4", "key Escape", "down 1 2", "up 1 2", "shot a.png"}));
    EXPECT_FALSE(runner.isFinished());
    runner.runDue(3, controls);
    EXPECT_EQ(controls.lines.size(), 5u) << "a command runs once";
    runner.runDue(9, controls);
    EXPECT_EQ(controls.lines.back(), "quit");
    EXPECT_TRUE(runner.isFinished());
}

TEST(Script, MissingFileGivesAnEmptyScript) {
    Script script = Script::load("/nonexistent/dir/play.txt");
    EXPECT_TRUE(script.getCommands().empty());
    EXPECT_TRUE(ScriptRunner(std::move(script)).isFinished());
}

}  // namespace
