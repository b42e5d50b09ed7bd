#pragma once

// Where a node shows on screen: the window-space box of its own content and of
// everything visible below it, for tests of what overlaps and what the window holds.

#include <algorithm>
#include <optional>

#include "engine/scene/Node.h"

namespace drawn_box {

inline engine::Rect contentBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 corners[4] = {node->convertToWorldSpace({0, 0}), node->convertToWorldSpace({size.width, 0}),
                                     node->convertToWorldSpace({0, size.height}),
                                     node->convertToWorldSpace({size.width, size.height})};
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const engine::Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
}

inline engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
    const float left = std::min(a.getMinX(), b.getMinX()), bottom = std::min(a.getMinY(), b.getMinY());
    return {left, bottom, std::max(a.getMaxX(), b.getMaxX()) - left, std::max(a.getMaxY(), b.getMaxY()) - bottom};
}

inline std::optional<engine::Rect> visibleBox(const engine::Node* node) {
    if (!node->isVisible()) return std::nullopt;
    std::optional<engine::Rect> box;
    const engine::Size size = node->getContentSize();
    if (size.width > 0 && size.height > 0) box = contentBox(node);
    for (const engine::Node* child : node->getChildren()) {
        if (std::optional<engine::Rect> inner = visibleBox(child)) box = box ? unite(*box, *inner) : *inner;
    }
    return box;
}

}  // namespace drawn_box

/// The window-space box of a node's content and its visible descendants; empty at the
/// node's place when nothing of it is drawn.
inline engine::Rect drawnBox(const engine::Node* node) {
    std::optional<engine::Rect> box = drawn_box::visibleBox(node);
    if (box) return *box;
    const engine::Vec2 at = node->convertToWorldSpace({0, 0});
    return {at.x, at.y, 0, 0};
}

/// Two boxes share more than an edge (by a tenth of a point, for float noise).
inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kNoise = 0.1f;
    return a.getMaxX() - kNoise > b.getMinX() && b.getMaxX() - kNoise > a.getMinX() &&
           a.getMaxY() - kNoise > b.getMinY() && b.getMaxY() - kNoise > a.getMinY();
}

/// `inner` lies in `outer` (edges included, a tenth of a point of float noise allowed).
inline bool holds(const engine::Rect& outer, const engine::Rect& inner) {
    constexpr float kNoise = 0.1f;
    return inner.getMinX() >= outer.getMinX() - kNoise && inner.getMinY() >= outer.getMinY() - kNoise &&
           inner.getMaxX() <= outer.getMaxX() + kNoise && inner.getMaxY() <= outer.getMaxY() + kNoise;
}
