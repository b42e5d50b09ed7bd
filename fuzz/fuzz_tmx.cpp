// Feeds arbitrary bytes to the TMX reader, as a map and as every external tileset it names.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/tilemap/TmxMapInfo.h"

/// Keeps the walk below from being optimised away.
uint64_t fuzzSink = 0;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto info = engine::TmxMapInfo::parse(text, "fuzz/map.tmx", [&text](const std::string&) { return text; });
    if (!info) return 0;
    // Walk everything a tile map node would read.
    uint64_t sum = 0;
    for (const auto& layer : info->layers) {
        for (int row = 0; row < layer.height; ++row) {
            for (int column = 0; column < layer.width; ++column) {
                uint32_t gid = layer.gidAt(column, row);
                if (const auto* tileset = info->tilesetForGid(gid)) sum += gid - tileset->firstGid;
            }
        }
    }
    for (const auto& group : info->objectGroups) {
        for (const auto& object : group.objects) {
            for (const auto& [key, value] : object) sum += key.size() + value.asString().size() + value.asInt();
        }
    }
    fuzzSink += sum;
    return 0;
}
