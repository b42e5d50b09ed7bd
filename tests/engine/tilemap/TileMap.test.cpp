/*
 * Loads a small map file and checks its sizes, layers and objects, the pixels it draws, and that
 * unusable files give null and a logged reason. The drawing test adds the map to the pixel
 * fixture's scene, steps a frame and samples computed points. Rows count from the top while y
 * grows upwards, so row r of the three lies 2 - r cells above the bottom.
 */
#include "engine/tilemap/TileMap.h"

#include <gmock/gmock.h>

#include "tests/engine/draw/PixelTest.h"

using namespace engine;
using namespace pixeltest;

namespace {

const std::string kChunk = std::string(ANIMALRUN_SOURCE_DIR) + "/tests/engine/tilemap/fixtures/maps/chunk.tmx";

class TileMapDrawing : public PixelTest {};

TEST_F(TileMapDrawing, AnswersLayersTileSizeContentSizeAndObjectGroups) {
    TileMap* map = TileMap::create(kChunk);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize(), Size(6, 3));
    EXPECT_EQ(map->getTileSize(), Size(16, 16));
    // 6 columns and 3 rows of 16 by 16 tiles.
    EXPECT_EQ(map->getContentSize(), Size(96, 48));
    EXPECT_EQ(map->getFileName(), kChunk);

    TileMapLayer* platform = map->getLayer("platform");
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->getLayerSize(), Size(6, 3));
    EXPECT_EQ(platform->getTileGidAt(1, 1), 2u);
    EXPECT_EQ(map->getLayer("ground"), nullptr);

    const TmxObjectGroup* objects = map->getObjectGroup("objects");
    ASSERT_NE(objects, nullptr);
    ASSERT_EQ(objects->objects.size(), 2u);
    // Copies are independent plain values.
    ValueMap copy = objects->objects[1];
    copy["x"] = 4000.0;
    EXPECT_DOUBLE_EQ(valueAt(objects->objects[1], "x").asDouble(), 32);
    EXPECT_DOUBLE_EQ(valueAt(copy, "y").asDouble(), 32);  // 48 - 0 - 16
    EXPECT_EQ(valueAt(copy, "index").asInt(), 4);
    EXPECT_EQ(copy["count"].asInt(), 0);
    EXPECT_EQ(map->getObjectGroup("monster"), nullptr);
}

TEST_F(TileMapDrawing, DrawsEachTileFromItsTilesetRowZeroAtTheTop) {
    TileMap* map = TileMap::create(kChunk);
    ASSERT_NE(map, nullptr);
    // The offset is no multiple of the tile size, so a map drawn without it would miss the sampled
    // points.
    map->setPosition(2, 10);
    scene->addChild(map);
    stepFrames(1);
    struct Case {
        int column, row;
        Color4B color;
    };
    // Tiles 1..4 of the tileset are red, green, blue and white.
    const Case cases[] = {
        {0, 0, kWhite}, {1, 0, kBlack}, {0, 1, kRed},   {1, 1, kGreen},
        {2, 1, kBlack}, {5, 1, kBlue},  {0, 2, kBlack}, {5, 2, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tile " << c.column << ", " << c.row);
        // Adding 8 gives the centre of a 16 wide cell: column 1, row 1 is sampled at x = 2 + 16 +
        // 8 = 26 and y = 10 + 16 + 8 = 34.
        const float x = 2 + c.column * 16 + 8;
        const float y = 10 + (2 - c.row) * 16 + 8;
        EXPECT_TRUE(colorNear(at(x, y), c.color));
        // The tile's cell is covered edge to edge.
        EXPECT_TRUE(colorNear(at(x - 7.5f, y - 7.5f), c.color));
        // 7.5 from the centre is half a unit inside the border: the cell around x = 26 spans 18 to
        // 34, and the samples lie at 18.5 and 33.5.
        EXPECT_TRUE(colorNear(at(x + 7.5f, y + 7.5f), c.color));
    }
    // One tileset: one batch.
    EXPECT_EQ(screen->renderer().getLastFrameDrawCalls(), 1);

    map->getLayer("platform")->setOpacity(128);
    stepFrames(1);
    // This is the centre of the red tile in column 0, row 1. At opacity 128 of 255 over black, its
    // red drops from 255 to 128.
    EXPECT_TRUE(colorNear(at(2 + 8, 10 + 16 + 8), {128, 0, 0, 255}));
}

TEST_F(TileMapDrawing, MissingOrMalformedMapsGiveNoNode) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(TileMap::create("Maps/none.tmx"), nullptr);
    // Unlike the first path, this one names a tileset, which has no map element at its root.
    EXPECT_EQ(TileMap::create(std::string(ANIMALRUN_SOURCE_DIR) + "/tests/engine/tilemap/fixtures/tiles/ground.tsx"),
              nullptr);
    // Ends the capture, so it must follow both create calls.
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_THAT(logged, testing::HasSubstr("Maps/none.tmx"));
    EXPECT_THAT(logged, testing::HasSubstr("ground.tsx: no <map>"));
}

}  // namespace
