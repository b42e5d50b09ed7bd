#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// One tile layer: global tile ids row by row, row 0 at the top of the map, flip flags removed.
struct TmxLayer {
    std::string name;
    int width = 0;   ///< tiles
    int height = 0;  ///< tiles
    bool visible = true;
    float opacity = 1;
    std::vector<uint32_t> gids;

    /// 0 (no tile) outside the layer.
    uint32_t gidAt(int column, int row) const {
        if (column < 0 || row < 0 || column >= width || row >= height) return 0;
        return gids[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)];
    }
};

}  // namespace engine
