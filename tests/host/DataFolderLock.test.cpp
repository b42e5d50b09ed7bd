#include "host/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
    std::vector<std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        entries.push_back(entry.path().filename().string());
    EXPECT_EQ(entries, std::vector<std::string>{DataFolderLock::kLockFile}) << "the lock file, and nothing else";
    EXPECT_EQ(fs::file_size(folder.file(DataFolderLock::kLockFile)), 0u);
}

TEST(DataFolderLock, ALinkInPlaceOfTheLockFileIsNotFollowed) {
    TempFolder folder;
    folder.write("elsewhere", "the player's own");
    fs::create_symlink(folder.file("elsewhere"), folder.file(DataFolderLock::kLockFile));
    DataFolderLock lock(folder.path());
    EXPECT_EQ(lock.getState(), DataFolderLock::State::Held) << "the folder itself is locked instead";
    DataFolderLock second(folder.path());
    EXPECT_EQ(second.getState(), DataFolderLock::State::Busy);
    EXPECT_EQ(TempFolder::read(folder.file("elsewhere")), "the player's own");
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
    folder.write("hold.script",
                 "at 1 shot " + folder.file("title.png") + "\nat 2 wait 100000000 a text that never shows\n");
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

// A folder that may be written but not listed (mode 733 of another user, 333 of one's own)
// opens for no lock of the folder itself: the lock file made in it refuses the second game.
TEST(DataFolderLock, AFolderThatCanBeWrittenButNotListedRefusesASecondHostToo) {
    TempFolder folder;
    // Another user must be able to reach the scripts and the folder below.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    const std::string data = folder.file("data");
    fs::create_directories(data);
    std::optional<HostProcess::User> user;
    mode_t mode = 0333;
    if (::geteuid() == 0) {
        // Root lists every folder: the games run as another user, for whom it is write-only.
        user = HostProcess::unprivilegedUser();
        if (!user) GTEST_SKIP() << "root passes every permission check, and there is no user nobody to run as";
        mode = 0733;
    }
    ASSERT_EQ(::chmod(data.c_str(), mode), 0);
    struct Listable {  // again, whatever happens, so that the folder can be cleaned away
        std::string folder;
        ~Listable() { ::chmod(folder.c_str(), 0755); }
    } listable{data};
    folder.write("hold.script",
                 "at 1 shot " + folder.file("title.png") + "\nat 2 wait 100000000 a text that never shows\n");
    fs::permissions(folder.file("hold.script"), fs::perms::others_read, fs::perm_options::add);
    const std::vector<std::string> args{"--headless",
                                        "--data-dir",
                                        data,
                                        "--resources",
                                        ANIMALRUN_SOURCE_DIR "/Resources",
                                        "--script",
                                        folder.file("hold.script")};

    HostProcess first(args, user);
    ASSERT_TRUE(first.waitForOutput("title.png", 60s)) << first.output();
    EXPECT_EQ(first.output().find("cannot lock"), std::string::npos) << first.output();
    HostProcess second(args, user);
    EXPECT_EQ(second.finish(60s), 4) << second.output();
    EXPECT_NE(second.output().find("host: the game is already running with the data folder " + data), std::string::npos)
        << second.output();
    first.terminate();
    EXPECT_EQ(first.finish(60s), 0) << first.output();
}

}  // namespace
