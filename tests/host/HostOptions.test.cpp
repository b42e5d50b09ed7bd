/*
 * Checks how the command line of the desktop host becomes a HostOptions value. parseHostOptions
 * takes the arguments as a list, fills the options and returns true, or returns false with a
 * message in error. Tables of cases cover the borders of sizes and frame counts, and the tests
 * look for the name of the offending option in the message.
 */
#include "host/HostOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(HostOptions, DefaultsWithoutArguments) {
    HostOptions options;
    std::string error;
    // The list holds options only. A program name in front would be turned away as an unknown
    // option, so a caller has to drop it first.
    ASSERT_TRUE(parseHostOptions({}, options, error));
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.frames, 0u);
    EXPECT_EQ(options.width, 960);
    EXPECT_EQ(options.height, 640);
    EXPECT_TRUE(options.screenshot.empty());
}

TEST(HostOptions, ReadsEveryOption) {
    HostOptions options;
    std::string error;
    ASSERT_TRUE(parseHostOptions({"--headless", "--frames", "600", "--screenshot", "shot.png", "--size", "1920x1080",
                                  "--data-dir", "/tmp/d", "--resources", "/r", "--script", "play.txt"},
                                 options, error))
        << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 600u);
    EXPECT_EQ(options.screenshot, "shot.png");
    EXPECT_EQ(options.width, 1920);
    EXPECT_EQ(options.height, 1080);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.resources, "/r");
    EXPECT_EQ(options.script, "play.txt");
}

TEST(HostOptions, SizesAndFrameCounts) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        int width, height;
        unsigned frames;
    };
    // A size is two positive whole numbers with a single x or X between them and nothing else:
    // 960x640x2 fails for its tail and 96a0x640 for the letter inside. 1x1 is accepted, while
    // 99999 is beyond the largest side. In the rows marked false the numbers are placeholders that
    // are not compared.
    const Case cases[] = {
        {{"--size", "1920x1080"}, true, 1920, 1080, 0},
        {{"--size", "1024X768"}, true, 1024, 768, 0},
        {{"--size", "1x1"}, true, 1, 1, 0},
        {{"--frames", "1"}, true, 960, 640, 1},
        {{"--size", "1920"}, false, 0, 0, 0},
        {{"--size", "1920x"}, false, 0, 0, 0},
        {{"--size", "x1080"}, false, 0, 0, 0},
        {{"--size", "0x640"}, false, 0, 0, 0},
        {{"--size", "-960x640"}, false, 0, 0, 0},
        {{"--size", "960x640x2"}, false, 0, 0, 0},
        {{"--size", "96a0x640"}, false, 0, 0, 0},
        {{"--size", "99999x640"}, false, 0, 0, 0},
        {{"--size", ""}, false, 0, 0, 0},
        {{"--frames", "0"}, false, 0, 0, 0},
        {{"--frames", "-3"}, false, 0, 0, 0},
        {{"--frames", "ten"}, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        // New options for each case, so that a value not named in the arguments shows its default:
        // --frames 1 still expects 960 by 640.
        HostOptions options;
        std::string error;
        bool ok = parseHostOptions(c.args, options, error);
        EXPECT_EQ(ok, c.ok);
        if (!c.ok) {
            EXPECT_NE(error.find(c.args.front()), std::string::npos) << "message names the option: " << error;
            continue;
        }
        EXPECT_EQ(options.width, c.width);
        EXPECT_EQ(options.height, c.height);
        EXPECT_EQ(options.frames, c.frames);
    }
}

TEST(HostOptions, UnknownOptionsAndMissingValuesAreRejected) {
    struct Case {
        std::vector<std::string> args;
        const char* messagePart;
    };
    // --headless takes no value, so the word after it is read as an option of its own and
    // rejected. An empty string after --data-dir counts as a missing value, the same as no
    // argument at all.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option --fullscreen"}, {{"--headless", "extra"}, "unknown option extra"},
        {{"--frames"}, "--frames needs a value"},          {{"--script"}, "--script needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messagePart);
        HostOptions options;
        std::string error;
        EXPECT_FALSE(parseHostOptions(c.args, options, error));
        EXPECT_NE(error.find(c.messagePart), std::string::npos) << error;
    }
}

}  // namespace
