/*
 * Builds a map node from a TMX file. The parsed data becomes one shared, read-only object, and
 * each tile layer in it becomes a child node holding its own reference to that object. A failure
 * at any step makes create return null.
 */
#include "engine/tilemap/TileMap.h"

namespace engine {

TileMap* TileMap::create(const std::string& tmxFile) {
    auto* map = new TileMap();
    if (!map->initWithFile(tmxFile)) {
        // autorelease comes only after a successful init, so a half-built map is deleted directly.
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

bool TileMap::initWithFile(const std::string& tmxFile) {
    auto info = TmxMapInfo::load(tmxFile);
    return info && initWithInfo(std::move(*info));
}

bool TileMap::initWithInfo(TmxMapInfo info) {
    if (!Node::init()) return false;
    info_ = std::make_shared<const TmxMapInfo>(std::move(info));
    setContentSize(Size(info_->width * info_->tileSize.width, info_->height * info_->tileSize.height));
    for (size_t i = 0; i < info_->layers.size(); ++i) {
        TileMapLayer* layer = TileMapLayer::create(info_, i);
        if (!layer) return false;
        addChild(layer, static_cast<int>(i), info_->layers[i].name);
        layers_.push_back(layer);
    }
    return true;
}

TileMapLayer* TileMap::getLayer(const std::string& name) const {
    for (TileMapLayer* layer : layers_) {
        if (layer->getLayerName() == name) return layer;
    }
    return nullptr;
}

}  // namespace engine
