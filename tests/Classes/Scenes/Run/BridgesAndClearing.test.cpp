/*
 * Checks how a latent bridge becomes a solid platform with visible pieces, and how course content
 * is dropped once it lies left of the screen. Each test gets a fresh layer from the fixture, puts
 * rectangles into its ground and nodes into its lists, moves the layer, and then calls
 * generateBridges, clearOldMap or clearNowMap. The layer moves left as the run advances, so a
 * layer x of -1000 puts the screen's left edge at layer x 1000. The edge cases sit half a point to
 * either side of a limit, because being exactly on it does not mean the same for every kind of
 * content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Actors/StaticMonster.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/support/RunWorldFixture.h"

namespace {

// The x is the left edge, so callers that need a given right edge pass right minus width. The
// tests use type 1 for latent bridges and 0 for plain platforms.
CourseSurface rectObject(int type, float x, float y, float width, float height) {
    return {type, x, y, width, height};
}

class BridgesAndClearing : public RunWorldFixture {
protected:
    static bool endsWith(const std::string& s, const std::string& tail) {
        // The size test has to come first: the sizes are unsigned, so a tail longer than s would
        // wrap the start position and compare would throw.
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }
    /// An invisible actor of that box added to the layer.
    static Monster* addBox(GameLayer* layer, float x, float width) {
        // The x given is the box's left edge: for a right edge at 1000 and a width of 50 the
        // caller passes 950.
        Monster* node = StaticMonster::create(Monster::GhostSpawner);
        node->setPosition(x, 0);
        node->setContentSize(engine::Size(width, 10));
        // This makes the node a child and nothing more. A test that wants it cleared must also
        // push it into one of the layer's lists.
        layer->addChild(node, 1);
        return node;
    }
};

TEST_F(BridgesAndClearing, BridgesAreBuiltOnlyBetweenTheRunnerAndTheNext1200Points) {
    struct Case {
        float leftAhead;  // bridge x - runner x
        float width;
        bool built;
    };
    // Both ends of the range are open. A left edge exactly 1200 ahead is still too far, and a
    // bridge at -96 with width 96 ends at 0 and is already behind; at -95.5 it ends at 0.5 and is
    // built.
    const Case cases[] = {
        {1200, 96, false},  {1199.5f, 96, true}, {-96, 96, false},  // its right end is at the runner
        {-95.5f, 96, true},                                         // half a point of it still ahead
        {0, 96, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftAhead);
        CourseHarness* layer = startLayer(1, "0");
        layer->setPositionX(-300);
        // Read after the layer has been moved, so that the offsets in the table are measured from
        // the runner on the scrolled layer.
        const float runnerX = layer->getRunnerX();
        layer->getGround().addLatentBridge(rectObject(1, runnerX + c.leftAhead, 0, c.width, 96));
        layer->generateBridges();
        // Building moves the rectangle: it leaves the latent list, becomes one platform and gets
        // its pieces. A bridge that is not built must leave all three as they were.
        EXPECT_EQ(layer->getLatentBridges().empty(), c.built);
        EXPECT_EQ(layer->getPlatforms().size(), c.built ? 1u : 0u);
        EXPECT_EQ(layer->getBridgePieces().empty(), !c.built);
        layer->removeFromParent();
    }
}

TEST_F(BridgesAndClearing, ABridgeOf96PointsHasALeftEndThreeMiddlePiecesAndARightEnd) {
    CourseHarness* layer = startLayer(1, "0");
    const float x = layer->getRunnerX() + 100;
    layer->getGround().addLatentBridge(rectObject(1, x, 0, 96, 96));
    layer->getGround().addLatentBridge(rectObject(1, x + 5000, 0, 64, 96));  // too far: stays latent
    layer->generateBridges();
    const auto& pieces = layer->getBridgePieces();
    // The pieces are 32 apart, so 96 points take 96 / 32 = 3 middle pieces, and the two ends lie
    // outside that width.
    ASSERT_EQ(pieces.size(), 5u);
    const char* pictures[] = {"bridge01.png", "bridge02.png", "bridge02.png", "bridge02.png", "bridge03.png"};
    for (size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        // Piece 0 is at x - 32, the middle ones at x, x + 32 and x + 64, and the right end at x +
        // 96. The order in the list is left to right.
        EXPECT_EQ(pieces[i]->getPosition(), engine::Vec2(x + 32.0f * (static_cast<float>(i) - 1), 80));
        EXPECT_EQ(pieces[i]->getParent(), layer);
        // Asserted, not expected, because the next line reads the texture's path.
        ASSERT_NE(pieces[i]->getTexture(), nullptr);
        EXPECT_TRUE(endsWith(pieces[i]->getTexture()->getPath(), pictures[i])) << pieces[i]->getTexture()->getPath();
    }
    EXPECT_EQ(layer->getLatentBridges().size(), 1u);
    // A built bridge is solid: its dictionary is a platform now.
    ASSERT_EQ(layer->getPlatforms().size(), 1u);
    // The solid part keeps the rectangle's 96 points; the two end pieces add nothing to stand on.
    EXPECT_EQ(layer->getPlatforms()[0].width, 96);
}

TEST_F(BridgesAndClearing, ClearingDropsWhatIsWhollyLeftOfTheScreen) {
    // With the layer at x -1000, the screen's left edge is layer x 1000. Actors,
    // platforms and bridge pieces go when their right edge reaches it; latent
    // bridges and maps only once they are past it.
    struct Case {
        float right;  // right edge in layer coordinates
        bool nodeGone, platformGone, latentGone;
    };
    const Case cases[] = {
        {999.5f, true, true, true},
        {1000, true, true, false},
        {1000.5f, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        CourseHarness* layer = startLayer(1, "0");
        layer->setPositionX(-1000);
        // Each item has its own width, subtracted from the same right edge, so that only the right
        // edge can decide what goes. With right 1000, the monster starts at 950 and the prop at
        // 980.
        Monster* monster = addBox(layer, c.right - 50, 50);
        Monster* prop = addBox(layer, c.right - 20, 20);
        Monster* block = addBox(layer, c.right - 40, 40);
        layer->getMonstersList().push_back(monster);
        layer->getPropsList().push_back(prop);
        layer->getBlocksList().push_back(block);
        layer->getGround().addPlatform(rectObject(0, c.right - 300, 0, 300, 100));
        layer->getGround().addLatentBridge(rectObject(1, c.right - 64, 0, 64, 96));

        layer->clearOldMap();
        EXPECT_EQ(layer->getMonstersList().empty(), c.nodeGone);
        EXPECT_EQ(layer->getPropsList().empty(), c.nodeGone);
        EXPECT_EQ(layer->getBlocksList().empty(), c.nodeGone);
        // A cleared actor must leave the layer as well as its list, or it would still be a child
        // after nothing tracks it.
        EXPECT_EQ(monster->getParent() == nullptr, c.nodeGone);
        EXPECT_EQ(layer->getPlatforms().empty(), c.platformGone);
        EXPECT_EQ(layer->getLatentBridges().empty(), c.latentGone);
        layer->removeFromParent();
    }
}

TEST_F(BridgesAndClearing, ClearingDropsBridgePiecesAndMapsAtTheirOwnEdges) {
    CourseHarness* layer = startLayer(1, "0");
    // A width of 32 gives one middle piece and two ends, the smallest bridge used here.
    layer->getGround().addLatentBridge(rectObject(1, layer->getRunnerX(), 0, 32, 96));
    layer->generateBridges();
    ASSERT_EQ(layer->getBridgePieces().size(), 3u);  // at x, x - 32 and x + 32
    layer->generateMap("Maps/start11.tmx");
    ASSERT_FALSE(layer->getLaidMaps().empty());
    const float mapWidth = layer->getLaidMaps()[0]->getContentSize().width;

    // A piece counts from its x (its centre) plus its width.
    const float firstPieceRight = layer->getBridgePieces()[0]->getPositionX() + 32;
    // The first piece is at runner x - 32, so its right edge is the runner's x. The next piece
    // ends 32 further on and has to survive this clearing.
    layer->setPositionX(-firstPieceRight);
    layer->clearOldMap();
    EXPECT_EQ(layer->getBridgePieces().size(), 2u);

    layer->setPositionX(-mapWidth);
    layer->clearOldMap();
    EXPECT_EQ(layer->getLaidMaps().size(), 1u) << "a map whose right edge is at the screen's left edge stays";
    // Half a point further, the map's right edge is past the screen's edge and the map goes.
    layer->setPositionX(-mapWidth - 0.5f);
    layer->clearOldMap();
    EXPECT_TRUE(layer->getLaidMaps().empty());
}

TEST_F(BridgesAndClearing, ClearingTheWholeCourseKeepsOtherNodesAndTheCourseCounters) {
    drawAlways(0);
    CourseHarness* layer = startLayer(1, "0111");
    layer->request(5);
    layer->getGround().addLatentBridge(rectObject(1, layer->getRunnerX(), 0, 64, 96));
    layer->generateBridges();
    Monster* monster = addBox(layer, 100, 10);
    layer->getMonstersList().push_back(monster);
    engine::Node* bystander = addBox(layer, 100, 10);  // in no list, as the runner or the boss
    // The course end and index are taken before clearing, to be compared with the values
    // afterwards.
    const float end = layer->getCourseEnd();
    const int index = layer->getCoursePlan().getCourseIndex();
    // Without a pending spawn here, finding the list empty after the clearing would prove nothing.
    ASSERT_FALSE(layer->getPendingSpawns().empty());

    // The bridge was built at the runner and is not behind the screen, yet it has to go too: this
    // clearing does not wait for things to scroll past.
    layer->clearNowMap();
    EXPECT_TRUE(layer->getLaidMaps().empty());
    EXPECT_TRUE(layer->getPlatforms().empty());
    EXPECT_TRUE(layer->getLatentBridges().empty());
    EXPECT_TRUE(layer->getBridgePieces().empty());
    EXPECT_TRUE(layer->getPendingSpawns().empty());
    EXPECT_TRUE(layer->getMonstersList().empty());
    EXPECT_EQ(monster->getParent(), nullptr);
    EXPECT_EQ(bystander->getParent(), layer);
    // The bystander is the only child left, so the maps and bridge pieces have left the layer too,
    // not just their lists.
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(layer->getCourseEnd(), end);
    EXPECT_EQ(layer->getCoursePlan().getCourseIndex(), index);
}

}  // namespace
