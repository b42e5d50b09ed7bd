#include "host/DesktopHostBridge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/scene/Director.h"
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

TEST_F(DesktopHostBridgeTest, UnwritableLogDropsTheEventWithoutHarm) {
    DesktopHostBridge bridge(nullptr, (dir_ / "missing_dir" / "analytics.log").string());
    bridge.sendAnalyticsEvent("role1_use");
    EXPECT_FALSE(fs::exists(dir_ / "missing_dir"));
}

TEST_F(DesktopHostBridgeTest, HeadlessExitConfirmationLeavesTheGameRunning) {
    DesktopHostBridge bridge(nullptr, (dir_ / "analytics.log").string());
    bridge.showExitConfirmation();
    EXPECT_FALSE(engine::Director::getInstance()->isEndRequested());
}

}  // namespace
