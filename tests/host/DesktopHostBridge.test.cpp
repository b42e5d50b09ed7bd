#include "host/DesktopHostBridge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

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

class DesktopHostBridgeTest : public testing::Test {
protected:
    TempFolder folder_;
    const fs::path dir_{folder_.path()};
};

TEST_F(DesktopHostBridgeTest, AnalyticsEventsAreAppendedOneLineEach) {
    fs::path log = dir_ / "analytics.log";
    std::ofstream(log) << "2020-01-01T00:00:00+0000 earlier_run\n";
    DesktopHostBridge bridge(nullptr, log.string());
    bridge.sendAnalyticsEvent("role1_use");
    bridge.sendAnalyticsEvent("guide_step1");

    auto lines = readLines(log);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "2020-01-01T00:00:00+0000 earlier_run");
    const std::regex stamped(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d{4} (\w+))");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[1], match, stamped)) << lines[1];
    EXPECT_EQ(match[1], "role1_use");
    ASSERT_TRUE(std::regex_match(lines[2], match, stamped)) << lines[2];
    EXPECT_EQ(match[1], "guide_step1");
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
        DesktopHostBridge bridge(nullptr, c.file.string());
        testing::internal::CaptureStderr();
        bridge.sendAnalyticsEvent("role1_use");
        bridge.sendAnalyticsEvent("guide_step1");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(occurrences(said, "host: cannot write analytics events to " + c.file.string()), 1u) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    }
    EXPECT_FALSE(fs::exists(dir_ / "missing_dir"));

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
