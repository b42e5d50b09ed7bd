#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

/// Fixture for tests that drive the engine: every test starts and ends with a
/// fresh director (no running scene, nothing scheduled, no running actions,
/// autorelease pool drained, default resolution, no renderer).
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Director& director() { return *engine::Director::getInstance(); }
    /// Runs `frames` frames of the director's fixed step.
    void stepFrames(int frames);
    /// Makes `scene` the running scene now (a running one is replaced with one frame).
    engine::Scene* runScene(engine::Scene* scene);
    /// Runs a new empty scene and returns it.
    engine::Scene* runEmptyScene();
};
