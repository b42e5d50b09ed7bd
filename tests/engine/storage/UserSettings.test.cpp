/*
 * Checks that settings survive a restart, that unreadable files are moved aside, and that killed
 * or competing writers leave a whole file behind. The fixture points the process-wide settings at
 * a fresh folder, and most tests set values, call restart() so that the values must come from
 * disk, and then read them back or inspect the raw files. Two tests fork real child processes that
 * save into the same folder as the parent. The last test works without the fixture and derives the
 * default folder from environment variables, which it restores at the end.
 */
#include "engine/storage/UserSettings.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class UserSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { UserSettings::setDataDirectory(folder_.path()); }
    // Runs before folder_ is destroyed, so the shared settings let go of the folder before it is
    // removed.
    void TearDown() override { UserSettings::setDataDirectory(""); }

    static UserSettings* settings() { return UserSettings::getInstance(); }
    /// What a new process would see.
    static void restart() { UserSettings::reload(); }
    std::string mainFile() const { return folder_.file("settings.json"); }
    // Numbers start at 1 in a fresh folder, so the first rejected file becomes
    // settings.json.unreadable-1.
    std::string asideFile(int n) const { return mainFile() + ".unreadable-" + std::to_string(n); }
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }

    TempFolder folder_;
};

TEST_F(UserSettingsTest, FileLivesInTheDataFolder) {
    EXPECT_EQ(UserSettings::getDataDirectory(), folder_.path());
    EXPECT_EQ(settings()->getFilePath(), mainFile());
    EXPECT_FALSE(exists(mainFile()));  // nothing is written before the first change
    settings()->setBoolForKey("b_music_on", true);
    EXPECT_TRUE(exists(mainFile()));
}

TEST_F(UserSettingsTest, MissingKeysGiveTheDefaults) {
    EXPECT_FALSE(settings()->hasKey("GUIDE_KEY"));
    // The defaults here are 7, true and "none", so a getter that returned a zero value in place of
    // the caller's default would fail.
    EXPECT_EQ(settings()->getIntegerForKey("GUIDE_KEY", 7), 7);
    EXPECT_TRUE(settings()->getBoolForKey("b_music_on", true));
    EXPECT_EQ(settings()->getStringForKey("config_json", "none"), "none");
}

// Each case pairs a setter with its check, so one loop covers all three types. Everything is
// written before the single restart, so the entries must also live side by side in one file.
TEST_F(UserSettingsTest, EveryTypeAndValueSurvivesARestart) {
    using Set = std::function<void(const std::string&)>;
    using Check = std::function<void(const std::string&)>;
    struct Case {
        std::string key;
        Set set;
        Check check;
    };
    // In all three helpers the default differs from the stored value, so a lost entry cannot pass.
    // A stored false is read with default true, a stored 0 with default 1, and an integer 1 would
    // be read with default 2.
    auto boolCase = [](std::string key, bool v) {
        return Case{key, [v](const std::string& k) { settings()->setBoolForKey(k, v); },
                    [v](const std::string& k) { EXPECT_EQ(settings()->getBoolForKey(k, !v), v); }};
    };
    auto intCase = [](std::string key, int v) {
        return Case{key, [v](const std::string& k) { settings()->setIntegerForKey(k, v); },
                    [v](const std::string& k) { EXPECT_EQ(settings()->getIntegerForKey(k, v == 1 ? 2 : 1), v); }};
    };
    auto stringCase = [](std::string key, std::string v) {
        return Case{key, [v](const std::string& k) { settings()->setStringForKey(k, v); },
                    [v](const std::string& k) { EXPECT_EQ(settings()->getStringForKey(k, "default"), v); }};
    };
    // The integers reach both ends of the int range. The texts include characters that JSON has to
    // escape, bytes that are not valid UTF-8, and a NUL whose literal needs the explicit length 3,
    // or it would end after the first letter.
    const Case cases[] = {
        boolCase("b_true", true),
        boolCase("b_false", false),
        intCase("zero", 0),
        intCase("negative", -1),
        intCase("max", INT_MAX),
        intCase("min", INT_MIN),
        stringCase("empty", ""),
        stringCase("quotes", "say \"hi\" \\ back\\slash /"),
        stringCase("controls", "line\nbreak\ttab\r\x01\x1f"),
        stringCase("nul", std::string("a\0b", 3)),
        stringCase("chinese", "终点"),
        stringCase("emoji", "\xF0\x9F\x90\xB1 run"),
        stringCase("not utf-8", "\xff\xfe\xc3"),
        stringCase("long", std::string(100000, 'x')),
        stringCase("键 with \"quote\"", "key names are any text too"),
    };
    for (const auto& c : cases) c.set(c.key);
    restart();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(settings()->hasKey(c.key));
        c.check(c.key);
    }
}

TEST_F(UserSettingsTest, AValueKeepsItsType) {
    settings()->setBoolForKey("flag", true);
    settings()->setIntegerForKey("number", 1);
    settings()->setStringForKey("text", "1");
    restart();
    // A getter of another type gives its default and converts nothing: the stored true reads as 5,
    // not 1, and the text "1" also reads as 5. The stored number 1 likewise reads as false, not
    // true.
    EXPECT_EQ(settings()->getIntegerForKey("flag", 5), 5);
    EXPECT_EQ(settings()->getStringForKey("flag", "d"), "d");
    EXPECT_FALSE(settings()->getBoolForKey("number", false));
    EXPECT_EQ(settings()->getIntegerForKey("text", 5), 5);
    // Setting another type replaces the entry.
    settings()->setIntegerForKey("flag", 3);
    restart();
    EXPECT_EQ(settings()->getIntegerForKey("flag", 5), 3);
    EXPECT_FALSE(settings()->getBoolForKey("flag", false));
}

TEST_F(UserSettingsTest, OverwriteAndRemoveSurviveARestart) {
    settings()->setIntegerForKey("GUIDE_KEY", 1);
    settings()->setIntegerForKey("GUIDE_KEY", 100);
    settings()->setStringForKey("gone", "soon");
    settings()->removeKey("gone");
    // Removing an unknown key must do no harm: the other entry is still there after the restart.
    settings()->removeKey("never there");
    restart();
    EXPECT_EQ(settings()->getIntegerForKey("GUIDE_KEY"), 100);
    EXPECT_FALSE(settings()->hasKey("gone"));
}

TEST_F(UserSettingsTest, ChangingTheFolderReadsThatFolder) {
    settings()->setIntegerForKey("where", 1);
    TempFolder other;
    // Neither sub-folder exists yet. The call itself must create both, because the next line looks
    // for them before anything is saved.
    UserSettings::setDataDirectory(other.path() + "/nested/deeper");
    EXPECT_TRUE(std::filesystem::is_directory(other.path() + "/nested/deeper"));
    EXPECT_FALSE(settings()->hasKey("where"));
    settings()->setIntegerForKey("where", 2);
    // There is no restart here: changing the folder alone must bring back the 1 stored there, not
    // the 2 just saved in the other one.
    UserSettings::setDataDirectory(folder_.path());
    EXPECT_EQ(settings()->getIntegerForKey("where"), 1);
}

// A process killed while writing leaves a partial temporary file behind; the
// settings file itself must be untouched and the leftover must not be read.
TEST_F(UserSettingsTest, LeftoverTemporaryFileIsIgnored) {
    settings()->setIntegerForKey("coins", 10);
    const std::string before = TempFolder::read(mainFile());
    // The leftover is cut off inside a word and holds 99 where the real file holds 10, so reading
    // it by mistake would show either as a wrong value or as an aside file.
    folder_.write("settings.json.tmp-Ab12Cd", "{\"coins\": 99, \"tru");
    restart();
    EXPECT_EQ(settings()->getIntegerForKey("coins"), 10);
    EXPECT_FALSE(exists(asideFile(1)));
    // Loading alone must not rewrite the file.
    EXPECT_EQ(TempFolder::read(mainFile()), before);
    // The next write lands normally and leaves the leftover alone.
    settings()->setIntegerForKey("coins", 11);
    restart();
    EXPECT_EQ(settings()->getIntegerForKey("coins"), 11);
    EXPECT_EQ(TempFolder::read(folder_.file("settings.json.tmp-Ab12Cd")), "{\"coins\": 99, \"tru");
}

TEST_F(UserSettingsTest, UnreadableFileIsKeptAsideAndDefaultsAreUsed) {
    settings()->setIntegerForKey("coins", 10);
    settings()->setStringForKey("config_json", "profile");
    const std::string good = TempFolder::read(mainFile());
    // A single bad entry makes the whole file unreadable. 99999999999 is valid JSON but lies above
    // INT_MAX, which is 2147483647, and the last case gives its length because it consists of NUL
    // bytes.
    const std::string cases[] = {
        good.substr(0, good.size() / 2),  // truncated
        "",
        "{",
        "garbage",
        "[1, 2]",
        "\"just a string\"",
        "{\"coins\": 1.5}",          // we store no fractions
        "{\"coins\": 99999999999}",  // nor integers beyond int
        "{\"coins\": null}",
        "{\"coins\": [1]}",
        "{\"coins\": 1} trailing",
        std::string("\0\0\0\0", 4),
    };
    // Counts the rejected files, so the n-th case must end up in the aside file numbered n; the
    // third one, a lone brace, goes to number 3.
    int aside = 0;
    for (const auto& content : cases) {
        SCOPED_TRACE(content);
        folder_.write("settings.json", content);
        restart();
        // No case contains -5, so getting it back proves that the default was used.
        EXPECT_EQ(settings()->getIntegerForKey("coins", -5), -5);
        EXPECT_FALSE(settings()->hasKey("config_json"));
        // The bad file is kept byte for byte under a name no later failure reuses.
        ++aside;
        ASSERT_TRUE(exists(asideFile(aside)));
        EXPECT_EQ(TempFolder::read(asideFile(aside)), content);
        // The file is moved and not copied, and using defaults does not create a new one.
        EXPECT_FALSE(exists(mainFile()));
    }
    // Earlier aside copies are never overwritten.
    EXPECT_EQ(TempFolder::read(asideFile(1)), cases[0]);
    // Saving works again afterwards.
    settings()->setIntegerForKey("coins", 3);
    restart();
    EXPECT_EQ(settings()->getIntegerForKey("coins"), 3);
}

TEST_F(UserSettingsTest, UnreadableFileThatIsAFolderIsMovedAside) {
    // A regular file cannot be renamed over a folder, so saving could not work until the folder is
    // out of the way. The inner folder shows that the content moves along with it.
    std::filesystem::create_directories(mainFile() + "/inside");
    restart();
    EXPECT_EQ(settings()->getIntegerForKey("coins", 4), 4);
    EXPECT_TRUE(std::filesystem::is_directory(asideFile(1) + "/inside"));
    settings()->setIntegerForKey("coins", 5);
    restart();
    EXPECT_EQ(settings()->getIntegerForKey("coins"), 5);
}

// Kills a writing process at arbitrary moments: the file must always hold a
// complete earlier state, never a broken one.
TEST_F(UserSettingsTest, KilledWriterLeavesACompleteFile) {
    constexpr int kRounds = 12;
    constexpr int kWritesBeforeKill = 20;
    const std::string padding(20000, 'p');  // longer writes widen the window for a kill mid-write
    int lastSeen = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // The pipe tells the parent when the child has done enough work. The child sends one byte
        // after its 20th pass, and the parent waits for it before killing.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block: it writes until it is killed. It therefore never runs
        // the fixture's destructor, which would remove the folder the parent still uses.
        if (child == 0) {
            ::close(ready[0]);
            restart();
            // Counting resumes from the value on disk, so the counter keeps growing from round to
            // round.
            int counter = settings()->getIntegerForKey("counter");
            for (int i = 1;; ++i) {
                settings()->setIntegerForKey("counter", ++counter);
                settings()->setStringForKey("padding", padding + std::to_string(counter));
                // The byte is sent once, and the loop goes on writing, so the kill can land at any
                // point of a save.
                if (i == kWritesBeforeKill) {
                    char byte = 1;
                    if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
                }
            }
        }
        ::close(ready[1]);
        char byte = 0;
        // The parent has closed its own copy of the write end. If the child dies early, read
        // returns 0 and the test fails here instead of waiting forever.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::kill(child, SIGKILL);
        // Waiting makes sure the child is gone before its files are examined, and leaves no zombie
        // process.
        int status = 0;
        ::waitpid(child, &status, 0);

        restart();
        const int counter = settings()->getIntegerForKey("counter", -1);
        // The byte arrives only after 20 more counter saves. If one round ended at 27, the next
        // must show at least 47.
        EXPECT_GE(counter, lastSeen + kWritesBeforeKill);
        // The two keys are written one after the other: the padding matches the counter or the one before.
        const std::string pad = settings()->getStringForKey("padding");
        // The counter is saved first, so a kill between the two saves can leave counter 25 beside
        // the padding that ends in 24. An older padding would mean that a finished save was lost.
        EXPECT_TRUE(pad == padding + std::to_string(counter) || pad == padding + std::to_string(counter - 1))
            << "padding of " << pad.size() << " bytes";
        EXPECT_FALSE(exists(asideFile(1)));
        lastSeen = counter;
    }
}

// Two processes saving into one folder (as two instances of the game would)
// while this one reads it: every read must find a whole file, never the
// unfinished text of one writer published by the other's rename.
TEST_F(UserSettingsTest, TwoWritersNeverPublishAHalfWrittenFile) {
    constexpr int kWritesEach = 200;
    // Bounds the polling loop, so that a stuck writer ends as a failure and not as a hang.
    constexpr auto kLimit = std::chrono::seconds(60);
    settings()->setIntegerForKey("start", 1);  // the file exists before the first read
    pid_t writers[2];
    for (int id = 0; id < 2; ++id) {
        writers[id] = ::fork();
        ASSERT_GE(writers[id], 0);
        // Each child fills its text with its own letter, a or b, growing from 10097 characters in
        // the first pass to 29400 in the last. It leaves through _exit, so it neither goes on with
        // the parent's test code nor removes the shared folder.
        if (writers[id] == 0) {
            restart();
            for (int i = 1; i <= kWritesEach; ++i) {
                // Long and of changing length, so that a cut or a mix shows in the text.
                const std::string text(10000 + 97 * i, static_cast<char>('a' + id));
                settings()->setStringForKey("text", text);
            }
            ::_exit(0);
        }
    }
    int reads = 0, broken = 0;
    std::string firstBroken;
    int running = 2;
    const auto deadline = std::chrono::steady_clock::now() + kLimit;
    while (running > 0 && std::chrono::steady_clock::now() < deadline) {
        // Reads the raw file and bypasses the settings class, which would move a broken file
        // aside. A missing file reads as empty text and counts as broken too, so the name must
        // never vanish between two saves.
        const std::string content = TempFolder::read(mainFile());
        ++reads;
        rapidjson::Document doc;
        doc.Parse(content.data(), content.size());
        // "start" was saved before the fork, so each writer loads it and must write it out again
        // with every save.
        const bool whole = !doc.HasParseError() && doc.IsObject() && doc.HasMember("start");
        // Only the first broken read is kept, cut to 80 bytes to keep the failure message short.
        if (!whole && broken++ == 0) firstBroken = content.substr(0, 80);
        for (pid_t& writer : writers) {
            int status = 0;
            // WNOHANG returns at once while the child still runs, so reading continues alongside
            // the writing.
            if (writer > 0 && ::waitpid(writer, &status, WNOHANG) == writer) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                // Zero marks a writer as reaped, so that it is neither waited for again nor killed
                // below.
                writer = 0;
                --running;
            }
        }
    }
    // Only writers that outlived the deadline are left with a process id.
    for (pid_t writer : writers) {
        if (writer <= 0) continue;
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        ADD_FAILURE() << "a writer did not finish within the limit";
    }
    EXPECT_EQ(broken, 0) << "of " << reads << " reads; the first began: " << firstBroken;
    // Every temporary file was renamed into place or removed.
    std::vector<std::string> names;
    // The listing must hold exactly one name, so an aside copy would fail the test as well.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"settings.json"});
    restart();
    const std::string text = settings()->getStringForKey("text");
    // Either writer may finish last, but the final save of both is 10000 + 97 * 200 = 29400 equal
    // letters. Another length or mixed letters would mean a cut or blended save.
    EXPECT_TRUE(text == std::string(10000 + 97 * kWritesEach, 'a') ||
                text == std::string(10000 + 97 * kWritesEach, 'b'))
        << "the last save of either writer, whole; " << text.size() << " bytes";
}

// An absolute XDG_DATA_HOME is used as it stands. When it is unset or relative, the folder falls
// back to .local/share under HOME, and the application name is appended in both cases.
TEST(UserSettingsFolder, DefaultFollowsTheXdgDataHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::string home;
        std::string expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/someapp"},
        {std::nullopt, "/home/p", "/home/p/.local/share/someapp"},
        {"relative/not/allowed", "/home/p", "/home/p/.local/share/someapp"},
    };
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // The values are copied because later setenv calls may invalidate what getenv returned. The
    // optional keeps an unset variable apart from an empty one, so the right state can be
    // restored.
    const std::optional<std::string> xdgBefore = savedXdg ? std::optional<std::string>(savedXdg) : std::nullopt;
    const std::string homeBefore = savedHome ? savedHome : "";
    UserSettings::setApplicationName("someapp");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        if (c.xdg)
            ::setenv("XDG_DATA_HOME", c.xdg->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        ::setenv("HOME", c.home.c_str(), 1);
        // Comes after the environment is set, so the default is worked out from this case's
        // values.
        UserSettings::setDataDirectory("");
        EXPECT_EQ(UserSettings::getDataDirectory(), c.expected);
    }
    if (xdgBefore)
        ::setenv("XDG_DATA_HOME", xdgBefore->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    // The engine names no application of its own: without a name, the working folder.
    UserSettings::setApplicationName("");
    UserSettings::setDataDirectory("");
    EXPECT_EQ(UserSettings::getDataDirectory(), ".");
    ::setenv("HOME", homeBefore.c_str(), 1);
    UserSettings::setDataDirectory("");
}

}  // namespace
}  // namespace engine
