#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

/// How a screen's outlined system-font caption looks.
struct CaptionStyle {
    float size = 26;  ///< points
    engine::Color4B outline{0, 0, 0, 255};
    int outlineWidth = 4;  ///< points
    engine::Color4B text{255, 255, 255, 255};
};

/// The screens' captions: white (by default) system-font text with an outline.
class Caption {
public:
    /// Null when the label cannot be made.
    static engine::Label* create(const std::string& text, const CaptionStyle& style);
    /// A caption at the place of `anchor` (plus `offset`), added to the anchor's
    /// parent at `z`. Null, and nothing added, when the anchor is null or has no parent.
    static engine::Label* addAt(engine::Node* anchor, const std::string& text, const CaptionStyle& style, int z,
                                engine::Vec2 offset = {});
    /// The same at the widget of that name anywhere under `root`; a missing widget is
    /// logged with `file` (the layout it should be in).
    static engine::Label* addAtNamed(engine::Node* root, const char* widgetName, const std::string& text,
                                     const CaptionStyle& style, int z, const char* file, engine::Vec2 offset = {});
};
