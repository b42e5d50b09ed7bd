// The title and the lobby, headless at 960 x 640: the time from asking the director
// for the screen (building its scene included) to the end of its first drawn frame,
// with the pictures still to be read ("cold") and already read ("warm", as when the
// lobby comes back from a run); the lobby opened by the title's tap, as a player opens
// it; then the lobby's own frames while its animations and the sweet timer run, headless
// and in a window (under a display, e.g. xvfb-run -a build/bench/benchmarks; without
// one SDL's offscreen driver stands in).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <functional>
#include <string>
#include <vector>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Lobby/WelcomeScene.h"
#include "Services/GameClock.h"
#include "bench/HeadlessGame.h"
#include "bench/Timings.h"
#include "engine/app/Surface.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/support/TempFolder.h"

namespace {

using bench::Clock;
using bench::median;
using bench::millis;
using bench::worst;

constexpr int kSwitches = 30;                  // screen changes timed of each kind
constexpr int kLobbyFrames = 600;              // ten seconds of the lobby
constexpr int kTitleShown = 120;               // frames the title shows before the tap
constexpr long long kFixedClock = 1798000000;  // seconds since the epoch, a fixed day
constexpr int kTutorialFinished = 100;         // guide step
constexpr int kSweetsAfterARun = 4;            // the sweet timer counts

/// The game's director on a headless surface, with a player past the tutorial whose
/// team is full and who has a pet: the lobby at its busiest.
class MenuSession {
public:
    explicit MenuSession(bool headless = true) {
        surface = openGame(dataFolder.path(), headless);
        GameClock::setSource([] { return kFixedClock; });

        GlobalData::getInstance()->guideStep = kTutorialFinished;
        DBManager* db = DBManager::getInstance();
        db->setSelectRoleByIndex(0, 110004);
        db->setSelectRoleByIndex(1, 110002);
        db->setSelectRoleByIndex(2, 110007);
        db->setSelectPet(140005);
        db->pendingBonusIds = {230001, 230002};
        int sweets = 0, coins = 0, diamonds = 0;
        db->getMoney(sweets, coins, diamonds);
        db->setMoney(kSweetsAfterARun - sweets, 0, 0);
        db->setSweetTime(kFixedClock - 100);
        // The day's login gift taken: its dialog would cover the lobby being measured.
        db->setDailyBonusTime(kFixedClock - 100);
        if (surface) engine::Director::getInstance()->runWithScene(engine::Scene::create());
    }
    ~MenuSession() {
        engine::Director::getInstance()->reset();
        engine::Surface::close();
        GameClock::setSource(nullptr);
    }
    bool isReady() const { return surface != nullptr; }

    /// Milliseconds from asking for the screen to the end of its first frame.
    double switchTo(const std::function<engine::Scene*()>& makeScene) {
        engine::Director* director = engine::Director::getInstance();
        const Clock::time_point start = Clock::now();
        director->replaceScene(makeScene());
        director->drawFrame();
        return millis(Clock::now() - start);
    }
    /// Back to an empty scene, so that the next switch builds its screen anew.
    void leave() {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        engine::Director::getInstance()->drawFrame();
    }

private:
    TempFolder dataFolder;
    engine::Surface* surface = nullptr;
};

void timeSwitches(benchmark::State& state, const std::function<engine::Scene*()>& makeScene) {
    for (auto _ : state) {
        MenuSession session;
        if (!session.isReady()) {
            state.SkipWithError("no headless surface");
            return;
        }
        std::vector<double> cold, warm;
        for (int i = 0; i < kSwitches; ++i) {
            engine::TextureCache::getInstance()->removeAllTextures();
            cold.push_back(session.switchTo(makeScene));
            session.leave();
            warm.push_back(session.switchTo(makeScene));
            session.leave();
        }
        state.counters["cold_median_ms"] = median(cold);
        state.counters["cold_worst_ms"] = worst(cold);
        state.counters["warm_median_ms"] = median(warm);
        state.counters["warm_worst_ms"] = worst(warm);
    }
}

void BM_TitleSwitch(benchmark::State& state) {
    timeSwitches(state, [] { return WelcomeScene::scene(); });
}
BENCHMARK(BM_TitleSwitch)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LobbySwitch(benchmark::State& state) {
    timeSwitches(state, [] { return ReadyScene::scene(); });
}
BENCHMARK(BM_LobbySwitch)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LobbyFromTheTitle(benchmark::State& state) {
    for (auto _ : state) {
        MenuSession session;
        if (!session.isReady()) {
            state.SkipWithError("no headless surface");
            return;
        }
        engine::Director* director = engine::Director::getInstance();
        std::vector<double> taps;
        for (int i = 0; i < kSwitches; ++i) {
            session.switchTo([] { return WelcomeScene::scene(); });
            for (int frame = 0; frame < kTitleShown; ++frame) director->drawFrame();
            const Clock::time_point start = Clock::now();
            director->getEventDispatcher()->touchBegan(0, {480, 320});
            director->getEventDispatcher()->touchEnded(0, {480, 320});
            director->drawFrame();
            taps.push_back(millis(Clock::now() - start));
            session.leave();
        }
        state.counters["tap_to_frame_median_ms"] = median(taps);
        state.counters["tap_to_frame_worst_ms"] = worst(taps);
    }
}
BENCHMARK(BM_LobbyFromTheTitle)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LobbyFrames(benchmark::State& state) {
    for (auto _ : state) {
        MenuSession session;
        if (!session.isReady()) {
            state.SkipWithError("no headless surface");
            return;
        }
        session.switchTo([] { return ReadyScene::scene(); });
        engine::Director* director = engine::Director::getInstance();
        std::vector<double> frames;
        for (int i = 0; i < kLobbyFrames; ++i) {
            const Clock::time_point start = Clock::now();
            director->drawFrame();
            frames.push_back(millis(Clock::now() - start));
        }
        state.counters["frame_median_ms"] = median(frames);
        state.counters["frame_worst_ms"] = worst(frames);
    }
}
BENCHMARK(BM_LobbyFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The lobby's frames in a window, back to back: the process's CPU time a frame (a GL
/// driver that rasterises on the CPU draws in threads of its own) and what that costs
/// at 60 frames a second. Argument 0: the renderer the window chooses; 1: SDL's
/// OpenGL renderer, asked for by name, for comparison. The label names the renderer.
void BM_LobbyWindowFrames(benchmark::State& state) {
    const bool askForOpenGl = state.range(0) == 1;
    if (askForOpenGl) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    for (auto _ : state) {
        MenuSession session(false);
        if (!session.isReady()) {
            state.SkipWithError("no window could be opened");
            break;
        }
        session.switchTo([] { return ReadyScene::scene(); });
        engine::Director* director = engine::Director::getInstance();
        const double start = processCpuSeconds();
        for (int i = 0; i < kLobbyFrames; ++i) director->drawFrame();
        const double cpuPerFrame = (processCpuSeconds() - start) / kLobbyFrames;
        state.counters["cpu_ms_per_frame"] = cpuPerFrame * 1000;
        state.counters["cores_at_60fps"] = cpuPerFrame * 60;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(engine::Surface::getCurrent()->getRenderer()->getSdlRenderer(), &info);
        state.SetLabel(info.name ? info.name : "");
    }
    if (askForOpenGl) SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}
BENCHMARK(BM_LobbyWindowFrames)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
