// GameLayer: laying the map the course plan names next, and clearing the course.
#include "Actors/Monster.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Run/GameLayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/tilemap/TileMap.h"

namespace {

constexpr int kMapZ = 0;

enum ObjectType { kPlatform = 0, kBridge = 1 };

/// An object copied with its x moved by `dx`.
engine::ValueMap shifted(const engine::ValueMap& object, float dx) {
    engine::ValueMap copy = object;
    // Only x changes. An object at x 120 in a map laid at 3200 gets x 3320 in the layer.
    copy["x"] = engine::valueAt(object, "x").asFloat() + dx;
    return copy;
}

/// Removes from the layer and the list (of node pointers) every node that `gone` selects.
template <class List, class Pred>
void dropNodes(List& nodes, Pred gone) {
    // The node leaves its parent and its pointer leaves the list in the same pass, so the list
    // keeps no pointer to a removed node.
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

// Takes one step of the course plan per call. In the boss map, once the warning is down, laying a
// map first orders the boss's escape.
void GameLayer::createMap() {
    const CoursePlan::Next next = coursePlan.next(getRunMode(), isBossWarningUp());
    switch (next.step) {
        case CoursePlan::Next::Step::Lay:
            if (roleIsinBossMap() && !isBossWarningUp()) orderBossEscape();
            generateMap(next.file);
            break;
        case CoursePlan::Next::Step::TutorialOver:
            endTutorialCourse();
            break;
        case CoursePlan::Next::Step::BonusOver:
            levelBnousMap();
            break;
    }
}

void GameLayer::endTutorialCourse() {
    if (engine::Scene* lobby = ReadyScene::scene()) engine::Director::getInstance()->replaceScene(lobby);
}

// Both rejections come before a surface or spawn is filed and before courseEnd moves, so a
// rejected map leaves no trace and the next one is laid at the same place.
void GameLayer::generateMap(const std::string& fileName) {
    engine::log("mapName = %s", fileName.c_str());
    engine::TileMap* map = engine::TileMap::create(fileName);
    if (!map) {
        engine::log("GameLayer: map %s is not laid", fileName.c_str());
        return;
    }
    float width = map->getContentSize().width;
    if (engine::TileMapLayer* platform = map->getLayer("platform")) {
        // The platform layer decides the width: 100 tiles of 32 points make 3200.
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
            // A bridge is only noted here; generateBridges has it built later, when the runner is
            // near.
            ground.addLatentBridge(CourseSurface::fromObject(object, courseEnd));
        } else if (Monster::isBlock(type)) {
            // Queued, not created at once: spawnPendingMonsters turns the queue into actors a few
            // at a time.
            queueSpawn(shifted(object, courseEnd));
        }
    }
    if (const engine::TmxObjectGroup* monster = map->getObjectGroup("monster")) {
        for (const engine::ValueMap& object : monster->objects) {
            if (engine::valueAt(object, "type").asInt() != 0) queueSpawn(shifted(object, courseEnd));
        }
    }
    map->setPosition(courseEnd, 0);
    addChild(map, kMapZ);
    laidMaps.push_back(map);
    // Advanced last, because the offsets above need this map's left edge. A map 1280 wide laid at
    // 3200 makes the next one start at 4480.
    courseEnd += width;
}

void GameLayer::generateBridges() {
    ground.buildBridgesNear(getRunnerX());
}

// Adding the layer's x turns a node's right edge into a screen position. With the layer at -5000,
// a node at 4900 that is 100 wide gives 0 and goes, while a laid map with the same numbers stays
// until the sum is below 0.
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
    // Runs after the drops, which may have taken held actors off the layer.
    releaseDepartedActors();
}

// Empties the spawn queue too, or objects of the cleared maps would still appear on the new
// course. courseEnd is not reset here, so a caller that lays a fresh course must set it.
void GameLayer::clearNowMap() {
    dropAllNodes(monsters);
    dropAllNodes(props);
    dropAllNodes(blocks);
    ground.clear();
    pendingSpawns.clear();
    dropAllNodes(laidMaps);
    releaseDepartedActors();
}
