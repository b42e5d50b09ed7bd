#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Types.h"

namespace engine {

/// One tileset of a map, embedded or read from an external .tsx file.
struct TmxTileset {
    std::string name;
    uint32_t firstGid = 1;
    Size tileSize;    ///< pixels of one tile in the image
    int spacing = 0;  ///< pixels between tiles
    int margin = 0;   ///< pixels around the tiles
    int columns = 0;  ///< tiles per image row (0: derived from the image width)
    int tileCount = 0;
    std::string imagePath;  ///< resolved against the file that names it; "" for image-less tilesets
    Size imageSize;         ///< as declared in the file (0 when not declared)
};

}  // namespace engine
