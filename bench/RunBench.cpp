// A run as the player sees it, headless, with a fixed seed and a fixed clock: the
// game layer's step, the whole frame (step, every other node's update, actions and
// drawing) and the actors' share, over a minute that follows a minute of lead-in
// (the course is busier by then) and holds the boss and a pet; and the memory of a
// ten-minute run. A simple look-ahead player steers; a runner that
// dies anyway is revived at once, so that the run never leaves the course.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Actors/Boss.h"
#include "Actors/Pet.h"
#include "Actors/Pet2.h"
#include "Actors/Role1.h"
#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Run/GameUILayer.h"
#include "Scenes/Run/PauseLayer.h"
#include "Scenes/Run/RebornLayer.h"
#include "Scenes/Run/ResultLayer.h"
#include "Scenes/Shared/OfferLayer.h"
#include "Services/GameClock.h"
#include "Services/RandomSource.h"
#include "bench/HeadlessGame.h"
#include "bench/Timings.h"
#include "engine/app/Surface.h"
#include "engine/base/Value.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserSettings.h"
#include "engine/ui/Widget.h"
#include "tests/support/TempFolder.h"

namespace {

using bench::Clock;
using bench::median;
using bench::micros;
using bench::percentile;
using bench::worst;

constexpr int kBusyFrames = 3600;             // one minute at 60 frames per second
constexpr int kTwoMinutes = 7200;             // frames
constexpr int kTenMinutes = 36000;            // frames
constexpr int kLeadIn = 3600;                 // frames played before the measured stretch: the course gets busier
constexpr int kBossCalledAt = kLeadIn + 600;  // frame at which the boss map is called
constexpr unsigned kSeed = 20261226;
constexpr long long kFixedClock = 1798000000;  // seconds since the epoch, a fixed day
constexpr int kTutorialFinished = 100;         // guide step
constexpr int kPetSteps = 600;                 // extra pet steps timed after the run
constexpr int kTouchId = 0;
constexpr double kRareShare = 0.99;  // the step of all but the rarest frames
constexpr double kMegabyte = 1024.0 * 1024.0;

// Look-ahead of the player, in frames of the current speed.
constexpr float kJumpLead = 6;
constexpr float kWallLead = 8;
constexpr float kFallLead = 14;
constexpr float kStepUp = 5;     // points a runner walks up without a jump
constexpr float kStepDown = 40;  // points a runner drops onto without a jump

/// A line of /proc/self/status in bytes ("VmHWM", "VmRSS"); 0 when it cannot be read.
double statusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1) * 1024;
    }
    return 0;
}

/// The bear, timing its own frame step.
class TimedRunner : public Role1 {
public:
    static TimedRunner* create() { return engine::createObject<TimedRunner>(); }
    void update(float dt) override {
        const Clock::time_point start = Clock::now();
        Role1::update(dt);
        spent += Clock::now() - start;
    }
    Clock::duration spent{};

protected:
    TimedRunner() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};

/// Stamps the time when the scheduler reaches it; two of them, first and last in
/// priority, bracket every node's own per-frame update.
class UpdateProbe : public engine::Node {
public:
    static UpdateProbe* create() { return engine::createObject<UpdateProbe>(); }
    void update(float) override { stamp = Clock::now(); }
    Clock::time_point stamp;

protected:
    UpdateProbe() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};

/// Presses jump when the ground ends or a wall comes within the look-ahead, and
/// jumps again in the air over a gap.
class LookAheadPlayer {
public:
    void steer(GameLayer& layer, Role& runner) {
        if (jumpHeld) {
            layer.ClickedEvent(GameLayer::kClickJump, static_cast<int>(engine::ui::TouchEventType::Ended));
            jumpHeld = false;
            return;
        }
        const Role::PState state = runner.getState();
        const float speed = static_cast<float>(layer.getScrollSpeed());
        const engine::Vec2 feet = runner.getPosition();
        const float right = feet.x + runner.getContentSize().width;
        bool jump = false;
        if (state == Role::PState::Running) {
            jump = !groundAt(layer, right + speed * kJumpLead, feet.y) || wallAhead(layer, runner, speed);
        } else if (state == Role::PState::JumpDown) {
            jump = !anyGroundBelow(layer, feet.x, right + speed * kFallLead, feet.y);
        }
        if (!jump) return;
        layer.ClickedEvent(GameLayer::kClickJump, static_cast<int>(engine::ui::TouchEventType::Began));
        jumpHeld = true;
        ++jumps;
    }
    int jumps = 0;

private:
    struct Surface {
        float left, right, bottom, top;
    };
    template <class Visit>
    static void forEachSurface(GameLayer& layer, Visit visit) {
        for (const CourseSurface& p : layer.getPlatforms()) visit(Surface{p.x, p.right(), p.y, p.top()});
        for (engine::Node* block : layer.getBlocksList()) {
            const engine::Rect r = block->getBoundingBox();
            visit(Surface{r.getMinX(), r.getMaxX(), r.getMinY(), r.getMaxY()});
        }
    }
    static bool groundAt(GameLayer& layer, float x, float feetY) {
        bool found = false;
        forEachSurface(layer, [&](const Surface& s) {
            found |= x >= s.left && x <= s.right && s.top <= feetY + kStepUp && s.top >= feetY - kStepDown;
        });
        return found;
    }
    static bool anyGroundBelow(GameLayer& layer, float from, float to, float feetY) {
        bool found = false;
        forEachSurface(layer, [&](const Surface& s) { found |= s.right >= from && s.left <= to && s.top <= feetY; });
        return found;
    }
    static bool wallAhead(GameLayer& layer, Role& runner, float speed) {
        const engine::Vec2 feet = runner.getPosition();
        const float right = feet.x + runner.getContentSize().width;
        const float head = feet.y + runner.getContentSize().height;
        bool found = false;
        forEachSurface(layer, [&](const Surface& s) {
            found |=
                s.left >= right && s.left <= right + speed * kWallLead && s.top > feet.y + kStepUp && s.bottom < head;
        });
        return found;
    }
    bool jumpHeld = false;
};

/// What one frame cost.
struct FrameCost {
    double step = 0;      ///< GameLayer::update, with the runner's and the pet's steps
    double frame = 0;     ///< the step plus the director's frame (other updates, actions, drawing)
    double runner = 0;    ///< the runner's step
    double ownSteps = 0;  ///< every other node's own per-frame update (monsters, the boss)
    size_t objects = 0;   ///< live course actors (monsters, props, blocks)
};

/// A headless run of the game's own scenes with the profile of a player past the tutorial.
class RunSession {
public:
    RunSession() {
        surface = openHeadlessGame(dataFolder.path());
        std::mt19937 generator(kSeed);
        RandomSource::setGenerator([generator]() mutable { return static_cast<long>(generator() >> 1); });
        GameClock::setSource([] { return kFixedClock; });
        engine::Director* director = engine::Director::getInstance();

        engine::UserSettings::getInstance()->setIntegerForKey(GlobalData::kGuideStepSetting, kTutorialFinished);
        GlobalData::getInstance()->guideStep = kTutorialFinished;
        DBManager* db = DBManager::getInstance();
        db->setSelectRoleByIndex(0, Role1::kRoleId);
        db->setSelectRoleByIndex(1, -1);
        db->setSelectRoleByIndex(2, -1);
        db->setSelectPet(Pet2::kPetId);

        if (!surface) return;
        scene = GameScene::create();
        if (!scene) return;
        director->runWithScene(scene);
        director->drawFrame();
        layer = GameScene::shareGameLayer();
        runner = TimedRunner::create();
        if (!layer || !runner) return;
        // The bench steps the layer itself, to time it apart from the rest of the frame.
        layer->unscheduleUpdate();
        layer->setTeam({runner, nullptr, nullptr});
        first = UpdateProbe::create();
        last = UpdateProbe::create();
        scene->addChild(first);
        scene->addChild(last);
        first->scheduleUpdate(INT_MIN);
        last->scheduleUpdate(INT_MAX);
    }
    ~RunSession() {
        engine::Director::getInstance()->reset();
        engine::Surface::close();
        RandomSource::setGenerator(nullptr);
        GameClock::setSource(nullptr);
    }
    bool isReady() const { return layer && runner; }

    FrameCost playFrame() {
        // The next course extension's roll wins (once the run has passed the first 999 m).
        if (frames == kBossCalledAt) layer->getBossRoll().winNext(GlobalData::getInstance()->runDistance);
        reviveIfOver();
        dismissHint();
        player.steer(*layer, *runner);
        engine::Director* director = engine::Director::getInstance();
        const float dt = static_cast<float>(director->getAnimationInterval());
        runner->spent = {};
        const Clock::time_point start = Clock::now();
        layer->update(dt);
        const Clock::time_point stepped = Clock::now();
        director->drawFrame();
        const Clock::time_point drawn = Clock::now();
        ++frames;
        if (layer->getChildByTag(Boss::kLayerTag)) ++bossFrames;

        FrameCost cost;
        cost.step = micros(stepped - start);
        cost.frame = micros(drawn - start);
        cost.runner = micros(runner->spent);
        cost.ownSteps = micros(last->stamp - first->stamp);
        cost.objects = layer->getMonstersList().size() + layer->getPropsList().size() + layer->getBlocksList().size();
        return cost;
    }

    /// Microseconds of each of `steps` pet steps in the run as it stands.
    std::vector<double> timePetSteps(int steps) {
        std::vector<double> costs;
        Pet* pet = layer->getPet();
        if (!pet) return costs;
        const float dt = static_cast<float>(engine::Director::getInstance()->getAnimationInterval());
        for (int i = 0; i < steps; ++i) {
            const Clock::time_point start = Clock::now();
            pet->update(dt);
            costs.push_back(micros(Clock::now() - start));
        }
        return costs;
    }

    int frames = 0;
    int bossFrames = 0;
    int revives = 0;
    int hintTaps = 0;
    LookAheadPlayer player;

private:
    /// A hint that paused the run is dismissed by a tap, as a player does.
    void dismissHint() {
        if (!layer->isRunPaused() || layer->isRunnerDead() || layer->isPetCarrying()) return;
        engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
        const engine::Size screen = engine::Director::getInstance()->getWinSize();
        const engine::Vec2 middle{screen.width / 2, screen.height / 2};
        input->touchBegan(kTouchId, middle);
        input->touchEnded(kTouchId, middle);
        ++hintTaps;
    }

    /// The death flow paused the run and opened an offer or the result: close it and revive.
    void reviveIfOver() {
        if (!layer->isRunPaused() || !layer->isRunnerDead()) return;
        std::vector<engine::Node*> overlays;
        for (engine::Node* child : scene->getChildren()) {
            if (dynamic_cast<RebornLayer*>(child) || dynamic_cast<ResultLayer*>(child) ||
                dynamic_cast<PauseLayer*>(child))
                overlays.push_back(child);
        }
        if (GameUILayer* hud = GameScene::shareUILayer()) {
            for (engine::Node* child : hud->getChildren()) {
                if (dynamic_cast<OfferLayer*>(child)) overlays.push_back(child);
            }
        }
        for (engine::Node* overlay : overlays) overlay->removeFromParent();
        GlobalData::getInstance()->reviveOfferCount = 0;
        layer->ClickedEvent(GameLayer::kClickRevive, static_cast<int>(engine::ui::TouchEventType::Ended));
        ++revives;
    }

    TempFolder dataFolder;
    engine::Surface* surface = nullptr;
    GameScene* scene = nullptr;
    GameLayer* layer = nullptr;
    TimedRunner* runner = nullptr;
    UpdateProbe* first = nullptr;
    UpdateProbe* last = nullptr;
};

void BM_RunFrames(benchmark::State& state) {
    for (auto _ : state) {
        RunSession run;
        if (!run.isReady()) {
            state.SkipWithError("the run scene could not be made");
            return;
        }
        for (int i = 0; i < kLeadIn; ++i) run.playFrame();
        const int bossFramesBefore = run.bossFrames, revivesBefore = run.revives, hintTapsBefore = run.hintTaps,
                  jumpsBefore = run.player.jumps;
        std::vector<double> steps, frames, actors, runners, ownSteps;
        size_t objects = 0, mostObjects = 0;
        for (int i = 0; i < kBusyFrames; ++i) {
            const FrameCost cost = run.playFrame();
            steps.push_back(cost.step);
            frames.push_back(cost.frame);
            runners.push_back(cost.runner);
            ownSteps.push_back(cost.ownSteps);
            actors.push_back(cost.runner + cost.ownSteps);
            objects += cost.objects;
            mostObjects = std::max(mostObjects, cost.objects);
        }
        const std::vector<double> petSteps = run.timePetSteps(kPetSteps);
        state.counters["step_median_us"] = median(steps);
        state.counters["step_p99_us"] = percentile(steps, kRareShare);
        state.counters["step_worst_us"] = worst(steps);
        state.counters["frame_median_us"] = median(frames);
        state.counters["frame_worst_us"] = worst(frames);
        state.counters["actors_median_us"] = median(actors) + median(petSteps);
        state.counters["runner_median_us"] = median(runners);
        state.counters["pet_median_us"] = median(petSteps);
        state.counters["own_steps_median_us"] = median(ownSteps);
        state.counters["own_steps_worst_us"] = worst(ownSteps);
        state.counters["objects_mean"] = static_cast<double>(objects) / kBusyFrames;
        state.counters["objects_most"] = static_cast<double>(mostObjects);
        state.counters["boss_frames"] = run.bossFrames - bossFramesBefore;
        state.counters["revives"] = run.revives - revivesBefore;
        state.counters["jumps"] = run.player.jumps - jumpsBefore;
        state.counters["hint_taps"] = run.hintTaps - hintTapsBefore;
    }
}
BENCHMARK(BM_RunFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TenMinuteRunMemory(benchmark::State& state) {
    for (auto _ : state) {
        RunSession run;
        if (!run.isReady()) {
            state.SkipWithError("the run scene could not be made");
            return;
        }
        // Every two minutes, so that a slow climb shows apart from a single step; the
        // heap in use tells a climb of live allocations from one of freed pages kept.
        std::vector<double> samples, heap;
        for (int i = 0; i < kTenMinutes; ++i) {
            run.playFrame();
            if ((i + 1) % kTwoMinutes != 0) continue;
            samples.push_back(statusBytes("VmRSS"));
            heap.push_back(static_cast<double>(mallinfo2().uordblks));
        }
        for (size_t i = 0; i < samples.size(); ++i)
            state.counters["rss_" + std::to_string(2 * (i + 1)) + "min_mb"] = samples[i] / kMegabyte;
        state.counters["heap_growth_after_2min_mb"] = (heap.back() - heap.front()) / kMegabyte;
        const double atTwoMinutes = samples.front();
        const double atTenMinutes = samples.back();
        state.counters["growth_after_2min_mb"] = (atTenMinutes - atTwoMinutes) / kMegabyte;
        state.counters["peak_rss_mb"] = statusBytes("VmHWM") / kMegabyte;
        state.counters["boss_frames"] = run.bossFrames;
        state.counters["revives"] = run.revives;
    }
}
BENCHMARK(BM_TenMinuteRunMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
