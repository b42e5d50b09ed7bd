#pragma once

// Owner: input/notify/storage module.

#include <optional>
#include <string>
#include <vector>

namespace engine::base64 {

/// Standard alphabet, "=" padding, no line breaks.
std::string encode(const unsigned char* data, size_t length);
std::string encode(const std::string& data);
/// Nothing when the input is not valid Base64.
std::optional<std::vector<unsigned char>> decode(const std::string& text);

}  // namespace engine::base64
