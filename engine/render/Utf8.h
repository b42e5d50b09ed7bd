#pragma once

#include <string>
#include <vector>

namespace engine {

/// One decoded character and where it sits in the UTF-8 text.
struct Utf8Char {
    char32_t codepoint;  ///< U+FFFD for a malformed byte
    size_t offset;       ///< first byte
    size_t length;       ///< bytes
};

/// Decodes UTF-8; each malformed byte becomes one U+FFFD.
std::vector<Utf8Char> decodeUtf8(const std::string& text);

}  // namespace engine
