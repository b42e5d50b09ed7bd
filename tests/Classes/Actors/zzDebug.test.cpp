/*
 * Lets the planner run one chunk of course, named by the CHUNK environment variable, and prints
 * the runner's state and the chosen input for a stretch of it. Without CHUNK the test is skipped.
 * It asserts nothing: a death is printed and ends the loop.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include "tests/Classes/Actors/CoursePlanner.h"
namespace {
class DebugRun : public RunnerFixture {};
TEST_F(DebugRun, Trace) {
    const char* chunkName = std::getenv("CHUNK");
    if (!chunkName) GTEST_SKIP();
    std::string name = chunkName;
    int speed = std::atoi(std::getenv("SPEED"));
    // The second character of the chunk name is the theme digit: a 3 there gives theme 3 and the
    // opening map Maps/start31.tmx.
    int theme = name[1] - '0';
    layer = startLayer(theme, "0");
    std::string flat = "Maps/start" + std::to_string(theme) + "1.tmx";
    layer->generateMap(flat);
    float start = layer->getCourseEnd();
    layer->generateMap("Maps/" + name + "1.tmx");
    layer->generateMap("Maps/" + name + "2.tmx");
    float end = layer->getCourseEnd();
    // The loop below runs 100 points past the end of the chunk, so the course has to go on there.
    for (int i = 0; i < 3; ++i) layer->generateMap(flat);
    while (!layer->getPendingSpawns().empty()) layer->spawnPendingMonsters();
    runner = RunnerHarness::create(110001);
    layer->addChild(runner, 2);
    runner->setPosition(192, 300);
    runner->setRoleAndMapSpeedX(speed);
    runner->info.runSpeed = speed;
    CourseSim sim(layer, runner);
    CoursePlanner planner(sim);
    int from = std::atoi(std::getenv("FROM")), to = std::atoi(std::getenv("TO"));
    for (int f = 0; f < 2000 && runner->getPositionX() < end + 100; ++f) {
        auto d = planner.decide();
        float rx = runner->getPositionX() - start;
        if (rx >= from && rx <= to)
            std::printf("f%d x=%.1f y=%.1f st=%d jc=%d in=%d need=%d\n", f, rx, runner->getPositionY(),
                        (int)runner->getState(), runner->jumpCount, (int)d.input, d.needed);
        Fate fate = sim.step(d.input);
        if (fate != Fate::Alive) { std::printf("dead %s\n", fateName(fate)); break; }
    }
}
}
