// The game started by the host program on a data folder that fails in one way
// or another: it must start and reach a run, say once what is wrong with the
// folder, and leave the player's file as it was. Each fault is made so that it
// also holds when the tests run as root (who passes every permission check):
// permission faults run the game as another user, a full disk is a small tmpfs
// of a mount namespace of this test's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/host/FolderSnapshot.h"
#include "tests/host/HostProcess.h"
#include "tests/support/Occurrences.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr const char* kSettings = "{\"GUIDE_KEY\":100,\"b_music_on\":false}\n";
// The title (it takes taps once its cover's entrance has played), the lobby (a game that
// could not read the tutorial's step skips the tutorial; for the others the skip is not
// there and the line is passed over), the day's login gift claimed (which saves and
// sends an event), a run started, a frame of it.
constexpr const char* kScript =
    "at 45 tap 480 320\nat 46 wait 600 开始游戏\nat 60 taptext 跳过教学\n"
    "at 61 wait 600 领取\nat 62 taptext 领取\nat 63 wait 600 确定\nat 64 taptext 确定\n"
    "at 65 taptext 开始游戏\nat 66 wait 600 距离\nat 67 quit\n";
constexpr size_t kFullTmpfsBytes = 64 * 1024;

/// What a fault's set-up leaves for the test to run and check.
struct Prepared {
    std::string dataDir;  ///< given to the game as --data-dir
    fs::path folder;      ///< the folder as this test reaches it
    fs::path kept;        ///< the player's file, unchanged afterwards
    std::vector<std::string> saidOnce;
    bool savesLost = true;           ///< "progress will not be saved", said once
    bool untouched = true;           ///< nothing in the folder may change
    bool asOtherUser = false;        ///< the game runs as another user when this test is root
    std::function<void()> restrict;  ///< takes permissions away, once the folder's content is noted
    std::function<void()> lift;      ///< gives them back, for the checks
    std::function<void()> cleanUp;   ///< at the end of the test
};

constexpr fs::perms kReadable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kSearchable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
constexpr fs::perms kWritable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

/// The player's folder and file, which another user may read whatever this process's umask.
void writeSettings(const fs::path& folder) {
    fs::create_directories(folder);
    fs::permissions(folder, kReadable | kSearchable | fs::perms::owner_write);
    std::ofstream(folder / "settings.json") << kSettings;
    fs::permissions(folder / "settings.json", kReadable | fs::perms::owner_write);
}

void cannotBeSearched(const fs::path& root, Prepared& p) {
    const fs::path locked = root / "locked";
    p.folder = locked / "data";
    p.dataDir = p.folder.string();
    writeSettings(p.folder);
    p.kept = p.folder / "settings.json";
    p.restrict = [locked] { fs::permissions(locked, fs::perms::none); };
    p.lift = [locked] { fs::permissions(locked, fs::perms::owner_all); };
    p.asOtherUser = true;
    p.saidOnce = {"UserSettings: cannot reach the data folder " + p.dataDir + " (Permission denied)"};
}

void pathTooLong(const fs::path& root, Prepared& p) {
    // The real folder, named by a path longer than the system takes.
    p.folder = root / "data";
    writeSettings(p.folder);
    p.kept = p.folder / "settings.json";
    p.dataDir = p.folder.string();
    while (p.dataDir.size() <= PATH_MAX) p.dataDir += "/.";
    p.saidOnce = {"UserSettings: cannot reach the data folder " + p.dataDir + " (File name too long)"};
}

void readOnly(const fs::path& root, Prepared& p) {
    p.folder = root / "data";
    p.dataDir = p.folder.string();
    writeSettings(p.folder);
    p.kept = p.folder / "settings.json";
    const fs::path folder = p.folder;
    p.restrict = [folder] { fs::permissions(folder, kWritable, fs::perm_options::remove); };
    p.lift = [folder] { fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add); };
    p.asOtherUser = true;
    // Said once at the start: the run's save that fails later says nothing more.
    p.saidOnce = {"UserSettings: the data folder " + p.dataDir + " is read-only (Permission denied)",
                  "host: cannot write analytics events"};
}

void full(const fs::path& root, Prepared& p) {
    p.folder = root / "data";
    p.dataDir = p.folder.string();
    fs::create_directories(p.folder);
    // The mount stays in this process's own namespace (and the game's, its child) and goes with it.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "a full folder needs a mount namespace of its own: " << std::strerror(errno);
    const std::string size = "size=" + std::to_string(kFullTmpfsBytes);
    if (::mount("animalrun-full", p.folder.c_str(), "tmpfs", 0, size.c_str()) != 0)
        GTEST_SKIP() << "a full folder needs a small tmpfs: " << std::strerror(errno);
    const fs::path folder = p.folder;
    p.cleanUp = [folder] { ::umount2(folder.c_str(), MNT_DETACH); };
    writeSettings(p.folder);
    p.kept = p.folder / "settings.json";
    const int filler = ::open((p.folder / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(filler, 0);
    const std::string block(4096, 'f');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    ::close(filler);
    p.untouched = false;  // an empty analytics.log takes no space
    p.saidOnce = {"UserSettings: cannot save " + p.dataDir + "/settings.json (No space left on device)",
                  "host: cannot write analytics events"};
}

void settingsFileIsAFolder(const fs::path& root, Prepared& p) {
    p.folder = root / "data";
    p.dataDir = p.folder.string();
    fs::create_directories(p.folder / "settings.json");
    std::ofstream(p.folder / "settings.json" / "inside") << kSettings;
    p.kept = p.folder / "settings.json.unreadable-1" / "inside";
    p.untouched = false;  // the folder is moved aside and a new file saved
    p.savesLost = false;
    p.saidOnce = {"UserSettings: " + p.dataDir + "/settings.json is unreadable (Is a directory); kept as " + p.dataDir +
                  "/settings.json.unreadable-1"};
}

struct Fault {
    const char* name;
    void (*prepare)(const fs::path& root, Prepared& p);
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

const Fault kFaults[] = {
    {"CannotBeSearched", cannotBeSearched},
    {"PathTooLong", pathTooLong},
    {"ReadOnly", readOnly},
    {"Full", full},
    {"SettingsFileIsAFolder", settingsFileIsAFolder},
};

class DataFolderFault : public testing::TestWithParam<Fault> {
protected:
    void SetUp() override {
        // Another user must be able to reach the script and the folders below.
        fs::permissions(root_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
        root_.write("run.script", kScript);
    }
    void TearDown() override {
        if (prepared_.lift) prepared_.lift();
        if (prepared_.cleanUp) prepared_.cleanUp();
    }
    TempFolder root_;
    Prepared prepared_;
};

TEST_P(DataFolderFault, TheGameStartsSaysSoOnceAndKeepsThePlayersFile) {
    Prepared& p = prepared_;
    GetParam().prepare(root_.path(), p);
    if (IsSkipped() || HasFatalFailure()) return;
    std::optional<HostProcess::User> user;
    if (p.asOtherUser && ::geteuid() == 0) {
        user = HostProcess::unprivilegedUser();
        if (!user) GTEST_SKIP() << "root passes every permission check, and there is no user nobody to run as";
    }
    std::map<std::string, std::string> before;
    if (p.untouched) before = folderSnapshot(p.folder);
    if (p.restrict) p.restrict();

    HostProcess game({"--headless", "--data-dir", p.dataDir, "--resources", ANIMALRUN_SOURCE_DIR "/Resources",
                      "--script", root_.file("run.script")},
                     user);
    const int exitCode = game.finish(120s);
    if (p.lift) p.lift();

    const std::string& said = game.output();
    EXPECT_EQ(exitCode, 0) << "the title, the lobby and a run must come; the game said:\n" << said;
    for (const std::string& line : p.saidOnce) EXPECT_EQ(occurrences(said, line), 1u) << line << "\nin:\n" << said;
    EXPECT_EQ(occurrences(said, "progress will not be saved"), p.savesLost ? 1u : 0u) << said;
    EXPECT_LE(occurrences(said, "host: cannot write analytics events"), 1u) << said;
    EXPECT_EQ(TempFolder::read(p.kept.string()), kSettings);
    if (p.untouched) {
        EXPECT_EQ(folderSnapshot(p.folder), before);
    }
    for (const auto& [name, seen] : folderSnapshot(p.folder))
        EXPECT_EQ(name.find("settings.json.tmp"), std::string::npos) << "a save left its temporary file " << name;
}

INSTANTIATE_TEST_SUITE_P(Faults, DataFolderFault, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
