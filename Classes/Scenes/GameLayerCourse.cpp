// Course assembly: which map comes next, laying it, bridges and clearing.
#include <cstdio>

#include "Actors/Monster.h"
#include "Scenes/GameLayer.h"
#include "Scenes/ReadyScene.h"
#include "Services/RandNum.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/tilemap/TileMap.h"

namespace {

// The map numbers in the file names start at 1, so this count is also the number of the last
// tutorial map.
constexpr int kTutorialMaps = 11;
constexpr int kBonusMaps = 11;
constexpr int kBossMapCycle = 12;
// Position 80 is read before the jump back to 40, so a full course string then repeats its 41
// positions 40 to 80.
constexpr int kCourseRepeatFrom = 40;   // course position read after the last one
constexpr int kCourseLast = 80;         // last course position read on the first pass
constexpr int kMapZ = 0;

enum ObjectType { kPlatform = 0, kBridge = 1 };

// The result is cut at 63 characters, which is ample for the short map names built here but not
// for a long pattern.
std::string format(const char* pattern, int a) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, a);
    return buffer;
}

std::string format(const char* pattern, int a, int b) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}

/// An object copied with its x moved by `dx`.
engine::ValueMap shifted(const engine::ValueMap& object, float dx) {
    engine::ValueMap copy = object;
    copy["x"] = engine::valueAt(object, "x").asFloat() + dx;
    return copy;
}

/// Removes from the layer and the list (of node pointers) every node that `gone` selects.
template <class List, class Pred>
void dropNodes(List& nodes, Pred gone) {
    // The test must run before the removal, since taking a node from its parent can destroy it;
    // erase_if then drops the pointer without reading through it.
    std::erase_if(nodes, [&](auto* node) {
        if (!gone(node)) return false;
        node->removeFromParentAndCleanup(true);
        return true;
    });
}

template <class List>
void dropAllNodes(List& nodes) {
    dropNodes(nodes, [](auto*) { return true; });
}

}  // namespace

// Lays at most one map per call. The special modes clear secondHalfPending, so that a second half
// left over from the normal course is not laid after them.
void GameLayer::createMap() {
    switch (runMode) {
        case RunMode::Tutorial:
            secondHalfPending = false;
            // Counted up before the test: from 0, the calls lay learn1 to learn11 and the twelfth
            // ends the tutorial.
            if (++courseIndex <= kTutorialMaps) {
                generateMap(format("Maps/learn%d.tmx", courseIndex));
            } else {
                endTutorialCourse();
            }
            break;
        case RunMode::Bonus:
            secondHalfPending = false;
            if (++specialMapCount <= kBonusMaps) {
                generateMap(format("Maps/B1001%d.tmx", specialMapCount));
            } else {
                levelBnousMap();
            }
            break;
        case RunMode::Boss:
            secondHalfPending = false;
            // The warning stretch leaves specialMapCount alone, so its empty maps take no place in
            // the cycle of boss maps.
            if (bossWarning) {
                generateMap(format("Maps/empty%d.tmx", runTheme));
            } else {
                ++specialMapCount;
                orderBossEscape();
                // Count 12 gives remainder 0 and is laid as map 12; count 13 gives map 1 again.
                int n = specialMapCount % kBossMapCycle;
                generateMap(format("Maps/boss00%d.tmx", n == 0 ? kBossMapCycle : n));
            }
            break;
        case RunMode::Normal:
            if (secondHalfPending) {
                secondHalfPending = false;
                generateMap(pendingSecondHalf);
            } else {
                // A chunk is two files laid by two calls: the base "start1" gives start11.tmx now
                // and start12.tmx next time.
                std::string base = nextNormalChunk();
                pendingSecondHalf = "Maps/" + base + "2.tmx";
                secondHalfPending = true;
                generateMap("Maps/" + base + "1.tmx");
            }
            break;
    }
}

void GameLayer::endTutorialCourse() {
    if (engine::Scene* lobby = ReadyScene::scene()) engine::Director::getInstance()->replaceScene(lobby);
}

// Returns 0 to 4 and moves courseIndex on by one. Position 80 leaves the index at 81, which the
// next call turns into 40 before it checks the string's length.
int GameLayer::courseDigit() {
    if (courseIndex > kCourseLast) courseIndex = kCourseRepeatFrom;
    const int length = static_cast<int>(courseString.size());
    if (length == 0) {
        engine::log("GameLayer: theme %d has no course string, laying the start chunk", runTheme);
        return 0;
    }
    if (courseIndex >= length) {
        // A short course string repeats from where a full one would, or from its start.
        engine::log("GameLayer: the course string of theme %d ends at %d digits", runTheme, length);
        // With 60 digits the index goes from 60 to 40; with 40 or fewer there is no position 40,
        // so it goes to 0.
        courseIndex = length > kCourseRepeatFrom ? kCourseRepeatFrom : 0;
    }
    const char digit = courseString[static_cast<size_t>(courseIndex++)];
    // The index has already moved on, so a bad character costs one start chunk and does not hold
    // up the course.
    if (digit < '0' || digit > '4') {
        engine::log("GameLayer: course digit '%c' of theme %d is not 0 to 4, laying the start chunk", digit, runTheme);
        return 0;
    }
    return digit - '0';
}

std::string GameLayer::nextNormalChunk() {
    static constexpr const char* kFamilyFormats[] = {"E%d00%d", "M%d00%d", "H%d00%d", "D%d00%d"};
    const int digit = courseDigit();
    if (digit == 0) return runTheme == 1 ? "start1" : "start3";
    // Digit 0 is handled above, so digits 1 to 4 pick entries 0 to 3. Digit 3 in theme 2 with a
    // drawn 5 gives "H2005".
    return format(kFamilyFormats[digit - 1], runTheme, familyBags[digit - 1]->getRandNum());
}

// Both early returns come before the ground, the spawns or courseEnd change, so a map that is not
// laid leaves no gap: the next one starts at the same place.
void GameLayer::generateMap(const std::string& fileName) {
    engine::log("mapName = %s", fileName.c_str());
    engine::TileMap* map = engine::TileMap::create(fileName);
    if (!map) {
        engine::log("GameLayer: map %s is not laid", fileName.c_str());
        return;
    }
    float width = map->getContentSize().width;
    if (engine::TileMapLayer* platform = map->getLayer("platform")) {
        width = platform->getLayerSize().width * map->getTileSize().width;
    } else {
        engine::log("GameLayer: map %s has no layer platform, laid by its own width", fileName.c_str());
    }
    const engine::TmxObjectGroup* objects = map->getObjectGroup("objects");
    if (!objects || objects->objects.empty()) {
        engine::log("GameLayer: map %s has no objects and is not laid", fileName.c_str());
        return;
    }
    for (const engine::ValueMap& object : objects->objects) {
        const int type = engine::valueAt(object, "type").asInt();
        if (type == kPlatform) {
            ground.addPlatform(CourseSurface::fromObject(object, courseEnd));
        } else if (type == kBridge) {
            ground.addLatentBridge(CourseSurface::fromObject(object, courseEnd));
        } else if (Monster::isBlock(type)) {
            // Blocks wait in pendingSpawns like the monsters below; their x is moved here from the
            // map's own coordinates to the layer's.
            pendingSpawns.push_back(shifted(object, courseEnd));
        }
    }
    if (const engine::TmxObjectGroup* monster = map->getObjectGroup("monster")) {
        for (const engine::ValueMap& object : monster->objects) {
            if (engine::valueAt(object, "type").asInt() != 0) pendingSpawns.push_back(shifted(object, courseEnd));
        }
    }
    // The same courseEnd that shifted the surfaces and spawns, so picture and collision line up;
    // it may move on only after this.
    map->setPosition(courseEnd, 0);
    addChild(map, kMapZ);
    laidMaps.push_back(map);
    courseEnd += width;
}

void GameLayer::generateBridges() {
    ground.buildBridgesNear(getRunnerX());
}

// Adding the layer's x turns a node's right edge into a screen position: x 1000, width 100 and a
// layer at -1100 give 0, and the node goes.
void GameLayer::clearOldMap() {
    const float layerX = getPositionX();
    auto goneNode = [layerX](engine::Node* node) {
        return node->getPositionX() + node->getContentSize().width + layerX <= 0;
    };
    dropNodes(monsters, goneNode);
    dropNodes(blocks, goneNode);
    dropNodes(props, goneNode);
    ground.dropBehind(layerX);
    dropNodes(laidMaps, [layerX](engine::TileMap* map) {
        return map->getPositionX() + map->getContentSize().width + layerX < 0;
    });
    releaseDepartedActors();
}

// Empties the course but leaves courseEnd as it was. The callers that change course set it to
// -getPositionX(), the screen's left edge, so that the next map starts there.
void GameLayer::clearNowMap() {
    dropAllNodes(monsters);
    dropAllNodes(props);
    dropAllNodes(blocks);
    ground.clear();
    pendingSpawns.clear();
    dropAllNodes(laidMaps);
    releaseDepartedActors();
}
