#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/tilemap/TileMapLayer.h"
#include "engine/tilemap/TmxMapInfo.h"

namespace engine {

/// A TMX tile map: its tile layers as children (in file order, z 0, 1, ...) and
/// its object groups as data. Content size: map tiles times tile size.
class TileMap : public Node {
public:
    /// Null, with a log line naming the file, when it is missing or malformed.
    static TileMap* create(const std::string& tmxFile);
    bool initWithFile(const std::string& tmxFile);
    bool initWithInfo(TmxMapInfo info);

    /// Size in tiles.
    Size getMapSize() const { return Size(float(info_->width), float(info_->height)); }
    /// Points of one cell.
    const Size& getTileSize() const { return info_->tileSize; }
    const std::string& getFileName() const { return info_->fileName; }
    /// The first tile layer of that name, or null.
    TileMapLayer* getLayer(const std::string& name) const;
    /// The first object group of that name, or null; valid while the map lives.
    const TmxObjectGroup* getObjectGroup(const std::string& name) const { return info_->findObjectGroup(name); }
    const std::vector<TmxObjectGroup>& getObjectGroups() const { return info_->objectGroups; }

protected:
    TileMap() = default;

private:
    std::shared_ptr<const TmxMapInfo> info_;
    std::vector<TileMapLayer*> layers_;  ///< children, retained by the node tree
};

}  // namespace engine
