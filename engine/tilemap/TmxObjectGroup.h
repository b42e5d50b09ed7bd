#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

/// One object group: each object is a dictionary with "id", "name", integer "type",
/// numbers "x", "y", "width", "height" (points, bottom-left corner, y up from the
/// map's bottom edge) and the object's custom properties flattened in.
struct TmxObjectGroup {
    std::string name;
    std::vector<ValueMap> objects;
};

}  // namespace engine
