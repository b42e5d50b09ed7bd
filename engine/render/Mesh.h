#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteFrame;

/// Textured triangles in a node's own space, drawn through a node-to-world
/// transform with one colour. Sprites, nine-slices and labels keep one and
/// rebuild it only when their picture or text changes.
class Mesh {
public:
    void clear();
    bool empty() const { return indices_.empty(); }
    /// An axis-aligned quad: `area` in node space (y up), `texture` its texture
    /// coordinates (origin = top-left texel corner, size across and down).
    void addQuad(const Rect& area, const Rect& texture);
    /// A quad showing the part (u, v, width, height) of a frame's upright picture
    /// (pixels from its top-left corner) in `area`; handles rotated frames.
    void addFramePart(const SpriteFrame& frame, const Rect& area, float u, float v, float width, float height);
    /// Colour is multiplied with the texels (straight alpha).
    void draw(Renderer& renderer, Texture* texture, const Affine& nodeToWorld, const Color4B& color) const;

private:
    void addCorners(const Rect& area, const Vec2 texCoords[4]);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

/// The displayed colour and opacity of a node as one vertex colour, optionally tinted.
Color4B vertexColor(const Color3B& displayed, uint8_t displayedOpacity, const Color4B& tint = {255, 255, 255, 255});

}  // namespace engine
