// Opening the team screen on each tab, headless at 960 x 640: from the request to
// switch scenes to the first frame drawn with the screen (the switch, the screen's
// build with its cards and animations, one update and the drawing). Goal: under 16 ms,
// so that the screen shows on the frame after the tap. The pictures and animations
// are in their caches after the first opening, as when the player comes back;
// "first_open_ms" is that first opening. "build_ms" is the screen's own build,
// "frame_ms" the switch and the drawing of that first frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Scenes/Team/SelectScene.h"
#include "bench/HeadlessGame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

constexpr int kTutorialFinished = 100;  // guide step: no tutorial hint on the screen

/// A headless director with a player who owns three roles in the team and a pet.
class TeamScreenSession {
public:
    TeamScreenSession() {
        surface = openHeadlessGame(dataFolder.path());
        GlobalData::getInstance()->guideStep = kTutorialFinished;
        DBManager* db = DBManager::getInstance();
        for (int i = 0; i < 3; ++i) {
            db->setRoleLevelByID(i, 3);
            db->setSelectRoleByIndex(i, DBManager::kFirstRoleId + i);
        }
        db->setPetLockByIndex(0);
        db->setSelectPet(DBManager::kLastPetId);
        if (surface) engine::Director::getInstance()->runWithScene(engine::Scene::create());
    }
    ~TeamScreenSession() {
        engine::Director::getInstance()->reset();
        engine::Surface::close();
    }
    bool isReady() const { return surface != nullptr; }

    struct Opening {
        double build = 0;  ///< ms: the scene with the screen made
        double frame = 0;  ///< ms: the switch and the first frame drawn with it
        double total() const { return build + frame; }
    };
    static Opening open(int tab) {
        engine::Director* director = engine::Director::getInstance();
        const Clock::time_point start = Clock::now();
        director->replaceScene(SelectScene::scene(tab));
        const Clock::time_point built = Clock::now();
        director->drawFrame();
        return {ms(built - start), ms(Clock::now() - built)};
    }
    /// Leaves the screen (it saves the profile on its way out).
    static void leave() {
        engine::Director* director = engine::Director::getInstance();
        director->replaceScene(engine::Scene::create());
        director->drawFrame();
    }

private:
    TempFolder dataFolder;
    engine::Surface* surface = nullptr;
};

void BM_TeamScreenFirstFrame(benchmark::State& state) {
    TeamScreenSession session;
    if (!session.isReady()) {
        state.SkipWithError("no headless surface");
        return;
    }
    const int tab = static_cast<int>(state.range(0));
    const double first = TeamScreenSession::open(tab).total();
    TeamScreenSession::leave();
    double build = 0, frame = 0;
    for (auto _ : state) {
        const TeamScreenSession::Opening opening = TeamScreenSession::open(tab);
        state.SetIterationTime(opening.total() / 1000);
        build += opening.build;
        frame += opening.frame;
        TeamScreenSession::leave();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["build_ms"] = build / runs;
    state.counters["frame_ms"] = frame / runs;
    state.counters["first_open_ms"] = first;
}
BENCHMARK(BM_TeamScreenFirstFrame)
    ->Arg(SelectScene::kRoleTab)
    ->Arg(SelectScene::kPetTab)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
