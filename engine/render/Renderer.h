#pragma once

// Owner: render module. The director calls beginFrame / endFrame around the
// scene's visit; nodes call the drawing functions from their draw().

#include "engine/base/Types.h"

namespace engine {

class Texture;

/// One vertex in design-space world coordinates (points, y up).
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;  ///< 0..1 across the texture
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    /// Triangles (three indices each); `texture` may be null for flat colour.
    virtual void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount) = 0;
};

}  // namespace engine
