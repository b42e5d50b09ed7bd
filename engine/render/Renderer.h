#pragma once

// Owner: render module. The director calls beginFrame / endFrame around the
// scene's visit; nodes call the drawing functions from their draw().

#include <cstdint>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class Texture;

/// One vertex in design-space world coordinates (points, y up).
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;  ///< 0..1 across the texture
};

/// A rectangle of surface pixels, from the top-left corner.
struct PixelArea {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

class Renderer {
public:
    virtual ~Renderer() = default;
    /// The visible design area (points) and the surface (pixels); points map
    /// uniformly onto pixels, y flipped so that design y grows upward.
    virtual void setProjection(const Size& designVisible, const Size& pixels) = 0;
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    /// Triangles (three indices each); `texture` may be null for flat colour.
    virtual void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount) = 0;

    // Frame access for effects that mask what was drawn (the clipping node).
    /// The surface pixels that triangles within a world rectangle (design points) can
    /// touch, cut to the surface; false when the frame cannot be read.
    virtual bool pixelAreaOf(const Rect& world, PixelArea& area) const { return false; }
    /// The frame drawn so far inside `area` as 32-bit ARGB pixels, rows from the top;
    /// false when unsupported.
    virtual bool readFramePixels(const PixelArea& area, std::vector<uint32_t>& pixels) { return false; }
    /// Replaces the frame drawn so far inside `area` with pixels laid out as `readFramePixels` gives them.
    virtual void writeFramePixels(const PixelArea& area, const std::vector<uint32_t>& pixels) {}
    /// Limits drawing to a world rectangle (design points) until the matching pop;
    /// nested rectangles intersect. Used by clipping widgets; the default ignores it.
    virtual void pushClipRect(const Rect& world) {}
    virtual void popClipRect() {}
};

}  // namespace engine
