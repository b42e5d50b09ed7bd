/*
 * Runs the whole desktop host headless around a small probe application and checks what it sets
 * up, what it leaves on disk and what it takes down again. The probe notes the host's state during
 * launch, because the surface and the bridge are gone once runDesktopHost returns, and the tests
 * compare those notes with the options. The Director, the current surface, the current bridge and
 * the data directory are shared by the whole process, so a test has to leave them as the next one
 * expects.
 */
#include "host/DesktopHost.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Services/HostBridge.h"
#include "engine/app/Application.h"
#include "engine/app/Surface.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserSettings.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using engine::Director;

namespace {

// Checks at launch what the host promised to have set up, and sends one event.
class ProbeApp : public engine::Application {
public:
    explicit ProbeApp(bool launches) : launches_(launches) {}
    // True only if the host calls this while no surface is current. Attributes of a GL context
    // count only when they are set before the context is made.
    void initGLContextAttrs() override { attributesAsked = !engine::Surface::getCurrent(); }
    bool applicationDidFinishLaunching() override {
        surfaceAtLaunch = engine::Surface::getCurrent() != nullptr;
        bridgeAtLaunch = HostBridge::current() != nullptr;
        resourcesAtLaunch = engine::FileUtils::getInstance()->getResourceRoot();
        dataAtLaunch = engine::UserSettings::getDataDirectory();
        // The notes above are taken before this return, so a refused launch still fills them, but
        // it sends no event and runs no scene.
        if (!launches_) return false;
        if (HostBridge* bridge = HostBridge::current()) bridge->sendAnalyticsEvent("role1_use");
        Director::getInstance()->setDesignResolutionSize(engine::Size(960, 640), engine::ResolutionPolicy::FixedWidth);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(engine::Color4B{0, 0, 255, 255}));
        Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    bool attributesAsked = false, surfaceAtLaunch = false, bridgeAtLaunch = false;
    std::string resourcesAtLaunch, dataAtLaunch;

private:
    bool launches_;
};

class DesktopHostTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir_ / "res");
        options_.headless = true;
        options_.frames = 5;
        options_.width = 480;
        options_.height = 320;
        options_.resources = (dir_ / "res").string();
        // Neither data nor player exists yet, unlike res, so the run has to create both levels
        // before the log can be written.
        options_.dataDir = (dir_ / "data" / "player").string();
        options_.screenshot = (dir_ / "last.png").string();
    }
    void TearDown() override { Director::getInstance()->reset(); }
    TempFolder folder_;
    const fs::path dir_{folder_.path()};
    HostOptions options_;
};

TEST_F(DesktopHostTest, RunsTheApplicationHeadlessAndCleansUp) {
    ProbeApp app(true);
    EXPECT_EQ(runDesktopHost(options_, app), 0);

    EXPECT_TRUE(app.attributesAsked) << "before the surface exists";
    EXPECT_TRUE(app.surfaceAtLaunch);
    EXPECT_TRUE(app.bridgeAtLaunch);
    EXPECT_EQ(app.resourcesAtLaunch, options_.resources);
    EXPECT_EQ(app.dataAtLaunch, options_.dataDir);

    std::ifstream analytics(fs::path(options_.dataDir) / "analytics.log");
    std::string line;
    ASSERT_TRUE(std::getline(analytics, line)) << "the data folder is created for the log";
    EXPECT_NE(line.find(" role1_use"), std::string::npos) << line;

    SDL_Surface* shot = IMG_Load(options_.screenshot.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 480);
    EXPECT_EQ(shot->h, 320);
    SDL_FreeSurface(shot);

    EXPECT_EQ(HostBridge::current(), nullptr);
    EXPECT_EQ(engine::Surface::getCurrent(), nullptr);
    EXPECT_EQ(Director::getInstance()->getRenderer(), nullptr);
}

TEST_F(DesktopHostTest, WithoutADataFolderTheGamesOwnFolderInTheDataHomeIsUsed) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before setenv runs, which may overwrite or free the text that getenv points to. An
    // unset variable and an empty one give the same copy, so the restore below tests the pointer
    // instead.
    const std::string before = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
    // Clears a directory that an earlier run in this process may have set, so that the empty
    // dataDir leads to the default under XDG_DATA_HOME.
    engine::UserSettings::setDataDirectory("");
    options_.dataDir.clear();
    ProbeApp app(true);
    EXPECT_EQ(runDesktopHost(options_, app), 0);
    EXPECT_EQ(app.dataAtLaunch, (dir_ / "xdg" / "animalrun").string());
    EXPECT_TRUE(fs::exists(dir_ / "xdg" / "animalrun" / "analytics.log"));
    if (saved)
        ::setenv("XDG_DATA_HOME", before.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    engine::UserSettings::setDataDirectory("");
}

TEST_F(DesktopHostTest, FailedLaunchEndsWithAnError) {
    ProbeApp app(false);
    EXPECT_EQ(runDesktopHost(options_, app), 1);
    // A screenshot path is set in the options, so the missing file shows that a refused launch
    // ends without writing the picture.
    EXPECT_FALSE(fs::exists(options_.screenshot));
    EXPECT_EQ(HostBridge::current(), nullptr);
    EXPECT_EQ(engine::Surface::getCurrent(), nullptr);
}

}  // namespace
