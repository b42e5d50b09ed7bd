#pragma once

// Finding a screen's captions and texts by what they say.

#include <string>

#include "engine/render/Label.h"
#include "engine/scene/Node.h"

/// The label showing `text` among the direct children of `parent`, or null.
inline engine::Label* labelIn(const engine::Node* parent, const std::string& text) {
    for (engine::Node* child : parent->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if (label && label->getString() == text) return label;
    }
    return nullptr;
}
