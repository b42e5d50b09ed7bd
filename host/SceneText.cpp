#include "host/SceneText.h"

#include "engine/render/Label.h"
#include "engine/scene/Node.h"

namespace {

// Walks in drawing order, so that a later match is drawn above an earlier one.
void lastShown(const engine::Node& node, const std::string& text, const engine::Label*& found) {
    if (!node.isVisible()) return;
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    if (label && label->getString() == text) found = label;
    for (const engine::Node* child : node.getChildren()) lastShown(*child, text, found);
}

}  // namespace

bool findShownText(const engine::Node& root, const std::string& text, engine::Vec2& centre) {
    const engine::Label* found = nullptr;
    lastShown(root, text, found);
    if (!found) return false;
    const engine::Size& size = found->getContentSize();
    centre = found->convertToWorldSpace({size.width / 2, size.height / 2});
    return true;
}
