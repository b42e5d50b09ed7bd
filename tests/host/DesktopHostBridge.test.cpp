/*
 * Checks the analytics log that the desktop bridge writes, and that its exit confirmation does not
 * end a headless game. An event goes in as a name and is read back from the file as a stamped
 * line, which stampedEvent cuts down to the name again, so the tests do not depend on the clock.
 * Failed writes are watched through captured stderr, where the number of messages matters as much
 * as their text.
 */
#include "host/DesktopHostBridge.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/scene/Director.h"
#include "tests/support/Occurrences.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> readLines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The event of an analytics line stamped with its local time ("2020-01-01T00:00:00+0000 name"),
/// or "" when the line has another shape.
std::string stampedEvent(const std::string& line) {
    // A pattern, not a sample: 0 stands for any digit, + for either sign, and the other characters
    // for themselves. It is 25 characters long, so the name starts at index 25.
    static const std::string shape = "0000-00-00T00:00:00+0000 ";
    // Keeps line[i] below in range, and with <= also turns away a stamp that has no name after it.
    if (line.size() <= shape.size()) return "";
    for (size_t i = 0; i < shape.size(); ++i) {
        const char c = line[i];
        const bool fits = shape[i] == '0'   ? std::isdigit(static_cast<unsigned char>(c)) != 0
                          : shape[i] == '+' ? c == '+' || c == '-'
                                            : c == shape[i];
        if (!fits) return "";
    }
    const std::string name = line.substr(shape.size());
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return "";
    return name;
}

class DesktopHostBridgeTest : public testing::Test {
protected:
    TempFolder folder_;
    // Built from folder_.path(), so folder_ must stay declared before it: members are initialised
    // in the order of their declaration.
    const fs::path dir_{folder_.path()};
};

TEST_F(DesktopHostBridgeTest, AnalyticsEventsAreAppendedOneLineEach) {
    fs::path log = dir_ / "analytics.log";
    // The temporary stream closes at the end of this statement, so the old line is in the file
    // before the bridge appends to it.
    std::ofstream(log) << "2020-01-01T00:00:00+0000 earlier_run\n";
    DesktopHostBridge bridge(nullptr, log.string());
    bridge.sendAnalyticsEvent("role1_use");
    bridge.sendAnalyticsEvent("guide_step1");

    auto lines = readLines(log);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "2020-01-01T00:00:00+0000 earlier_run");
    EXPECT_EQ(stampedEvent(lines[1]), "role1_use") << lines[1];
    EXPECT_EQ(stampedEvent(lines[2]), "guide_step1") << lines[2];
}

// A line that cannot be written (no folder, a full disk) is said once, not once per
// event and not never; the next failure after a line got through is said again.
TEST_F(DesktopHostBridgeTest, UnwritableLinesAreLoggedOncePerSeries) {
    struct Case {
        const char* name;
        fs::path file;
        const char* reason;
    };
    const Case cases[] = {
        {"missing folder", dir_ / "missing_dir" / "analytics.log", "No such file or directory"},
        {"full disk", "/dev/full", "No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bridge starts a new series: the full disk must be reported although the missing
        // folder was reported just before.
        DesktopHostBridge bridge(nullptr, c.file.string());
        testing::internal::CaptureStderr();
        bridge.sendAnalyticsEvent("role1_use");
        bridge.sendAnalyticsEvent("guide_step1");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(occurrences(said, "host: cannot write analytics events to " + c.file.string()), 1u) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    }
    EXPECT_FALSE(fs::exists(dir_ / "missing_dir"));

    // Failure, success, failure: role1_use finds no folder and is reported, guide_step1 gets
    // through once the folder exists, and guide_step2 fails again after its removal, which makes
    // two messages. This needs the path to be opened again for a later event, since on Linux a
    // stream kept open would go on writing to the deleted file without an error.
    DesktopHostBridge bridge(nullptr, (dir_ / "missing_dir" / "analytics.log").string());
    testing::internal::CaptureStderr();
    bridge.sendAnalyticsEvent("role1_use");
    fs::create_directories(dir_ / "missing_dir");
    bridge.sendAnalyticsEvent("guide_step1");
    fs::remove_all(dir_ / "missing_dir");
    bridge.sendAnalyticsEvent("guide_step2");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(occurrences(said, "host: cannot write analytics events"), 2u) << said;
}

TEST_F(DesktopHostBridgeTest, HeadlessExitConfirmationLeavesTheGameRunning) {
    DesktopHostBridge bridge(nullptr, (dir_ / "analytics.log").string());
    bridge.showExitConfirmation();
    EXPECT_FALSE(engine::Director::getInstance()->isEndRequested());
}

}  // namespace
