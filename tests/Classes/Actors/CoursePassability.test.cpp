// Every course map must be clearable by a runner of the weakest kind (two jumps,
// no glide, no shield, no props), under the runner's own contact rules, at every
// speed the course can be met at, without a frame-perfect press: each jump the
// course demands must lie in a window of 7 frames (3 frames early or late around
// its middle) in which any press clears it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "Run/RunRules.h"
#include "tests/Classes/Actors/CoursePlanner.h"

namespace {

struct Chunk {
    std::string name;
    std::vector<std::string> maps;  // laid in this order between a run-in and a run-out
    int theme;
    RunMode mode;
    std::vector<int> speeds;  // points per frame the course is met at
};

void PrintTo(const Chunk& chunk, std::ostream* out) {
    *out << chunk.name;
}

std::string mapFile(const std::string& base) {
    return "Maps/" + base + ".tmx";
}

std::vector<Chunk> allChunks() {
    std::vector<Chunk> chunks;
    // The speed only rises: 11 at the start, 13 from the first M, 15 from the first H, 16 from the first D.
    const int slowest[] = {11, 13, 15, 16};
    const char families[] = {'E', 'M', 'H', 'D'};
    for (int theme : {1, 3}) {
        const std::string start = "start" + std::to_string(theme);
        chunks.push_back({start, {mapFile(start + "1"), mapFile(start + "2")}, theme, RunMode::Normal, {11, 16}});
        for (int f = 0; f < 4; ++f) {
            for (int draw = 1; draw <= 10; ++draw) {
                const std::string base =
                    std::string(1, families[f]) + std::to_string(theme) + "00" + std::to_string(draw);
                std::vector<int> speeds = {slowest[f]};
                if (slowest[f] != 16) speeds.push_back(16);
                chunks.push_back({base, {mapFile(base + "1"), mapFile(base + "2")}, theme, RunMode::Normal, speeds});
            }
        }
    }
    for (int i = 1; i <= 11; ++i) {
        chunks.push_back(
            {"learn" + std::to_string(i), {mapFile("learn" + std::to_string(i))}, 1, RunMode::Tutorial, {11}});
    }
    for (int i = 1; i <= 11; ++i) {
        const std::string base = "B1001" + std::to_string(i);
        chunks.push_back({base, {mapFile(base)}, 1, RunMode::Bonus, {11, 16}});
    }
    for (int i = 1; i <= 12; ++i) {
        const std::string base = "boss00" + std::to_string(i);
        chunks.push_back({base, {mapFile(base)}, 1, RunMode::Boss, {11, 16}});
    }
    return chunks;
}

class CoursePassability : public RunnerFixture, public testing::WithParamInterface<Chunk> {
protected:
    static constexpr int kWindow = 7;  // frames: a needed press may come 3 early or 3 late
    static constexpr int kMarginCheckFrames = 90;
    static constexpr int kRunOutMaps = 3;
    static constexpr int kLongestGap = 696;  // points: clearable at speed 11, but only by a tight double jump

    struct Run {
        std::vector<std::string> faults;
    };

    /// Lays run-in, chunk and run-out, spawns the course actors and runs the chunk at `speed`.
    Run runChunk(const Chunk& chunk, int speed) {
        layer = startLayer(chunk.theme, "0");
        putInRunMode(layer, chunk.mode);
        const std::string flat = mapFile("start" + std::to_string(chunk.theme) + "1");
        layer->generateMap(flat);
        const float chunkStart = layer->getCourseEnd();
        for (const std::string& map : chunk.maps) layer->generateMap(map);
        const float chunkEnd = layer->getCourseEnd();
        for (int i = 0; i < kRunOutMaps; ++i) layer->generateMap(flat);
        while (!layer->getPendingSpawns().empty()) layer->spawnPendingMonsters();

        runner = RunnerHarness::create(110001);
        layer->setTeam({runner, nullptr, nullptr});
        runner->setPosition(run_rules::kRunnerScreenShare * CourseSim::kScreenWidth, 300);
        runner->setRoleAndMapSpeedX(speed);
        runner->info.runSpeed = static_cast<float>(speed);
        // The weakest runner: no shield to absorb a hit and no dash to rise from a death.
        runner->info.hasAutoShield = false;
        runner->shielded = false;
        runner->info.reviveFlyCount = 0;
        if (chunk.mode == RunMode::Bonus) {
            // The bonus course is run as a giant.
            runner->setRoleInbInvincible(true);
            runner->setScale(2.0f);
        }

        CourseSim sim(layer, runner);
        CoursePlanner planner(sim);
        Run run;
        std::deque<CourseSim::State> history;  // the states of the last frames, oldest first
        const int maxFrames = static_cast<int>((chunkEnd + 200) / 10);
        for (int frame = 0; frame < maxFrames && runner->getPositionX() < chunkEnd + 100; ++frame) {
            const CoursePlanner::Decision d = planner.decide();
            const CourseSim::State now = sim.save();
            if (d.input == Input::Jump && d.needed && planner.jumpActs()) {
                checkMargin(sim, planner, history, now, run, chunkStart);
                sim.restore(now);
            }
            history.push_back(now);
            if (history.size() >= kWindow) history.pop_front();
            const Fate fate = sim.step(d.input);
            if (fate != Fate::Alive) {
                run.faults.push_back(describe("runner " + std::string(fateName(fate)), chunkStart));
                return run;
            }
        }
        if (runner->getPositionX() < chunkEnd + 100)
            run.faults.push_back(describe("did not reach the end", chunkStart));
        return run;
    }

    /// The press at offset 0 must lie in a window of kWindow frames in which every
    /// press clears what follows (the planner playing on after it).
    void checkMargin(CourseSim& sim, CoursePlanner& planner, const std::deque<CourseSim::State>& history,
                     const CourseSim::State& now, Run& run, float chunkStart) {
        auto pressWorksAt = [&](int offset) {
            if (offset < 0) {
                if (static_cast<int>(history.size()) < -offset) return false;
                sim.restore(history[history.size() + static_cast<size_t>(offset)]);
            } else {
                sim.restore(now);
                for (int i = 0; i < offset; ++i) {
                    if (sim.step(Input::Keep) != Fate::Alive) return false;
                }
            }
            return planner.survivesWith(Input::Jump, kMarginCheckFrames);
        };
        int earliest = 0, latest = 0;
        while (latest - earliest + 1 < kWindow && earliest > -(kWindow - 1) && pressWorksAt(earliest - 1)) --earliest;
        while (latest - earliest + 1 < kWindow && pressWorksAt(latest + 1)) ++latest;
        sim.restore(now);
        if (latest - earliest + 1 < kWindow) {
            char window[80];
            std::snprintf(window, sizeof window, "a needed jump has a window of %d frames (%+d..%+d)",
                          latest - earliest + 1, earliest, latest);
            run.faults.push_back(describe(window, chunkStart));
        }
    }

    std::string describe(const std::string& what, float chunkStart) const {
        char where[96];
        std::snprintf(where, sizeof where, " at %.0f points into the chunk (y %.0f)",
                      runner->getPositionX() - chunkStart, runner->getPositionY());
        return what + where;
    }
};

/// The check itself on hand-made courses: what it must pass and what it must fail.
class PassabilityCheck : public CoursePassability {
protected:
    /// A map of `width` points whose ground, top 128, has the given gaps (x, width),
    /// plus extra objects (Tiled XML of the "objects" group) and hazards (of the "monster" group).
    std::string groundMap(const std::string& name, int width, const std::vector<std::pair<int, int>>& gaps,
                          const std::string& extra = "", const std::string& hazards = "") {
        std::string objects = " <objectgroup id=\"2\" name=\"objects\">\n";
        int x = 0, id = 1;
        auto ground = [&](int from, int to) {
            objects += "  <object id=\"" + std::to_string(id++) + "\" type=\"0\" x=\"" + std::to_string(from) +
                       "\" y=\"512\" width=\"" + std::to_string(to - from) + "\" height=\"128\"/>\n";
        };
        for (const auto& [gapX, gapWidth] : gaps) {
            ground(x, gapX);
            x = gapX + gapWidth;
        }
        ground(x, width);
        objects += extra + " </objectgroup>\n";
        objects += " <objectgroup id=\"3\" name=\"monster\">\n" + hazards + " </objectgroup>\n";
        return writeMap(name, width / 32, objects);
    }
};

TEST_F(PassabilityCheck, FailsCoursesThatCannotBeClearedOrNeedAPerfectPress) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> gaps;
        std::string extra;
        const char* fault;  // part of the first fault, or null for none
        std::string hazards = "";
    };
    // A row of `count` spikes of 96 points side by side on the ground (map y 512 is its top).
    auto spikes = [](int x, int count) {
        std::string row;
        for (int i = 0; i < count; ++i) {
            row += "  <object id=\"" + std::to_string(100 + i) + "\" type=\"17\" x=\"" + std::to_string(x + 96 * i) +
                   "\" y=\"464\" width=\"96\" height=\"48\"/>\n";
        }
        return row;
    };
    const Case cases[] = {
        {"flat ground", {}, "", nullptr},
        {"a gap of 192", {{800, 192}}, "", nullptr},
        {"a gap no double jump spans", {{800, 1000}}, "", "fell below the screen"},
        {"a wall higher than two jumps",
         {},
         "  <object id=\"90\" type=\"0\" x=\"900\" y=\"112\" width=\"64\" height=\"400\"/>\n",
         "pushed off the left edge"},
        {"a gap only the longest double jump spans", {{800, kLongestGap}}, "", "window of"},
        {"spikes to jump", {}, "", nullptr, spikes(900, 1)},
        {"a bed of spikes no double jump spans", {}, "", "touched a hazard", spikes(900, 12)},
        {"a ground monster to stomp or jump",
         {},
         "",
         nullptr,
         "  <object id=\"200\" type=\"102\" x=\"1000\" y=\"432\" width=\"80\" height=\"80\"/>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Chunk chunk{c.what, {groundMap("check.tmx", 2400, c.gaps, c.extra, c.hazards)}, 1, RunMode::Normal, {11}};
        const Run run = runChunk(chunk, 11);
        if (c.fault) {
            const bool named = std::any_of(run.faults.begin(), run.faults.end(),
                                           [&](const std::string& f) { return f.find(c.fault) != std::string::npos; });
            EXPECT_TRUE(named) << testing::PrintToString(run.faults);
        } else {
            EXPECT_TRUE(run.faults.empty()) << run.faults.front();
        }
        layer->removeFromParent();
        layer = nullptr;
    }
}

TEST_P(CoursePassability, ClearsTheChunkWithRoomToSpare) {
    const Chunk& chunk = GetParam();
    for (int speed : chunk.speeds) {
        SCOPED_TRACE(testing::Message() << chunk.name << " at speed " << speed);
        const Run run = runChunk(chunk, speed);
        for (const std::string& fault : run.faults) ADD_FAILURE() << fault;
        layer->removeFromParent();
        layer = nullptr;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, CoursePassability, testing::ValuesIn(allChunks()),
                         [](const testing::TestParamInfo<Chunk>& info) { return info.param.name; });

}  // namespace
