#include "host/DataFolderLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "tests/host/FolderSnapshot.h"
#include "tests/host/HostProcess.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

TEST(DataFolderLock, OneHolderAtATime) {
    TempFolder folder;
    std::optional<DataFolderLock> first(std::in_place, folder.path());
    EXPECT_EQ(first->getState(), DataFolderLock::State::Held);
    {
        DataFolderLock second(folder.path());
        EXPECT_EQ(second.getState(), DataFolderLock::State::Busy);
        EXPECT_EQ(second.getError(), 0);
    }
    EXPECT_EQ(first->getState(), DataFolderLock::State::Held) << "a refused one takes nothing away";
    first.reset();
    DataFolderLock again(folder.path());
    EXPECT_EQ(again.getState(), DataFolderLock::State::Held) << "the lock goes with its holder";
    EXPECT_EQ(fs::directory_iterator(folder.path()), fs::directory_iterator()) << "no lock file";
}

TEST(DataFolderLock, AFolderThatCannotBeOpenedIsUnreachable) {
    TempFolder folder;
    folder.write("file", "x");
    const std::string paths[] = {folder.file("missing"), folder.file("file"), folder.path() + std::string(5000, '/')};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path.substr(0, 80));
        DataFolderLock lock(path);
        EXPECT_EQ(lock.getState(), DataFolderLock::State::Unreachable);
        EXPECT_NE(lock.getError(), 0);
    }
}

// Two games on one data folder would overwrite each other's progress: the second
// says so and leaves with a non-zero status before it reads or writes a file there.
TEST(DataFolderLock, ASecondHostOnTheSameFolderIsRefused) {
    TempFolder folder;
    const std::string data = folder.file("data");
    folder.write("data/settings.json", "{\"GUIDE_KEY\":100}\n");
    // The first stays on the title until it is told to quit.
    folder.write("hold.script", "at 1 shot " + folder.file("title.png") +
                                    "\nat 2 wait 100000000 a text that never shows\n");
    // Were the second let in, it would save and send events on the way to a run.
    folder.write("run.script",
                 "at 45 tap 480 320\nat 46 wait 600 领取\nat 47 taptext 领取\nat 48 wait 600 确定\n"
                 "at 49 taptext 确定\nat 50 wait 600 开始游戏\nat 51 taptext 开始游戏\nat 100 quit\n");
    auto host = [&](const char* script) {
        return std::vector<std::string>{
            "--headless", "--data-dir",       data, "--resources", ANIMALRUN_SOURCE_DIR "/Resources",
            "--script",   folder.file(script)};
    };

    HostProcess first(host("hold.script"));
    ASSERT_TRUE(first.waitForOutput("title.png", 60s)) << first.output();
    const auto before = folderSnapshot(data);

    HostProcess second(host("run.script"));
    EXPECT_EQ(second.finish(60s), 4) << second.output();
    EXPECT_NE(second.output().find("host: the game is already running with the data folder " + data), std::string::npos)
        << second.output();
    EXPECT_EQ(folderSnapshot(data), before);

    first.terminate();
    EXPECT_EQ(first.finish(60s), 0) << first.output();
    HostProcess third(host("run.script"));
    EXPECT_EQ(third.finish(60s), 0) << "the first took its lock with it:\n" << third.output();
    EXPECT_NE(folderSnapshot(data), before);
}

}  // namespace
