/*
 * Checks how a course is put together from tile maps: reading the objects of one map, moving them
 * to the course end, and laying further maps as the world scrolls. Some tests call generateMap()
 * on small maps written on the spot; others step frames and let the layer decide when to lay. The
 * course end links the two: a laid map starts there and pushes it on by its own width, and the
 * frame step compares it with the right edge of the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Run/RunRules.h"
#include "tests/support/RunWorldFixture.h"

namespace {

class MapLaying : public RunWorldFixture {
protected:
    // Both overloads keep the order of the container, so comparing with a list also checks the
    // order in which objects were taken up.
    static std::vector<int> types(const std::vector<CourseSurface>& surfaces) {
        std::vector<int> out;
        for (const CourseSurface& s : surfaces) out.push_back(s.type);
        return out;
    }
    static std::vector<int> types(const std::deque<engine::ValueMap>& objects) {
        std::vector<int> out;
        for (const auto& o : objects) out.push_back(engine::valueAt(o, "type").asInt());
        return out;
    }
    static float x(const engine::ValueMap& object) { return engine::valueAt(object, "x").asFloat(); }
};

// Object y in the file counts from the top; the reader hands bottom-left corners.
const char* kMixedGroups = R"(
 <objectgroup id="2" name="objects">
  <object id="1" type="0" x="100" y="512" width="192" height="128"/>
  <object id="2" type="1" x="300" y="544" width="96" height="96"/>
  <object id="3" type="5" x="400" y="500" width="10" height="10"/>
  <object id="4" type="109" x="500" y="400" width="40" height="40"/>
  <object id="5" type="1111" x="520" y="400" width="40" height="40"/>
 </objectgroup>
 <objectgroup id="3" name="monster">
  <object id="6" type="0" x="600" y="300" width="44" height="44"/>
  <object id="7" type="109" x="610" y="300" width="44" height="44"/>
  <object id="8" type="11" x="620" y="300" width="44" height="44"/>
 </objectgroup>
)";

// Positions in the map are relative to it, so laying adds the course end: platform 100 + 4000 =
// 4100, last spawn 620 + 4000 = 4620. The end itself moves by 50 tiles of 32 points to 5600.
TEST_F(MapLaying, ObjectsAreSortedByTypeAndMovedToTheCourseEnd) {
    CourseHarness* layer = startLayer(1, "0");
    layer->setCourseEnd(4000);
    layer->generateMap(writeMap("mixed.tmx", 50, kMixedGroups));

    ASSERT_EQ(layer->getLaidMaps().size(), 1u);
    EXPECT_EQ(layer->getLaidMaps()[0]->getPositionX(), 4000);
    EXPECT_EQ(layer->getCourseEnd(), 4000 + 50 * 32);
    EXPECT_EQ(types(layer->getPlatforms()), (std::vector<int>{0}));
    EXPECT_EQ(layer->getPlatforms()[0].x, 4100);
    // The object's top is at 512 and it is 128 high, so its bottom lies at 640, the bottom of the
    // map, which is y 0 counted from below.
    EXPECT_EQ(layer->getPlatforms()[0].y, 0);
    EXPECT_EQ(layer->getPlatforms()[0].width, 192);
    EXPECT_EQ(layer->getPlatforms()[0].height, 128);
    EXPECT_EQ(types(layer->getLatentBridges()), (std::vector<int>{1}));
    // Type 5 in "objects" and type 0 in "monster" are ignored; 109 is queued from both groups.
    EXPECT_EQ(types(layer->getPendingSpawns()), (std::vector<int>{109, 1111, 109, 11}));
    EXPECT_EQ(x(layer->getPendingSpawns().back()), 4620);
}

TEST_F(MapLaying, UnusableMapsAreSkippedAndTheCourseEndStays) {
    const char* emptyObjects = R"( <objectgroup id="2" name="objects"/>
)";
    const char* onlyMonsters = R"( <objectgroup id="3" name="monster">
  <object id="6" type="11" x="600" y="300" width="44" height="44"/>
 </objectgroup>
)";
    struct Case {
        const char* what;
        std::string file;
    };
    const Case cases[] = {
        {"missing file", "Maps/nowhere.tmx"},
        {"malformed", writeMap("broken.tmx", 10, "<objectgroup")},
        {"empty objects", writeMap("empty.tmx", 10, emptyObjects)},
        {"no objects group", writeMap("monsters.tmx", 10, onlyMonsters)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CourseHarness* layer = startLayer(1, "0");
        layer->setCourseEnd(700);
        layer->generateMap(c.file);
        EXPECT_TRUE(layer->getLaidMaps().empty());
        EXPECT_TRUE(layer->getPendingSpawns().empty());
        EXPECT_EQ(layer->getCourseEnd(), 700);
        // Takes this case's layer away before the next one starts its own.
        layer->removeFromParent();
    }
}

TEST_F(MapLaying, MapWithoutPlatformLayerIsLaidByItsOwnWidth) {
    CourseHarness* layer = startLayer(1, "0");
    // The last argument leaves out the platform layer. The width then comes from the map itself,
    // 30 * 32 = 960, and the surfaces still come from the object group.
    layer->generateMap(writeMap("bare.tmx", 30, kMixedGroups, false));
    EXPECT_EQ(layer->getLaidMaps().size(), 1u);
    EXPECT_EQ(layer->getCourseEnd(), 30 * 32);
    EXPECT_EQ(layer->getPlatforms().size(), 1u);
}

TEST_F(MapLaying, FrameStepLaysOneMapPerFrameWhileTheCourseEndIsNear) {
    CourseHarness* layer = startLayer(1, std::string(40, '1'));
    layer->setCourseEnd(-100000);  // far behind the screen: every frame wants a map
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        // Read before the step, because the frame moves the end by the width of the map it lays.
        const float endBefore = layer->getCourseEnd();
        stepFrames(1);
        // The map of the frame before has scrolled away; this frame laid exactly one.
        ASSERT_EQ(layer->getLaidMaps().size(), 1u);
        EXPECT_EQ(layer->getCourseEnd(), endBefore + layer->getLaidMaps()[0]->getContentSize().width);
    }
}

TEST_F(MapLaying, FrameStepLaysOnlyOnceTheCourseEndIsLessThan500PointsBeyondTheScreen) {
    const float screenWidth = director().getWinSize().width;
    struct Case {
        float endAfterScroll;  // course end on screen once the frame has scrolled
        bool lays;
    };
    // The limit is strict: with a screen 960 wide, a course end at 1460 lays nothing and one at
    // 1459.5 lays a map.
    const Case cases[] = {{screenWidth + 500, false}, {screenWidth + 499.5f, true}, {screenWidth + 900, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endAfterScroll);
        CourseHarness* layer = startLayer(1, "0");
        // The frame scrolls first and compares afterwards, so the distance of one scroll step is
        // added here to reach the intended value at the comparison.
        layer->setCourseEnd(c.endAfterScroll + run_rules::kStartSpeed);
        stepFrames(1);
        EXPECT_EQ(layer->getLaidMaps().size(), c.lays ? 1u : 0u);
        layer->removeFromParent();
    }
}

TEST_F(MapLaying, PackagedCourseIsLaidAheadOfTheScreenAsTheWorldScrolls) {
    // Has to precede create(), which already lays the start map and would otherwise draw at
    // random.
    drawAlways(0);  // theme 1, first slot of every bag
    CourseHarness* layer = CourseHarness::create();
    scene->addChild(layer);
    ASSERT_EQ(layer->laidNames(), (std::vector<std::string>{"Maps/start11.tmx"}));
    stepFrames(600);
    EXPECT_EQ(layer->getPositionX(), -600.0f * run_rules::kStartSpeed);
    // The layer moves left, so its x is negative; subtracting it turns the right edge of the
    // screen into course coordinates.
    const float screenRight = director().getWinSize().width - layer->getPositionX();
    // The single point taken off leaves room for rounding in the float sums.
    EXPECT_GE(layer->getCourseEnd(), screenRight + 500 - 1);
    // What scrolled away is gone; the maps left touch the screen or lie ahead.
    for (engine::TileMap* map : layer->getLaidMaps()) {
        // The map's right edge on screen: its place in the course plus the layer's offset. Below 0
        // the map would be wholly out of sight.
        EXPECT_GE(map->getPositionX() + map->getContentSize().width + layer->getPositionX(), 0);
    }
    EXPECT_EQ(state()->pixelDistance, 600.0f * run_rules::kStartSpeed);
}

}  // namespace
