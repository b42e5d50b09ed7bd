/*
 * Collects quads as indexed triangles in node space and, at draw time, transforms them to world
 * space and hands them to the renderer. Both public ways to add a quad work out four texture
 * coordinates and pass them to addCorners(), which fixes the vertex order. Positions and texture
 * coordinates persist between draws; the colour is supplied per draw.
 */
#include "engine/render/Mesh.h"

#include "engine/render/SpriteFrame.h"

namespace engine {
namespace {

// Multiplies with 255 standing for 1 and rounds to the nearest step: 255 leaves the other value
// unchanged, and 128 times 128 gives 64.
uint8_t multiply(uint8_t a, uint8_t b) {
    return uint8_t((unsigned(a) * unsigned(b) + 127) / 255);
}

}  // namespace

void Mesh::clear() {
    vertices_.clear();
    indices_.clear();
}

void Mesh::addCorners(const Rect& area, const Vec2 texCoords[4]) {
    int base = int(vertices_.size());
    // Bottom-left, bottom-right, top-right, top-left; the two triangles share the
    // bottom-right/top-left diagonal, the layout SDL's software renderer recognises
    // as a rectangle and blits instead of rasterising.
    vertices_.push_back({{area.getMinX(), area.getMinY()}, {}, texCoords[0]});
    vertices_.push_back({{area.getMaxX(), area.getMinY()}, {}, texCoords[1]});
    vertices_.push_back({{area.getMaxX(), area.getMaxY()}, {}, texCoords[2]});
    vertices_.push_back({{area.getMinX(), area.getMaxY()}, {}, texCoords[3]});
    // Indices count from the quad's own first vertex: a second quad adds 4, 5, 7, 5, 6, 7.
    for (int i : {0, 1, 3, 1, 2, 3}) indices_.push_back(base + i);
}

void Mesh::addQuad(const Rect& area, const Rect& texture) {
    float left = texture.origin.x, top = texture.origin.y;
    float right = left + texture.size.width, bottom = top + texture.size.height;
    // Area y runs up but texture y runs down, so the area's lower edge takes the larger value.
    const Vec2 corners[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    addCorners(area, corners);
}

void Mesh::addFramePart(const SpriteFrame& frame, const Rect& area, float u, float v, float width, float height) {
    const Vec2 corners[4] = {frame.texCoordAt(u, v + height), frame.texCoordAt(u + width, v + height),
                             frame.texCoordAt(u + width, v), frame.texCoordAt(u, v)};
    addCorners(area, corners);
}

void Mesh::draw(Renderer& renderer, Texture* texture, const Affine& nodeToWorld, const Color4B& color) const {
    if (indices_.empty() || color.a == 0) return;
    static std::vector<Vertex> world;  // scratch: drawing happens on the main thread only
    world.resize(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        world[i].position = nodeToWorld.apply(vertices_[i].position);
        world[i].color = color;
        world[i].texCoord = vertices_[i].texCoord;
    }
    // A later draw, of this or another mesh, reuses world, so the renderer must be done with the
    // data when this returns.
    renderer.drawTriangles(texture, world.data(), int(world.size()), indices_.data(), int(indices_.size()));
}

Color4B vertexColor(const Color3B& displayed, uint8_t displayedOpacity, const Color4B& tint) {
    return {multiply(displayed.r, tint.r), multiply(displayed.g, tint.g), multiply(displayed.b, tint.b),
            multiply(displayedOpacity, tint.a)};
}

}  // namespace engine
