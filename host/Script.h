#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

enum class ScriptAction { Tap, Down, Move, Up, Key, Shot, Background, Foreground, Quit, Wait, TapText };

/// One timed line of a script: `at <tick> <action> [arguments]`.
struct ScriptCommand {
    unsigned tick = 0;
    ScriptAction action = ScriptAction::Quit;
    engine::Vec2 point;          ///< design points, for the touch actions
    bool inDesignFrame = false;  ///< `point` is in the design frame, not the visible area
    std::string argument;        ///< key name, screenshot file, or the text a wait or taptext looks for
    unsigned limit = 0;          ///< wait: the most ticks it holds the script
    int line = 0;                ///< where it stands in the file, from 1
};

struct ScriptError {
    int line = 0;
    std::string message;
};

/// Timed input read from text; the format is described in host/README.md.
/// Bad lines are reported (and logged) with their number and skipped.
class Script {
public:
    /// `sourceName` names the text in log lines.
    static Script parse(const std::string& text, const std::string& sourceName);
    /// Reads and parses a file; a missing file is logged and gives an empty script.
    static Script load(const std::string& path);

    /// Ordered by tick; lines of the same tick keep their order in the file.
    const std::vector<ScriptCommand>& getCommands() const { return commands_; }
    const std::vector<ScriptError>& getErrors() const { return errors_; }

private:
    std::vector<ScriptCommand> commands_;
    std::vector<ScriptError> errors_;
};
