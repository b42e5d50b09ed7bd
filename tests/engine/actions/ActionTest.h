#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

/// A running scene to put nodes in; actions step with the director's frames (1/60 s).
class ActionTest : public EngineTest {
protected:
    static constexpr int kFramesPerSecond = 60;

    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
    }

    /// A plain node in the running scene (its actions run at once).
    engine::Node* addNode(engine::Vec2 position = {}) {
        engine::Node* node = engine::Node::create();
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }

    void stepSeconds(float seconds) { stepFrames(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }

    engine::Scene* scene = nullptr;
};

inline void expectNear(const engine::Vec2& actual, const engine::Vec2& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
