/*
 * Brings the process up in a fixed order, hands control to a HostLoop and takes everything down
 * again. The data folder is chosen and locked before SDL starts, and the lock is a local of the
 * run, so it is let go only after the shutdown. Once SDL is up, every return passes through the
 * same shutdown first. The exit code is 0 after a normal run and 1 when the start fails; a busy
 * folder and a failed script have codes of their own.
 */
#include "host/DesktopHost.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "Services/HostBridge.h"
#include "engine/app/Application.h"
#include "engine/app/Surface.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserSettings.h"
#include "host/DataFolderLock.h"
#include "host/DesktopHostBridge.h"
#include "host/HostLoop.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kWindowTitle = "Animal Run";
constexpr const char* kApplicationName = "animalrun";  // names the default data folder
constexpr const char* kAnalyticsFile = "analytics.log";
constexpr int kScriptFailedExit = 3;  // a script's wait never saw its text
constexpr int kFolderBusyExit = 4;    // another instance runs on the data folder

// --resources, else "Resources" beside the executable, else in the working folder.
std::string findResources(const std::string& chosen) {
    if (!chosen.empty()) return chosen;
    if (char* base = SDL_GetBasePath()) {
        fs::path beside = fs::path(base) / "Resources";
        SDL_free(base);
        // With an error_code a failed check counts as false instead of throwing, so the search
        // falls through to the working folder.
        std::error_code ec;
        if (fs::is_directory(beside, ec)) return beside.string();
    }
    return (fs::current_path() / "Resources").string();
}

void refuseSecondInstance(const std::string& dataDir, bool headless) {
    engine::log("host: the game is already running with the data folder %s; this instance exits", dataDir.c_str());
    // A message box would block a headless run until someone answered it. The box comes up before
    // SDL_Init, which SDL allows for message boxes.
    if (headless) return;
    const std::string message = "游戏已经在运行，使用同一个数据文件夹：\n" + dataDir;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kWindowTitle, message.c_str(), nullptr);
}

// The order matters: the director is reset while audio and the surface still exist, and the bridge
// goes before the surface closes because it holds that surface's window. It also runs when no
// surface was opened and no bridge installed yet.
void shutDown() {
    engine::Director::getInstance()->reset();
    HostBridge::install(nullptr);
    engine::AudioEngine::getInstance()->shutdown();
    engine::Surface::close();
    SDL_Quit();
}

}  // namespace

int runDesktopHost(const HostOptions& options, engine::Application& app) {
    // The data folder first: a second instance on it must leave before it touches any file.
    engine::UserSettings::setApplicationName(kApplicationName);
    // Must come before the folder is read back below, since the lock and the analytics file both
    // use that result; an empty option keeps the default.
    if (!options.dataDir.empty()) engine::UserSettings::setDataDirectory(options.dataDir);
    const std::string dataDir = engine::UserSettings::getDataDirectory();
    std::error_code ec;
    fs::create_directories(dataDir, ec);  // the default folder may not exist before the first save
    DataFolderLock lock(dataDir);
    switch (lock.getState()) {
        case DataFolderLock::State::Held:
        case DataFolderLock::State::Unreachable:  // the stored settings say so when they load
            break;
        case DataFolderLock::State::Busy:
            refuseSecondInstance(dataDir, options.headless);
            // Nothing but the lock object exists yet, so there is nothing to shut down.
            return kFolderBusyExit;
        case DataFolderLock::State::CannotLock:
            engine::log("host: cannot lock the data folder %s (%s); a second instance on it would not be refused",
                        dataDir.c_str(), std::strerror(lock.getError()));
            break;
    }

    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        engine::log("host: SDL cannot start (%s)", SDL_GetError());
        return 1;
    }
    // Started apart from events and timers because the game can run without sound: a failure here
    // is logged, while a failure above ends the run.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) engine::log("host: no audio (%s); sound is silent", SDL_GetError());

    std::string resources = findResources(options.resources);
    if (!fs::is_directory(resources)) engine::log("host: resources folder %s does not exist", resources.c_str());
    engine::FileUtils::getInstance()->setResourceRoot(resources);

    std::optional<Script> script;
    if (!options.script.empty()) script = Script::load(options.script);

    app.initGLContextAttrs();
    engine::SurfaceOptions surfaceOptions;
    surfaceOptions.title = kWindowTitle;
    surfaceOptions.width = options.width;
    surfaceOptions.height = options.height;
    surfaceOptions.headless = options.headless;
    // A script may ask for a screenshot at any tick, so having one is enough to keep the frame,
    // even without a final screenshot.
    surfaceOptions.keepLastFrame = !options.screenshot.empty() || script.has_value();
    engine::Surface* surface = engine::Surface::open(surfaceOptions);
    if (!surface) {
        engine::log("host: no drawing surface%s", options.headless ? "" : "; without a display use --headless");
        shutDown();
        return 1;
    }

    std::string analytics = (fs::path(dataDir) / kAnalyticsFile).string();
    // In place before the launch, so that the game's own start-up code already finds a host. The
    // window is null when headless.
    HostBridge::install(std::make_unique<DesktopHostBridge>(surface->getWindow(), analytics));

    if (!app.applicationDidFinishLaunching()) {
        engine::log("host: the application failed to launch");
        shutDown();
        return 1;
    }

    HostLoop loop(app, *surface, options.frames, std::move(script));
    loop.run();
    // Needs the surface, so it comes before shutDown. After that call the loop must not be stepped
    // again, as it still refers to the closed surface.
    if (!options.screenshot.empty()) loop.saveScreenshot(options.screenshot);
    engine::log("host: %u frames in %u ticks", loop.getFramesDrawn(), loop.getTick());
    const bool scriptFailed = loop.hasScriptFailed();
    shutDown();
    return scriptFailed ? kScriptFailedExit : 0;
}
