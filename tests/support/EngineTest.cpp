/*
 * Resets the shared director around each test, so that no scene or schedule leaks into the next.
 */
#include "tests/support/EngineTest.h"

void EngineTest::SetUp() {
    director().reset();
}

void EngineTest::TearDown() {
    director().reset();
}

void EngineTest::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) director().drawFrame();
}

engine::Scene* EngineTest::runScene(engine::Scene* scene) {
    if (!director().getRunningScene()) {
        director().runWithScene(scene);
    } else {
        // The replacement takes effect with a frame, hence the step before returning.
        director().replaceScene(scene);
        stepFrames(1);
    }
    return scene;
}

engine::Scene* EngineTest::runEmptyScene() {
    return runScene(engine::Scene::create());
}
