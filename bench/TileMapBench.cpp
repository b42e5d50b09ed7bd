// Loading one course chunk: the TMX text read and parsed, its external tileset
// resolved, and the tile-map node built with its tile batches.
// Goal: under 1 ms per chunk.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TmxMapInfo.h"

namespace {

constexpr const char* kChunk = "Maps/E10031.tmx";

void useResources() {
    engine::FileUtils::getInstance()->setResourceRoot(ANIMALRUN_SOURCE_DIR "/Resources");
}

void BM_TmxMapInfoLoad(benchmark::State& state) {
    useResources();
    for (auto _ : state) {
        auto info = engine::TmxMapInfo::load(kChunk);
        if (!info) {
            state.SkipWithError("the course chunk does not load");
            return;
        }
        benchmark::DoNotOptimize(info->layers.data());
    }
}
BENCHMARK(BM_TmxMapInfoLoad)->Unit(benchmark::kMicrosecond);

void BM_TileMapCreate(benchmark::State& state) {
    useResources();
    for (auto _ : state) {
        engine::TileMap* map = engine::TileMap::create(kChunk);
        if (!map) {
            state.SkipWithError("the course chunk does not load");
            return;
        }
        // The game keeps the node; here it dies at once (the tileset picture stays cached).
        map->retain();
        map->release();
    }
    engine::AutoreleasePool::current().drain();
}
BENCHMARK(BM_TileMapCreate)->Unit(benchmark::kMicrosecond);

}  // namespace
