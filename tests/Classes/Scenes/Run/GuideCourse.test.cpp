#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Actors/Monster.h"
#include "engine/tilemap/TileMap.h"
#include "tests/support/ServicesFixture.h"

namespace {

// The guided run's end: the finish flag (300 m) starts to approach 12 m before it
// and stops the scroll when it reaches 0.6 of the window width, having moved from
// 100 points short of the right edge with the course: about 284 points later.
constexpr float kWindowWidth = 960;
constexpr float kScrollStop = 288 * 64 + 284;           // points scrolled when the course stands still
constexpr float kRunnerOnScreen = 0.2f * kWindowWidth;  // where the runner runs until then
constexpr float kCourseLead = 500;                      // the course is extended this far past the screen
constexpr float kMargin = 100;                          // points of room on either side

struct Marker {
    int index;
    float x;  // course points from the start of the first tutorial map
};

class GuideCourse : public ServicesFixture {
protected:
    /// The guide markers of the eleven tutorial maps laid end to end, and the course's length.
    std::vector<Marker> markers(float& length) {
        std::vector<Marker> found;
        length = 0;
        for (int i = 1; i <= 11; ++i) {
            engine::TileMap* map = engine::TileMap::create("Maps/learn" + std::to_string(i) + ".tmx");
            EXPECT_NE(map, nullptr) << i;
            if (!map) continue;
            for (const engine::TmxObjectGroup& group : map->getObjectGroups()) {
                for (const engine::ValueMap& object : group.objects) {
                    if (engine::valueAt(object, "type").asInt() != Monster::Guide2) continue;
                    found.push_back(
                        {engine::valueAt(object, "index").asInt(), length + engine::valueAt(object, "x").asFloat()});
                }
            }
            length += map->getMapSize().width * map->getTileSize().width;
        }
        return found;
    }
};

TEST_F(GuideCourse, MarkersComeInTheOrderOfTheHints) {
    float length = 0;
    std::vector<int> order;
    for (const Marker& marker : markers(length)) order.push_back(marker.index);
    // Jumps, the slide, the bonus bar, buttons off and on again around the giant prop, the end.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 8}));
}

TEST_F(GuideCourse, TheRunnerMeetsTheLastMarkerAfterTheFinishFlagStoppedTheCourse) {
    float length = 0;
    const std::vector<Marker> found = markers(length);
    ASSERT_FALSE(found.empty());
    const Marker& last = found.back();
    ASSERT_EQ(last.index, 8);
    // Not before the course stands still (the runner holds its place on screen until then)...
    EXPECT_GT(last.x, kScrollStop + kRunnerOnScreen + kMargin);
    // ...and before the runner has crossed the screen after it.
    EXPECT_LT(last.x, kScrollStop + kWindowWidth - kMargin);
    // A twelfth map, which ends the guided run in the lobby, is never asked for before then.
    EXPECT_GT(length, kScrollStop + kWindowWidth + kCourseLead);
}

}  // namespace
