#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {

/// Reads XML property lists (Apple's plist format) into Value trees:
/// <dict> -> map, <array> -> vector, <string>/<date>/<data> -> string (the
/// element's text), <integer> -> integer (double beyond the int range),
/// <real> -> double, <true/>/<false/> -> boolean.
class PropertyList {
public:
    /// Parses a packaged file (or full path); Null, with a log line naming the
    /// file, when it is missing or malformed.
    static Value readFile(const std::string& file);
    /// Parses XML text; `nameForLog` names it in error lines.
    static Value parse(const std::string& xml, const std::string& nameForLog);
};

}  // namespace engine
