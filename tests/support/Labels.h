#pragma once

// Finding a screen's captions and texts by what they say.

#include <gtest/gtest.h>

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

/// A caption on its plate (a widget of the same parent): within the plate's width, with
/// `margin` points to spare at either end, so that it stays clear of the plate's rounded ends.
inline testing::AssertionResult standsOnPlate(const engine::Label* label, const engine::Node* plate, float margin) {
    if (!label || !plate || label->getParent() != plate->getParent())
        return testing::AssertionFailure() << "no caption, no plate, or not side by side";
    const engine::Rect text = label->getBoundingBox(), box = plate->getBoundingBox();
    if (text.getMinX() - margin < box.getMinX() || text.getMaxX() + margin > box.getMaxX())
        return testing::AssertionFailure()
               << "\"" << label->getString() << "\" spans " << text.getMinX() << ".." << text.getMaxX()
               << " on a plate of " << box.getMinX() << ".." << box.getMaxX();
    return testing::AssertionSuccess();
}
