#pragma once

// Fixture of the game-service tests: a fresh stored-settings folder, the packaged
// tables (or tables written by the test), a recording host bridge, the system
// clock and random source, fresh shared state and a profile loaded anew.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/TaskManger.h"
#include "Services/GameClock.h"
#include "Services/HostBridge.h"
#include "Services/RandomSource.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserSettings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

/// Records what the game hands to the host.
struct RecordingBridge : HostBridge {
    std::vector<std::string> events;
    int exitRequests = 0;
    void showExitConfirmation() override { ++exitRequests; }
    void sendAnalyticsEvent(const std::string& name) override { events.push_back(name); }
};

class ServicesFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::UserSettings::setDataDirectory(folder_.file("data"));
        engine::FileUtils::getInstance()->setResourceRoot(ANIMALRUN_SOURCE_DIR "/Resources");
        GameClock::setSource(nullptr);
        RandomSource::setGenerator(nullptr);
        auto bridge = std::make_unique<RecordingBridge>();
        bridge_ = bridge.get();
        HostBridge::install(std::move(bridge));
        state()->resetAll();
        db()->init();
    }

    void TearDown() override {
        HostBridge::install(nullptr);
        GameClock::setSource(nullptr);
        RandomSource::setGenerator(nullptr);
        engine::FileUtils::getInstance()->setResourceRoot(ANIMALRUN_SOURCE_DIR "/Resources");
        EngineTest::TearDown();
        engine::UserSettings::setDataDirectory(folder_.file("unused"));
    }

    static DBManager* db() { return DBManager::getInstance(); }
    static GlobalData* state() { return GlobalData::getInstance(); }
    static engine::UserSettings* settings() { return engine::UserSettings::getInstance(); }
    RecordingBridge& bridge() { return *bridge_; }

    /// Reads the stored profile again, as a new process would.
    bool restart() {
        engine::UserSettings::reload();
        return db()->init();
    }

    /// From now on the tables come from a folder holding only these files (name -> text).
    void useConfigs(const std::map<std::string, std::string>& files) {
        const std::string dir = folder_.file("resources" + std::to_string(++configSets_));
        std::filesystem::create_directories(dir + "/Configs");
        for (const auto& [name, text] : files) std::ofstream(dir + "/Configs/" + name) << text;
        engine::FileUtils::getInstance()->setResourceRoot(dir);
    }

    /// From now on the packaged data, with these tables (name -> text) in place of
    /// the packaged ones under Configs/.
    void usePackagedDataWith(const std::map<std::string, std::string>& tables) {
        namespace fs = std::filesystem;
        const fs::path packaged = ANIMALRUN_SOURCE_DIR "/Resources";
        const fs::path dir = folder_.file("resources" + std::to_string(++configSets_));
        fs::create_directories(dir / "Configs");
        for (const auto& entry : fs::directory_iterator(packaged)) {
            if (entry.path().filename() != "Configs")
                fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(packaged / "Configs")) {
            if (!tables.count(entry.path().filename().string()))
                fs::create_symlink(entry.path(), dir / "Configs" / entry.path().filename());
        }
        for (const auto& [name, text] : tables) std::ofstream(dir / "Configs" / name) << text;
        engine::FileUtils::getInstance()->setResourceRoot(dir.string());
    }

    /// Today's daily task becomes a new one that counts every event of `kind` (with
    /// `key`, for the kinds that compare keys) all day, towards a target no test
    /// reaches; the rest of the packaged data stays. Events count outside the guided
    /// first run only (tutorial step 0).
    void useDailyTask(int kind, int key = -1) {
        usePackagedDataWith({{"dailyTaskTable.json", "{\"230001\":{\"type\":" + std::to_string(kind) +
                                                         ",\"param1\":100000,\"param2\":2,\"param3\":" +
                                                         std::to_string(key) + ",\"coin\":1,\"key\":\"task\"}}"}});
        TaskManger* tasks = TaskManger::getInstance();  // a first use picks a task of its own
        db()->setDailyTaskTime(0);                      // no task picked today: the next start picks
        RandomSource::setGenerator([] { return 0L; });  // task 1
        tasks->init();
        RandomSource::setGenerator(nullptr);
    }
    /// The daily task's progress so far.
    static int taskProgress() {
        std::string key;
        int progress = 0, target = 0;
        TaskManger::getInstance()->getTaskData(key, progress, target);
        return progress;
    }

    TempFolder folder_;  ///< stored settings, tables and files a test writes

private:
    RecordingBridge* bridge_ = nullptr;
    int configSets_ = 0;
};
