/*
 * Turns one layer of a parsed map into textured quads, once, when the node is initialised.
 * buildBatches walks the cells, finds the tileset of each tile id, loads its picture on first use
 * and adds a quad to the mesh kept for that tileset. draw then only submits the finished meshes,
 * so later changes to the map data would not show.
 */
#include "engine/tilemap/TileMapLayer.h"

#include "engine/render/TextureCache.h"

namespace engine {

namespace {

int columnsOf(const TmxTileset& tileset, const Texture& texture) {
    if (tileset.columns > 0) return tileset.columns;
    const int step = static_cast<int>(tileset.tileSize.width) + tileset.spacing;
    // The last tile has no gap after it, so one spacing is added back before dividing. Width 88
    // with margin 2, spacing 1 and 16-pixel tiles gives (88 - 4 + 1) / 17 = 5 columns.
    return (texture.getPixelsWide() - 2 * tileset.margin + tileset.spacing) / step;
}

}  // namespace

TileMapLayer* TileMapLayer::create(std::shared_ptr<const TmxMapInfo> map, size_t index) {
    auto* layer = new TileMapLayer();
    if (!layer->initWithLayer(std::move(map), index)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TileMapLayer::initWithLayer(std::shared_ptr<const TmxMapInfo> map, size_t index) {
    if (!Node::init() || !map || index >= map->layers.size()) return false;
    map_ = std::move(map);
    index_ = index;
    // layer() reads map_ and index_, so both must be set before this call.
    const TmxLayer& tiles = layer();
    setContentSize(Size(tiles.width * map_->tileSize.width, tiles.height * map_->tileSize.height));
    setVisible(tiles.visible);
    // Adding 0.5 rounds to nearest: opacity 0.5 becomes 128. The value must lie in 0..1 to fit the
    // byte, which TmxReader ensures.
    setOpacity(static_cast<uint8_t>(tiles.opacity * 255 + 0.5f));
    buildBatches();
    return true;
}

void TileMapLayer::buildBatches() {
    const TmxLayer& tiles = layer();
    // One batch per tileset, in tileset order; tilesets whose picture is missing draw nothing.
    std::vector<int> batchOfTileset(map_->tilesets.size(), -1);
    std::vector<bool> tried(map_->tilesets.size(), false);
    for (int row = 0; row < tiles.height; ++row) {
        for (int column = 0; column < tiles.width; ++column) {
            const uint32_t gid = tiles.gidAt(column, row);
            const TmxTileset* tileset = map_->tilesetForGid(gid);
            if (!tileset) continue;
            const size_t which = static_cast<size_t>(tileset - map_->tilesets.data());
            if (!tried[which]) {
                // Marked before loading, so a missing picture is requested once and not again for
                // each of its cells.
                tried[which] = true;
                Texture* texture =
                    tileset->imagePath.empty() ? nullptr : TextureCache::getInstance()->addImage(tileset->imagePath);
                if (texture) {
                    // An index is kept, not a pointer, because batches_ may reallocate as it
                    // grows; batches are appended in the order the scan first needs them.
                    batchOfTileset[which] = static_cast<int>(batches_.size());
                    batches_.push_back({RefPtr<Texture>(texture), Mesh()});
                }
            }
            if (batchOfTileset[which] < 0) continue;
            Batch& batch = batches_[batchOfTileset[which]];
            const Texture& texture = *batch.texture;
            const int columns = columnsOf(*tileset, texture);
            if (columns <= 0) continue;
            // Tiles are numbered along the picture's rows. With firstGid 1 and 4 columns, gid 7 is
            // id 6: column 2, row 1, or pixel (64, 32) for 32-pixel tiles without margin or
            // spacing.
            const uint32_t id = gid - tileset->firstGid;
            const float tileWidth = tileset->tileSize.width, tileHeight = tileset->tileSize.height;
            const float u = tileset->margin + static_cast<float>(id % columns) * (tileWidth + tileset->spacing);
            const float v = tileset->margin + static_cast<float>(id / columns) * (tileHeight + tileset->spacing);
            const float textureWidth = static_cast<float>(texture.getPixelsWide());
            const float textureHeight = static_cast<float>(texture.getPixelsHigh());
            // An id beyond the tiles in the picture would sample outside it, so its cell stays
            // empty.
            if (u + tileWidth > textureWidth || v + tileHeight > textureHeight) continue;
            // Rows count down from the top while node y grows upwards: in a layer 10 tiles high,
            // row 0 sits at 9 map tile heights. The quad takes the tileset's tile size, so larger
            // tiles reach over the cells above and to the right.
            const Rect cell(column * map_->tileSize.width, (tiles.height - 1 - row) * map_->tileSize.height, tileWidth,
                            tileHeight);
            batch.mesh.addQuad(
                cell, Rect(u / textureWidth, v / textureHeight, tileWidth / textureWidth, tileHeight / textureHeight));
        }
    }
}

void TileMapLayer::draw(Renderer& renderer, const Affine& nodeToWorld) {
    const Color4B color = vertexColor(getDisplayedColor(), getDisplayedOpacity());
    for (const Batch& batch : batches_) batch.mesh.draw(renderer, batch.texture.get(), nodeToWorld, color);
}

}  // namespace engine
