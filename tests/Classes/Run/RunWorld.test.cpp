/*
 * Checks how a world is found from a node. `holding` goes by the node's direct parent alone, while
 * `around` also falls back to the live run. Two harness worlds show the case without a live run,
 * and a running GameScene shows the fallback.
 */
#include "Run/RunWorld.h"

#include <gtest/gtest.h>

#include "Scenes/Run/GameScene.h"
#include "tests/support/RunWorldFixture.h"

namespace {

class RunWorldLookup : public RunWorldFixture {};

TEST_F(RunWorldLookup, AnActorFindsTheWorldItIsAChildOf) {
    CourseHarness* world = startLayer(1, "0");
    CourseHarness* other = startLayer(1, "0");
    engine::Node* actor = engine::Node::create();
    world->addChild(actor);
    EXPECT_EQ(RunWorld::holding(*actor), world);
    EXPECT_EQ(RunWorld::around(*actor), world);

    // With two worlds at once, the answer has to come from the parent, not from the world started
    // last.
    other->addChild(engine::Node::create());
    ASSERT_EQ(other->getChildren().size(), 1u);
    EXPECT_EQ(RunWorld::holding(*other->getChildren().front()), other);

    // Only the parent counts: a node below an actor, one beside the worlds, a world itself.
    engine::Node* below = engine::Node::create();
    actor->addChild(below);
    engine::Node* beside = engine::Node::create();
    scene->addChild(beside);
    const engine::Node* notHeld[] = {below, beside, world, scene};
    for (const engine::Node* node : notHeld) {
        EXPECT_EQ(RunWorld::holding(*node), nullptr);
        EXPECT_EQ(RunWorld::around(*node), nullptr) << "outside a run nothing stands in";
    }
}

TEST_F(RunWorldLookup, ANodeLiftedOntoTheRunSceneStillReachesTheLiveRun) {
    runScene(GameScene::create());
    GameScene* run = GameScene::shareGameScene();
    ASSERT_NE(run, nullptr);
    ASSERT_NE(GameScene::shareGameLayer(), nullptr);
    engine::Node* lifted = engine::Node::create();
    run->addChild(lifted);
    // The parent here is the scene, not the world, so only `around` finds the layer.
    EXPECT_EQ(RunWorld::holding(*lifted), nullptr);
    EXPECT_EQ(RunWorld::around(*lifted), GameScene::shareGameLayer());
    EXPECT_EQ(RunWorld::live(), GameScene::shareGameLayer());

    // Once the scene is replaced, `live` must not keep the old layer.
    runEmptyScene();
    EXPECT_EQ(RunWorld::live(), nullptr);
}

}  // namespace
