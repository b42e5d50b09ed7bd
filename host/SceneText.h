#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {
class Node;
}

/// Looks through `root`'s visible subtree (a hidden node hides its children) for
/// labels that show exactly `text`; the one drawn last wins. Gives its centre in
/// world (design) points. False when no such label shows.
bool findShownText(const engine::Node& root, const std::string& text, engine::Vec2& centre);
