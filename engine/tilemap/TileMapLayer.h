#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TmxMapInfo.h"

namespace engine {

/// One tile layer of a tile map, drawn from its tilesets' pictures (one batch of
/// triangles per tileset). Tile (column, row) has row 0 at the top of the map; its
/// picture sits on the bottom-left corner of its cell. Content size: the layer's
/// tiles times the map's tile size.
class TileMapLayer : public Node {
public:
    /// Layer `index` of `map`; null when there is no such layer.
    static TileMapLayer* create(std::shared_ptr<const TmxMapInfo> map, size_t index);
    bool initWithLayer(std::shared_ptr<const TmxMapInfo> map, size_t index);

    const std::string& getLayerName() const { return layer().name; }
    /// Size in tiles.
    Size getLayerSize() const { return Size(float(layer().width), float(layer().height)); }
    /// Global tile id (flip flags removed) at a cell; 0 for none or outside the layer.
    uint32_t getTileGidAt(int column, int row) const { return layer().gidAt(column, row); }

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

protected:
    TileMapLayer() = default;

private:
    struct Batch {
        RefPtr<Texture> texture;
        Mesh mesh;
    };
    const TmxLayer& layer() const { return map_->layers[index_]; }
    void buildBatches();

    std::shared_ptr<const TmxMapInfo> map_;
    size_t index_ = 0;
    std::vector<Batch> batches_;
};

}  // namespace engine
