#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shapes drawn in flat colour, collected in node space until `clear`. Shapes draw
/// in the order they were added; colours are multiplied by the node's displayed
/// colour and opacity. Widths and radii are in points of the node's space.
class DrawNode : public Node {
public:
    static DrawNode* create();
    bool init() override;

    /// A filled polygon with an optional border centred on its edges. The fill is
    /// a fan from the first point, so the polygon must be convex; fewer than three
    /// points draw nothing.
    void drawPolygon(const Vec2* points, int count, const Color4B& fill, float borderWidth, const Color4B& border);
    void drawSolidPoly(const Vec2* points, int count, const Color4B& color) {
        drawPolygon(points, count, color, 0, color);
    }
    /// A segment of the given half-width with square ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4B& color);
    /// A one-point-wide line.
    void drawLine(const Vec2& from, const Vec2& to, const Color4B& color) { drawSegment(from, to, 0.5f, color); }
    /// The outline (one point wide) or the filled area of the rectangle with corners `origin` and `destination`.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4B& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color);
    /// A circle of `segments` edges (at least 3) starting at `angle` radians; the
    /// outline is one point wide, optionally with a line to the centre.
    void drawCircle(const Vec2& center, float radius, float angle, int segments, bool lineToCenter,
                    const Color4B& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, int segments, const Color4B& color);
    /// A filled disc.
    void drawDot(const Vec2& position, float radius, const Color4B& color);
    void clear();

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

protected:
    DrawNode() = default;
    template <class T, class... Args>
    friend T* createObject(Args&&... args);

private:
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color);
    void addQuad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4B& color);
    /// Closed outline of `width` points centred on the edges.
    void addOutline(const Vec2* points, int count, float width, const Color4B& color);
    std::vector<Vec2> circlePoints(const Vec2& center, float radius, float angle, int segments) const;

    std::vector<Vertex> vertices_;  ///< node space, three per triangle
    std::vector<int> indices_;
    std::vector<Vertex> world_;  ///< scratch for drawing
};

}  // namespace engine
