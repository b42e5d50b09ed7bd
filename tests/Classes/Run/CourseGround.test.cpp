// The course's ground on its own: a plain world node, a block list of the test's.
#include "Run/CourseGround.h"

#include <gtest/gtest.h>

#include <list>

#include "Actors/StaticMonster.h"
#include "engine/render/Sprite.h"
#include "tests/support/EngineTest.h"

namespace {

class GroundAlone : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        world = engine::Node::create();
        runEmptyScene()->addChild(world);
        box = engine::Node::create();
        world->addChild(box);
        box->setContentSize({70, 95});
    }
    engine::Node* world = nullptr;
    engine::Node* box = nullptr;
    std::list<Monster*> blocks;
};

TEST_F(GroundAlone, BlocksAnswerBeforePlatformsAndEachSideMovesTheBoxItsWay) {
    CourseGround ground(*world, blocks);
    ground.addPlatform({0, 0, 0, 1000, 128});
    box->setPosition(100, 120);  // feet inside the platform's top
    EXPECT_TRUE(ground.examCollision(CourseGround::kFeet, box));
    EXPECT_EQ(box->getPositionY(), 128) << "put on the top";
    EXPECT_FALSE(ground.examCollision(CourseGround::kHead, box));

    // A block in front pushes the box back, and the same feet query does not land it on the block.
    StaticMonster* block = StaticMonster::create(Monster::Block1);
    world->addChild(block);
    block->setAnchorPoint({0, 0});
    block->setContentSize({60, 60});
    block->setPosition(150, 100);
    blocks.push_back(block);
    EXPECT_TRUE(ground.examCollisionWithBlocks(CourseGround::kFront, box));
    EXPECT_EQ(box->getPositionX(), 150 - 70 - 1);
    box->setPosition(160, 150);  // standing on the block
    EXPECT_TRUE(ground.examCollisionWithBlocks(CourseGround::kFeet, box));
    EXPECT_EQ(box->getPositionY(), 160);

    // Falling with the feet just inside the top: a landing only when this frame's fall reaches it.
    box->setPosition(400, 125);
    EXPECT_FALSE(ground.examCollisionForJumpDown(CourseGround::kFeet, box, 2));
    EXPECT_TRUE(ground.examCollisionForJumpDown(CourseGround::kFeet, box, 5));
    EXPECT_EQ(box->getPositionY(), 128);
    EXPECT_FALSE(ground.examCollision(2, box)) << "side 2 tests nothing";
}

TEST_F(GroundAlone, BridgesAreBuiltNearTheRunnerAndEverythingGoesOnceBehindTheScreen) {
    CourseGround ground(*world, blocks);
    ground.addPlatform({0, -500, 0, 400, 100});
    ground.addLatentBridge({1, 900, 0, 96, 96});
    ground.addLatentBridge({1, 3000, 0, 64, 96});
    ground.buildBridgesNear(0);
    ASSERT_EQ(ground.getPlatforms().size(), 2u) << "the near bridge is solid";
    EXPECT_EQ(ground.getLatentBridges().size(), 1u) << "the far one is not yet";
    EXPECT_EQ(ground.getBridgePieces().size(), 5u) << "96 points: a left end, three middles, a right end";
    for (engine::Sprite* piece : ground.getBridgePieces()) EXPECT_EQ(piece->getParent(), world);

    world->setPositionX(-2000);
    ground.dropBehind(world->getPositionX());
    EXPECT_EQ(ground.getPlatforms().size(), 0u);
    EXPECT_TRUE(ground.getBridgePieces().empty());
    EXPECT_EQ(ground.getLatentBridges().size(), 1u);
    EXPECT_EQ(world->getChildren().size(), 1u) << "only the box is left in the world";
    ground.clear();
    EXPECT_TRUE(ground.getLatentBridges().empty());
}

}  // namespace
