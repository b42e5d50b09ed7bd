#pragma once

#include <cstddef>
#include <string>

/// How often `part` shows in `text` (a log, a program's output); overlaps count.
inline size_t occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
