#pragma once

// A game layer opened up for tests, and a fixture that runs it in a plain scene
// with the packaged maps, a scripted random source and a temporary folder for
// hand-written map files.

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Actors/Monster.h"
#include "Scenes/Run/GameLayer.h"
#include "engine/tilemap/TileMap.h"
#include "tests/support/ServicesFixture.h"

/// Puts `layer` in `mode` by its run phases' own transitions, without the scene
/// work the layer does for them: a fresh normal or tutorial run, the boss map's
/// fight, or the bonus map (earned or not as it was).
inline void putInRunMode(GameLayer* layer, RunMode mode) {
    RunPhases& maps = layer->getRunPhases();
    switch (mode) {
        case RunMode::Normal:
        case RunMode::Tutorial:
            maps.startRun(mode);
            break;
        case RunMode::Boss:
            maps.bossMapBegun();
            break;
        case RunMode::Bonus:
            maps.bonusEntered();
            break;
    }
}

/// The game layer with the laid course readable by file name and maps laid on request.
class CourseHarness : public GameLayer {
public:
    static CourseHarness* create() { return engine::createObject<CourseHarness>(); }

    /// File name of every map on the course, in laying order.
    std::vector<std::string> laidNames() const {
        std::vector<std::string> names;
        for (engine::TileMap* map : getLaidMaps()) names.push_back(map->getFileName());
        return names;
    }
    /// Asks for `count` maps and returns the names of those laid by these requests.
    std::vector<std::string> request(int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            const size_t before = getLaidMaps().size();
            createMap();
            if (getLaidMaps().size() > before) names.push_back(getLaidMaps().back()->getFileName());
        }
        return names;
    }
};

class RunWorldFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Runs start without a team or a pet unless a test chooses them.
        for (int slot = 0; slot < GameLayer::kTeamSlots; ++slot) db()->setSelectRoleByIndex(slot, -1);
        db()->setSelectPet(-1);
        scene = runEmptyScene();
    }
    void TearDown() override {
        RandomSource::setGenerator(nullptr);
        ServicesFixture::TearDown();
    }

    /// Direct children of `parent` that are actors of `kind`.
    static std::vector<Monster*> actorsOfKind(const engine::Node* parent, int kind) {
        std::vector<Monster*> found;
        for (engine::Node* child : parent->getChildren()) {
            auto* actor = dynamic_cast<Monster*>(child);
            if (actor && actor->getMonsterType() == kind) found.push_back(actor);
        }
        return found;
    }

    /// Every random draw returns `value` (bags then take their slot `value` modulo their size).
    static void drawAlways(long value) {
        RandomSource::setGenerator([value] { return value; });
    }

    /// A harness in the running scene with a fresh course of `theme` and `course`, nothing laid yet.
    CourseHarness* startLayer(int theme, const std::string& course) {
        CourseHarness* layer = CourseHarness::create();
        scene->addChild(layer);
        layer->startCourse(theme, course);
        return layer;
    }

    /// Writes a TMX map of `widthTiles` x 20 tiles of 32 points under the temporary
    /// folder and returns its full path. `groups` is the XML of the object groups;
    /// `withPlatformLayer` false leaves out the tile layer "platform".
    std::string writeMap(const std::string& name, int widthTiles, const std::string& groups,
                         bool withPlatformLayer = true) {
        const std::string path = folder_.file(name);
        std::ofstream out(path);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            << "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" << widthTiles
            << "\" height=\"20\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n";
        const std::string layerName = withPlatformLayer ? "platform" : "scenery";
        out << " <layer id=\"1\" name=\"" << layerName << "\" width=\"" << widthTiles << "\" height=\"20\">\n"
            << "  <data encoding=\"csv\">";
        for (int i = 0; i < widthTiles * 20; ++i) out << (i ? ",0" : "0");
        out << "</data>\n </layer>\n" << groups << "</map>\n";
        return path;
    }

    engine::Scene* scene = nullptr;
};
