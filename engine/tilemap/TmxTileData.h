#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Decodes the text of a TMX tile layer's <data> element into `count` global tile
/// ids, row by row from the top. `encoding` is "csv" or "base64"; `compression` is
/// "", "zlib" or "gzip". Nothing when the text is malformed, holds a different
/// number of tiles, or uses an unsupported scheme (`error` then says why).
std::optional<std::vector<uint32_t>> decodeTmxTileData(const std::string& text, const std::string& encoding,
                                                       const std::string& compression, size_t count,
                                                       std::string& error);

}  // namespace engine
