/*
 * Steps the director frame by frame and checks what it does with scenes, time, drawing and reset.
 * Recording scenes and nodes append their events to a log and count their destruction, so a test
 * can compare an exact order of events. Replacing a scene only files a request, and the switch
 * comes at the start of the next frame. Frames run when a test calls stepFrames, and the log is
 * cleared where setup events would get in the way.
 */
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "tests/engine/scene/TestNodes.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color4B;
using engine::Node;
using engine::RefPtr;
using engine::ResolutionPolicy;
using engine::Size;

class DirectorTest : public EngineTest {
protected:
    // Recording nodes write to the log and the counter through pointers, so both have to outlive
    // the nodes.
    Log log;
    int deaths = 0;
};

TEST_F(DirectorTest, DesignResolutionFollowsThePolicy) {
    struct Case {
        Size frame;
        ResolutionPolicy policy;
        Size expectedWin;
    };
    // The policy keeps one side of the 960 x 640 design and fits the other to the frame's shape.
    // 1920 x 1080 at fixed height gives 640 * 1920 / 1080 = 1137.78 wide; 1024 x 768 at fixed
    // width gives 960 * 768 / 1024 = 720 high. 1440 x 960 has the design's own shape, so both
    // policies agree on it.
    const Case cases[] = {
        {{1920, 1080}, ResolutionPolicy::FixedHeight, {1137.78f, 640}},
        {{1024, 768}, ResolutionPolicy::FixedWidth, {960, 720}},
        {{1440, 960}, ResolutionPolicy::FixedWidth, {960, 640}},
        {{1440, 960}, ResolutionPolicy::FixedHeight, {960, 640}},
        {{800, 480}, ResolutionPolicy::FixedHeight, {1066.67f, 640}},
        {{1024, 768}, ResolutionPolicy::FixedHeight, {853.33f, 640}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.frame.width << "x" << c.frame.height
                               << (c.policy == ResolutionPolicy::FixedHeight ? " fixed height" : " fixed width"));
        director().setFrameSize(c.frame);
        director().setDesignResolutionSize({960, 640}, c.policy);
        // The expected sizes are rounded to two decimals, hence the tolerance.
        EXPECT_NEAR(director().getWinSize().width, c.expectedWin.width, 0.01);
        EXPECT_NEAR(director().getWinSize().height, c.expectedWin.height, 0.01);
        EXPECT_EQ(director().getVisibleSize(), director().getWinSize());
        EXPECT_EQ(director().getVisibleOrigin(), engine::Vec2(0, 0));
        EXPECT_EQ(director().getDesignResolutionSize(), (engine::Size{960, 640})) << "kept as given";
        // The scale is pixels per design unit: 1080 / 640 = 1.6875 in the first case.
        EXPECT_NEAR(director().getContentScale(), c.frame.height / c.expectedWin.height, 1e-4);
    }
}

TEST_F(DirectorTest, ScenesAndLayersCoverTheWindow) {
    // Set before the scene and layer are made, because both are checked right after creation
    // without a frame in between.
    director().setFrameSize({1920, 1080});
    director().setDesignResolutionSize({960, 640}, ResolutionPolicy::FixedHeight);
    RefPtr<engine::Scene> scene = engine::Scene::create();
    RefPtr<engine::Layer> layer = engine::Layer::create();
    EXPECT_EQ(scene->getContentSize(), director().getWinSize());
    EXPECT_EQ(layer->getContentSize(), director().getWinSize());
}

TEST_F(DirectorTest, ReplacedSceneLeavesAtTheStartOfTheNextFrameBeforeTheNewOneEnters) {
    auto* first = RecordingScene::create("first", &log, &deaths);
    first->addChild(RecordingNode::create("first child", &log, &deaths));
    director().runWithScene(first);
    EXPECT_EQ(director().getRunningScene(), first);
    // With no scene running yet, the first one enters at once, without waiting for a frame.
    EXPECT_EQ(log, (Log{"enter first", "enter first child"}));

    stepFrames(1);
    log.clear();
    auto* second = RecordingScene::create("second", &log, &deaths);
    second->addChild(RecordingNode::create("second child", &log, &deaths));
    director().replaceScene(second);
    // Until the next frame the old scene stays the running one, and neither scene is told
    // anything.
    EXPECT_EQ(director().getRunningScene(), first);
    EXPECT_TRUE(log.empty());

    stepFrames(1);
    EXPECT_EQ(director().getRunningScene(), second);
    // Children leave before their parent and enter after it, and the old scene is out entirely
    // before the new one comes in.
    EXPECT_EQ(log, (Log{"exit first child", "exit first", "enter second", "enter second child"}));
    // The old scene and its child. The test holds only raw pointers to them, so the first scene
    // must not be touched after this frame.
    EXPECT_EQ(deaths, 2);
}

TEST_F(DirectorTest, OldSceneIsCleanedUpEvenWhenSomeoneStillHoldsIt) {
    RefPtr<RecordingScene> first = RecordingScene::create("first", &log);
    first->schedule([this](float) { log.push_back("first timer"); }, "timer");
    director().runWithScene(first.get());
    // No frame runs between the two calls, so the switch comes before the first scene's timer has
    // had a turn.
    director().replaceScene(engine::Scene::create());
    stepFrames(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "first timer"), 0);
    // The RefPtr keeps the scene alive, so the timer must have been removed by the cleanup and not
    // by destruction.
    EXPECT_FALSE(first->isScheduled("timer"));
}

TEST_F(DirectorTest, SecondReplaceBeforeTheSwitchWinsAndTheDroppedSceneIsFreed) {
    director().runWithScene(RecordingScene::create("first", &log));
    director().replaceScene(RecordingScene::create("dropped", &log, &deaths));
    auto* winner = RecordingScene::create("winner", &log);
    director().replaceScene(winner);
    stepFrames(1);
    EXPECT_EQ(director().getRunningScene(), winner);
    // The dropped scene leaves no entry here: it never entered, so it has no exit either.
    EXPECT_EQ(log, (Log{"enter first", "exit first", "enter winner"}));
    // Only the dropped scene was given the counter, so this one death is its own.
    EXPECT_EQ(deaths, 1);
}

TEST_F(DirectorTest, ReplacingFromInsideTheOldScenesCallbackIsSafe) {
    auto* first = RecordingScene::create("first", &log, &deaths);
    auto* second = RecordingScene::create("second", &log);
    // Kept by hand because the scene waits for the callback with no other owner, and the
    // autorelease pool could free it before then.
    second->retain();
    first->schedule(
        [this, second](float) {
            director().replaceScene(second);
            // Released only once the director has been given the scene; doing it earlier could
            // free the scene about to be shown.
            second->release();
            log.push_back("requested");
        },
        "switch");
    director().runWithScene(first);
    // The first frame runs the callback and the second makes the switch, so the old scene is not
    // destroyed while its own callback is running.
    stepFrames(2);
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_EQ(log, (Log{"enter first", "requested", "exit first", "enter second"}));
    EXPECT_EQ(deaths, 1);
}

TEST_F(DirectorTest, FrameStepsUpdatesThenActionsThenKeyedCallbacksWithTheFixedInterval) {
    runEmptyScene();
    auto* node = RecordingNode::create("node", &log);
    director().getRunningScene()->addChild(node);
    std::vector<float> steps;
    node->onUpdate = [&](RecordingNode*) { log.push_back("update"); };
    node->schedule(
        [&](float dt) {
            log.push_back("timer");
            steps.push_back(dt);
        },
        "timer");
    node->runAction(StepAction::create([&](Node*) { log.push_back("action"); }));
    // The timer, the action and the update are registered in the reverse of the order expected
    // below, so that order has to come from the frame itself.
    node->scheduleUpdate();
    log.clear();

    stepFrames(1);
    EXPECT_EQ(log, (Log{"update", "action", "timer"}));
    director().setAnimationInterval(1.0 / 30.0);
    stepFrames(1);
    ASSERT_EQ(steps.size(), 2u);
    // The step handed out is the interval in force, not measured time, so both values are known
    // exactly: 1/60 before the change and 1/30 after it.
    EXPECT_FLOAT_EQ(steps[0], 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(steps[1], 1.0f / 30.0f);
    EXPECT_EQ(director().getTotalFrames(), 2u);
}

TEST_F(DirectorTest, StoppedAnimationFreezesTheFrameUntilRestarted) {
    runEmptyScene();
    int updates = 0;
    director().getScheduler()->scheduleUpdate(
        nullptr, [&](float) { ++updates; }, 0, false);
    director().stopAnimation();
    EXPECT_FALSE(director().isAnimating());
    // While stopped, these steps do nothing: they run no updates and do not add to the frame
    // count.
    stepFrames(3);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(director().getTotalFrames(), 0u);

    director().startAnimation();
    stepFrames(1);
    // The three frozen frames are not made up for; one step after the restart brings one update.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(director().getTotalFrames(), 1u);
}

TEST_F(DirectorTest, FrameDrawsTheRunningSceneThroughTheRenderer) {
    director().setFrameSize({1920, 1080});
    director().setDesignResolutionSize({960, 640}, ResolutionPolicy::FixedHeight);
    RecordingRenderer renderer;
    director().setRenderer(&renderer);
    auto* scene = RecordingScene::create("scene", &log);
    scene->addChild(RecordingNode::create("child", &log));
    runScene(scene);
    // Drops the entries made on entering, so that the log holds only the drawing of the next
    // frame.
    log.clear();

    stepFrames(1);
    EXPECT_EQ(renderer.calls, (Log{"projection", "begin", "end"}));
    // The projection takes two sizes: the fitted window size, about 1137.78 x 640, in design units
    // and the full frame in pixels.
    EXPECT_EQ(renderer.projectionDesign, director().getWinSize());
    EXPECT_EQ(renderer.projectionPixels, (Size{1920, 1080}));
    EXPECT_EQ(log, (Log{"draw scene", "draw child"}));
}

TEST_F(DirectorTest, ColourLayerDrawsTwoFlatTrianglesOverItsRectangle) {
    RecordingRenderer renderer;
    director().setRenderer(&renderer);
    engine::Scene* scene = runEmptyScene();
    auto* holder = Node::create();
    holder->setPosition(100, 50);
    // Cascades to the layer below as 178 * 128 / 255 = 89.3, which gives the alpha of 89 expected
    // further down.
    holder->setOpacity(128);
    holder->setCascadeOpacityEnabled(true);
    scene->addChild(holder);
    holder->addChild(engine::LayerColor::create(Color4B{0, 0, 0, 178}, 200, 100));
    auto* full = engine::LayerColor::create(Color4B{10, 20, 30, 255});
    // The lower order puts it behind the holder although it is added later, so it is drawn[0] and
    // the smaller layer is drawn[1].
    scene->addChild(full, -1);
    EXPECT_EQ(full->getContentSize(), director().getWinSize());

    stepFrames(1);
    ASSERT_EQ(renderer.drawn.size(), 2u);
    const RecordingRenderer::Triangles& modal = renderer.drawn[1];
    EXPECT_EQ(modal.texture, nullptr);
    ASSERT_EQ(modal.indices.size(), 6u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // Walks the indices, not the vertex list, so the bounds cover only corners that are really
    // drawn. They start far outside the scene, so the first corner replaces them.
    for (int index : modal.indices) {
        ASSERT_GE(index, 0);
        ASSERT_LT(index, static_cast<int>(modal.vertices.size()));
        const engine::Vertex& v = modal.vertices[index];
        EXPECT_EQ(v.color, (Color4B{0, 0, 0, 89}));  // 178 under a half-transparent cascading parent
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    EXPECT_EQ(engine::Rect(minX, minY, maxX - minX, maxY - minY), engine::Rect(100, 50, 200, 100));
    // Two distinct triangles that share the diagonal cover the rectangle.
    auto area = [&](int t) {
        const auto& p = modal.vertices;
        const engine::Vec2 a = p[modal.indices[3 * t]].position, b = p[modal.indices[3 * t + 1]].position,
                           c = p[modal.indices[3 * t + 2]].position;
        // Half the cross product of two edges; taking its absolute value makes the winding order
        // irrelevant. Each half of the 200 x 100 rectangle comes to 10000.
        return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    };
    EXPECT_FLOAT_EQ(area(0) + area(1), 200.0f * 100.0f);
    EXPECT_EQ(renderer.drawn[0].vertices[0].color, (Color4B{10, 20, 30, 255}));
}

TEST_F(DirectorTest, ResetDropsTheSceneAndEverythingScheduled) {
    int updates = 0;
    auto* scene = RecordingScene::create("scene", &log, &deaths);
    scene->schedule([&](float) { ++updates; }, "timer");
    director().runWithScene(scene);
    director().getScheduler()->performNextFrame([&] { ++updates; });
    director().end();
    stepFrames(1);
    // Calling end only raises a request: a further frame can still be stepped and leaves it
    // raised, and reset takes it back.
    EXPECT_TRUE(director().isEndRequested());

    director().reset();
    EXPECT_EQ(director().getRunningScene(), nullptr);
    // The director was the scene's last owner, so reset frees it, after the exit that the log
    // shows.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(log.back(), "exit scene");
    EXPECT_FALSE(director().isEndRequested());
    EXPECT_EQ(director().getTotalFrames(), 0u);
    // Cleared because the frame stepped above may already have run both callbacks.
    updates = 0;
    director().getScheduler()->performNextFrame([&] { ++updates; });
    // A second reset, now with no scene running, must discard the queued callback and not just
    // delay it; two frames are stepped to show that.
    director().reset();
    stepFrames(2);
    EXPECT_EQ(updates, 0);
}

}  // namespace
