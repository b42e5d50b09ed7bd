#pragma once

#include <rapidjson/document.h>

#include <string>

#include "engine/base/Types.h"

namespace engine {

/// Typed access to the fields of a JSON data file that remembers the first
/// problem found (with the path of the offending field), so that a reader can
/// walk the whole document and report one clear line for a malformed file.
/// Optional fields that are absent take the fallback; present fields of the
/// wrong type are errors.
class JsonFieldReader {
public:
    /// Parses `text`; on a syntax error records it and returns false.
    bool parse(const std::string& text, rapidjson::Document& document);

    bool ok() const { return error_.empty(); }
    /// "path: problem" of the first failure, or "".
    const std::string& error() const { return error_; }
    void fail(const std::string& path, const std::string& problem);

    float number(const rapidjson::Value& object, const char* key, float fallback, const std::string& path);
    int integer(const rapidjson::Value& object, const char* key, int fallback, const std::string& path);
    bool boolean(const rapidjson::Value& object, const char* key, bool fallback, const std::string& path);
    std::string string(const rapidjson::Value& object, const char* key, const std::string& fallback,
                       const std::string& path);
    /// A string that must be present and not empty.
    std::string name(const rapidjson::Value& object, const char* key, const std::string& path);
    /// [r, g, b] with each part 0..255.
    Color3B color(const rapidjson::Value& object, const char* key, const Color3B& fallback, const std::string& path);
    /// [x, y] pair of numbers.
    Vec2 pair(const rapidjson::Value& object, const char* key, const Vec2& fallback, const std::string& path);

    /// The array at `key`, or null (absent and not required, or an error).
    const rapidjson::Value* array(const rapidjson::Value& object, const char* key, bool required,
                                  const std::string& path);
    /// The object at `key`, or null (absent and not required, or an error).
    const rapidjson::Value* object(const rapidjson::Value& object, const char* key, bool required,
                                   const std::string& path);

    static std::string join(const std::string& path, const char* key);
    static std::string index(const std::string& path, size_t i);

private:
    const rapidjson::Value* member(const rapidjson::Value& object, const char* key);
    std::string error_;
};

}  // namespace engine
