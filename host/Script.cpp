/*
 * Reads a script's text into commands sorted by tick. load takes in a whole file and hands it to
 * parse, which cuts off comments, skips blank lines and gives each remaining line to parseLine.
 * parseLine fills in the command and answers with an empty string, or with a message if the line
 * is bad. A message costs only its own line: it is logged and kept in errors_, and the other lines
 * still become commands.
 */
#include "host/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/input/KeyCode.h"

namespace {

struct ActionName {
    const char* word;
    ScriptAction action;
};
// A new action needs its word here and a case in ScriptRunner::run. If it takes arguments it also
// needs a branch in parseLine, whose last branch refuses them.
constexpr ActionName kActions[] = {
    {"tap", ScriptAction::Tap},
    {"down", ScriptAction::Down},
    {"move", ScriptAction::Move},
    {"up", ScriptAction::Up},
    {"key", ScriptAction::Key},
    {"shot", ScriptAction::Shot},
    {"background", ScriptAction::Background},
    {"foreground", ScriptAction::Foreground},
    {"quit", ScriptAction::Quit},
    {"wait", ScriptAction::Wait},
    {"taptext", ScriptAction::TapText},
};

// Before a touch's numbers: they are a point of the design frame.
constexpr const char* kDesignFrameWord = "frame";

bool isTouch(ScriptAction a) {
    return a == ScriptAction::Tap || a == ScriptAction::Down || a == ScriptAction::Move || a == ScriptAction::Up;
}

// from_chars also reads "inf" and "nan", which isfinite refuses.
bool readNumber(const std::string& word, float& value) {
    const char* end = word.data() + word.size();
    auto result = std::from_chars(word.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

// For an unsigned target from_chars takes no minus sign, so "-1" is refused instead of wrapping
// round.
bool readTick(const std::string& word, unsigned& tick) {
    const char* end = word.data() + word.size();
    auto result = std::from_chars(word.data(), end, tick);
    return result.ec == std::errc() && result.ptr == end;
}

// The \r goes too, so lines that end in CRLF read the same as others.
std::string trim(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Empty message: the line is a command, written to `command`.
std::string parseLine(const std::string& line, ScriptCommand& command) {
    // Words that are lacking stay empty and fail a check below: "at 10" is reported as unknown
    // command ''.
    std::istringstream words(line);
    std::string at, tick, actionWord;
    words >> at >> tick >> actionWord;
    if (at != "at") return "expected 'at <frame> <command>'";
    if (!readTick(tick, command.tick)) return "bad frame number '" + tick + "'";
    auto found = std::find_if(std::begin(kActions), std::end(kActions),
                              [&](const ActionName& a) { return actionWord == a.word; });
    if (found == std::end(kActions)) return "unknown command '" + actionWord + "'";
    command.action = found->action;

    std::string rest;
    std::getline(words, rest);
    rest = trim(rest);
    if (isTouch(command.action)) {
        std::istringstream xy(rest);
        std::string x, y, extra;
        xy >> x;
        // In "tap frame 100 200" the first word is the marker, so x is read again; in "tap 100
        // 200" it already holds the number. Anything after y lands in extra and fails the line.
        command.inDesignFrame = x == kDesignFrameWord;
        if (command.inDesignFrame) xy >> x;
        xy >> y >> extra;
        if (!readNumber(x, command.point.x) || !readNumber(y, command.point.y) || !extra.empty())
            return actionWord + " needs two numbers: [frame] <x> <y>";
    } else if (command.action == ScriptAction::Key) {
        if (rest.empty()) return "key needs a key name";
        if (rest != "back" && engine::keyCodeFromName(rest) == engine::KeyCode::Unknown)
            return "unknown key '" + rest + "'";
        command.argument = rest;
    } else if (command.action == ScriptAction::Shot) {
        if (rest.empty()) return "shot needs a file name";
        command.argument = rest;
    } else if (command.action == ScriptAction::Wait) {
        // "120 Game Over" gives the limit 120 and the text "Game Over": only the first gap splits,
        // so the text keeps its inner spaces.
        const size_t limitEnd = rest.find_first_of(" \t");
        const std::string limit = rest.substr(0, limitEnd);
        const std::string text = limitEnd == std::string::npos ? "" : trim(rest.substr(limitEnd));
        if (!readTick(limit, command.limit) || command.limit == 0 || text.empty())
            return "wait needs a tick limit above 0 and a text: <ticks> <text>";
        command.argument = text;
    } else if (command.action == ScriptAction::TapText) {
        if (rest.empty()) return "taptext needs a text";
        command.argument = rest;
    } else if (!rest.empty()) {
        return actionWord + " takes no arguments";
    }
    return "";
}

}  // namespace

Script Script::parse(const std::string& text, const std::string& sourceName) {
    Script script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // The cut at '#' comes first, so no argument can contain that character. Skipped lines
        // still count, which keeps number equal to the line in the file.
        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        ScriptCommand command;
        command.line = number;
        std::string error = parseLine(line, command);
        if (error.empty()) {
            script.commands_.push_back(command);
        } else {
            engine::log("%s:%d: %s; line skipped", sourceName.c_str(), number, error.c_str());
            script.errors_.push_back({number, error});
        }
    }
    // The sort has to be stable: a down and an up at the same tick must stay in file order.
    std::stable_sort(script.commands_.begin(), script.commands_.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.tick < b.tick; });
    return script;
}

Script Script::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log("script %s cannot be read", path.c_str());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}
