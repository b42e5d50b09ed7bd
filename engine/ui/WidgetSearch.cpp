/*
 * Finds a widget by name or tag with one recursive walk, parent before children, that both
 * look-ups share; they differ only in the test they hand to it.
 */
#include "engine/ui/WidgetSearch.h"

#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

template <class Match>
Widget* seek(Node* node, const Match& match) {
    if (!node) return nullptr;
    // A node that is not a widget never matches, but its children are still searched.
    if (auto* w = dynamic_cast<Widget*>(node); w && match(w)) return w;
    for (Node* child : node->getChildren())
        if (Widget* found = seek(child, match)) return found;
    return nullptr;
}

}  // namespace

Widget* WidgetSearch::seekWidgetByName(Node* root, const std::string& name) {
    return seek(root, [&](Widget* w) { return w->getName() == name; });
}

Widget* WidgetSearch::seekWidgetByTag(Node* root, int tag) {
    return seek(root, [&](Widget* w) { return w->getTag() == tag; });
}

}  // namespace engine::ui
