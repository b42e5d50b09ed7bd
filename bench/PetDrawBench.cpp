// The pet draw headless at the design size: one frame of the spinning reel (the frame's
// step and its drawing, the strip seen through the clipped window, with the machine, its
// lamps and the dim around it) and opening the draw screen (building it over the
// running scene and drawing its first frame). Goals: a reel frame under 4 ms, the
// screen open under 16 ms.
#include <benchmark/benchmark.h>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Scenes/Team/DrawPetLayer.h"
#include "Scenes/Team/Scoller.h"
#include "Services/GameClock.h"
#include "Services/RandomSource.h"
#include "bench/HeadlessGame.h"
#include "engine/app/Surface.h"
#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr long long kFixedClock = 1798000000;  // seconds since the epoch, a fixed day
constexpr int kTutorialFinished = 100;         // guide step
constexpr int kFlowerIndex = 0;                // pet 140009, the row that rolls of 249 win
constexpr long kRollOfTheOwnedFlower = 248;    // the reel rolls next % 250 + 1
constexpr int kDiamonds = 1000;
constexpr int kSettleFrames = 30;  // the reel spins at full speed by then

/// A headless draw screen over an empty scene, for a player past the tutorial who owns
/// the flower, whose rolls are all that the reel gets: it spins on and never stops.
class DrawSession {
public:
    DrawSession() {
        surface = openHeadlessGame(dataFolder.path());
        RandomSource::setGenerator([] { return kRollOfTheOwnedFlower; });
        GameClock::setSource([] { return kFixedClock; });

        GlobalData::getInstance()->guideStep = kTutorialFinished;
        DBManager* db = DBManager::getInstance();
        db->setPetLockByIndex(kFlowerIndex);
        db->setMoney(0, 0, kDiamonds);
        if (!surface) return;
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->drawFrame();
    }
    ~DrawSession() {
        engine::Director::getInstance()->reset();
        engine::Surface::close();
        RandomSource::setGenerator(nullptr);
        GameClock::setSource(nullptr);
    }
    bool isReady() const { return scene != nullptr; }

    /// Pulls the lever as a finger would.
    static void pull(DrawPetLayer* screen) {
        engine::ui::Widget* lever = screen->getLever();
        const engine::Size size = lever->getContentSize();
        const engine::Vec2 at = lever->convertToWorldSpace({size.width / 2, size.height / 2});
        engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
        touches->touchBegan(0, at);
        touches->touchEnded(0, at);
    }

    engine::Scene* scene = nullptr;

private:
    TempFolder dataFolder;
    engine::Surface* surface = nullptr;
};

void BM_PetDrawReelFrame(benchmark::State& state) {
    DrawSession session;
    DrawPetLayer* screen = session.isReady() ? DrawPetLayer::open(DrawPetLayer::kFromLobby) : nullptr;
    if (!screen || !screen->getReel() || !screen->getLever()) {
        state.SkipWithError("the draw screen cannot be opened headless");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    director->drawFrame();
    DrawSession::pull(screen);
    for (int i = 0; i < kSettleFrames; ++i) director->drawFrame();
    for (auto _ : state) director->drawFrame();
    if (screen->getReel()->getPhase() != Scoller::Phase::Spinning)
        state.SkipWithError("the reel stopped: the frames timed are not the spinning reel's");
}
BENCHMARK(BM_PetDrawReelFrame)->Unit(benchmark::kMillisecond);

void BM_OpenPetDrawScreen(benchmark::State& state) {
    DrawSession session;
    if (!session.isReady()) {
        state.SkipWithError("no headless surface");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        DrawPetLayer* screen = DrawPetLayer::open(DrawPetLayer::kFromLobby);
        director->drawFrame();
        state.PauseTiming();
        if (!screen) {
            state.SkipWithError("the draw screen cannot be opened");
            break;
        }
        screen->removeFromParent();
        director->drawFrame();  // the screen goes with the frame's autorelease pool
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPetDrawScreen)->Unit(benchmark::kMillisecond);

}  // namespace
