/*
 * Turns shapes into a growing list of flat-coloured triangles in node space and hands the whole
 * list to the renderer in one call. Fills go through the fan in drawPolygon and outlines through
 * the quads of drawSegment, and both end in addTriangle, the one place that appends vertices and
 * indices. Adding a shape draws nothing by itself; draw transforms and tints a copy, so the stored
 * shapes stay as given until clear.
 */
#include "engine/draw/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Mesh.h"

namespace engine {

namespace {

Color4B tinted(const Color4B& color, const Color3B& displayed, uint8_t opacity) {
    return vertexColor(displayed, opacity, color);
}

}  // namespace

DrawNode* DrawNode::create() {
    return createObject<DrawNode>();
}

bool DrawNode::init() {
    return Node::init();
}

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color) {
    // Read before the push, so it is the index of the first new corner: with 6 vertices stored,
    // the new indices are 6, 7 and 8.
    const int base = static_cast<int>(vertices_.size());
    for (const Vec2& p : {a, b, c}) vertices_.push_back({p, color, {}});
    for (int i = 0; i < 3; ++i) indices_.push_back(base + i);
}

void DrawNode::addQuad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4B& color) {
    addTriangle(a, b, c, color);
    addTriangle(a, c, d, color);
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4B& fill, float borderWidth,
                           const Color4B& border) {
    // Returning here skips the border as well. A fan over n points gives n - 2 triangles: a square
    // becomes 0-1-2 and 0-2-3.
    if (!points || count < 3) return;
    // Transparent shapes are kept too: as a clipping stencil they still cover.
    for (int i = 1; i + 1 < count; ++i) addTriangle(points[0], points[i], points[i + 1], fill);
    // Added after the fill, so the border lies on top of it.
    addOutline(points, count, borderWidth, border);
}

void DrawNode::addOutline(const Vec2* points, int count, float width, const Color4B& color) {
    if (width <= 0) return;
    // The modulo closes the outline: with 4 points the last segment runs from point 3 back to
    // point 0.
    for (int i = 0; i < count; ++i) drawSegment(points[i], points[(i + 1) % count], width / 2, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4B& color) {
    const Vec2 delta = to - from;
    const float length = delta.length();
    // A zero length would divide by zero below, so a repeated point adds no segment.
    if (length == 0 || radius <= 0) return;
    // From (0,0) to (10,0) with radius 1, along is (1,0) and across is (0,1), so the quad spans
    // (-1,-1) to (11,1). The extra radius at both ends fills the corner where two outline segments
    // meet at a right angle.
    const Vec2 along = delta * (radius / length);
    const Vec2 across(-along.y, along.x);
    const Vec2 start = from - along, end = to + along;
    addQuad(start - across, end - across, end + across, start + across, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4B& color) {
    const Vec2 corners[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    addOutline(corners, 4, 1, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color) {
    const Vec2 corners[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawSolidPoly(corners, 4, color);
}

std::vector<Vec2> DrawNode::circlePoints(const Vec2& center, float radius, float angle, int segments) const {
    // Also keeps the division below valid and guarantees the points[0] that drawCircle reads.
    segments = std::max(segments, 3);
    std::vector<Vec2> points(segments);
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const float a = angle + step * static_cast<float>(i);
        points[i] = {center.x + radius * std::cos(a), center.y + radius * std::sin(a)};
    }
    return points;
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, int segments, bool lineToCenter,
                          const Color4B& color) {
    const auto points = circlePoints(center, radius, angle, segments);
    addOutline(points.data(), static_cast<int>(points.size()), 1, color);
    // The first point lies at `angle`, so this line shows how far the circle is turned.
    if (lineToCenter) drawLine(center, points[0], color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, int segments, const Color4B& color) {
    const auto points = circlePoints(center, radius, angle, segments);
    drawSolidPoly(points.data(), static_cast<int>(points.size()), color);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4B& color) {
    // Enough edges that the outline looks round at any size used on screen.
    constexpr int kDotSegments = 32;
    drawSolidCircle(position, radius, 0, kDotSegments, color);
}

void DrawNode::clear() {
    vertices_.clear();
    indices_.clear();
}

void DrawNode::draw(Renderer& renderer, const Affine& nodeToWorld) {
    if (indices_.empty()) return;
    world_.resize(vertices_.size());
    const Color3B& displayed = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    for (size_t i = 0; i < vertices_.size(); ++i) {
        world_[i].position = nodeToWorld.apply(vertices_[i].position);
        world_[i].color = tinted(vertices_[i].color, displayed, opacity);
    }
    // The stored indices fit unchanged because world_ keeps the order of vertices_.
    renderer.drawTriangles(nullptr, world_.data(), static_cast<int>(world_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
}

}  // namespace engine
