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

    TempFolder folder_;  ///< stored settings, tables and files a test writes

private:
    RecordingBridge* bridge_ = nullptr;
    int configSets_ = 0;
};
