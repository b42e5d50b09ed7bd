#pragma once

#include <string>

namespace engine {
class Node;
}

namespace engine::ui {

class Widget;

/// Look-ups through a whole widget tree (Node::getChildByName looks at direct children only).
class WidgetSearch {
public:
    /// The root itself or the first widget below it (depth first, in child order) with the name; null if none.
    static Widget* seekWidgetByName(Node* root, const std::string& name);
    static Widget* seekWidgetByTag(Node* root, int tag);
};

}  // namespace engine::ui
