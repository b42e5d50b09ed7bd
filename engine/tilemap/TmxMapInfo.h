#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/tilemap/TmxLayer.h"
#include "engine/tilemap/TmxObjectGroup.h"
#include "engine/tilemap/TmxTileset.h"

namespace engine {

/// The content of an orthogonal TMX map as Tiled 1.x writes it. Pure data: no textures.
struct TmxMapInfo {
    /// Returns the text of a file named relative to the resources (or a full path); "" when unreadable.
    using FileReader = std::function<std::string(const std::string& path)>;

    std::string fileName;
    int width = 0;   ///< tiles
    int height = 0;  ///< tiles
    Size tileSize;   ///< points of one map cell
    std::vector<TmxTileset> tilesets;
    std::vector<TmxLayer> layers;  ///< in drawing order
    std::vector<TmxObjectGroup> objectGroups;

    /// Reads a .tmx file through FileUtils. Nothing (and a log line naming the file) when it is missing or malformed.
    static std::optional<TmxMapInfo> load(const std::string& fileName);
    /// Parses TMX text; `fileName` names the file in log lines and anchors relative
    /// paths; `readFile` supplies external tilesets.
    static std::optional<TmxMapInfo> parse(const std::string& text, const std::string& fileName,
                                           const FileReader& readFile);

    const TmxLayer* findLayer(const std::string& name) const;
    const TmxObjectGroup* findObjectGroup(const std::string& name) const;
    /// The tileset that holds a global tile id, or null.
    const TmxTileset* tilesetForGid(uint32_t gid) const;
};

}  // namespace engine
