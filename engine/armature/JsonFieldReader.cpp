/*
 * Reads typed fields from a parsed JSON document and records the first failure as a path and a
 * problem. The typed getters look a field up through one shared helper, return the fallback when
 * it is absent, and both record an error and return the fallback when it is unusable. Callers
 * therefore need not test after each call, but must check ok() before they trust the collected
 * values. The error is never cleared here, so one reader serves one document.
 */
#include "engine/armature/JsonFieldReader.h"

#include <rapidjson/error/en.h>

#include <cmath>
#include <limits>

namespace engine {

bool JsonFieldReader::parse(const std::string& text, rapidjson::Document& document) {
    document.Parse(text.data(), text.size());
    if (document.HasParseError()) {
        // A syntax error has no field path yet, so the byte offset in the text takes its place.
        fail("offset " + std::to_string(document.GetErrorOffset()),
             rapidjson::GetParseError_En(document.GetParseError()));
        return false;
    }
    // Valid JSON may also be an array or a bare value, and the field getters need an object at the
    // root.
    if (!document.IsObject()) {
        fail("top level", "not an object");
        return false;
    }
    return true;
}

void JsonFieldReader::fail(const std::string& path, const std::string& problem) {
    // Later failures are ignored because they are often consequences of the first. The stored text
    // contains at least the colon, so an empty error_ reliably means success.
    if (error_.empty()) error_ = (path.empty() ? std::string("top level") : path) + ": " + problem;
}

const rapidjson::Value* JsonFieldReader::member(const rapidjson::Value& object, const char* key) {
    // FindMember may be called on objects alone; anything else is treated as having no fields. The
    // pointer returned below belongs to the document and lives no longer than it.
    if (!object.IsObject()) return nullptr;
    auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

float JsonFieldReader::number(const rapidjson::Value& object, const char* key, float fallback,
                              const std::string& path) {
    const rapidjson::Value* v = member(object, key);
    if (!v) return fallback;
    if (!v->IsNumber()) {
        fail(join(path, key), "not a number");
        return fallback;
    }
    double d = v->GetDouble();
    // The range is checked while the value is still a double, because converting one beyond
    // float's range is undefined. For example, 1e39 is rejected.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        fail(join(path, key), "number out of range");
        return fallback;
    }
    return static_cast<float>(d);
}

int JsonFieldReader::integer(const rapidjson::Value& object, const char* key, int fallback, const std::string& path) {
    const rapidjson::Value* v = member(object, key);
    if (!v) return fallback;
    // IsInt holds for whole numbers that fit a signed 32-bit int, so both 3.5 and 3000000000 are
    // errors rather than being rounded or cut.
    if (!v->IsInt()) {
        fail(join(path, key), "not an integer");
        return fallback;
    }
    return v->GetInt();
}

bool JsonFieldReader::boolean(const rapidjson::Value& object, const char* key, bool fallback, const std::string& path) {
    const rapidjson::Value* v = member(object, key);
    if (!v) return fallback;
    if (!v->IsBool()) {
        fail(join(path, key), "not true or false");
        return fallback;
    }
    return v->GetBool();
}

std::string JsonFieldReader::string(const rapidjson::Value& object, const char* key, const std::string& fallback,
                                    const std::string& path) {
    const rapidjson::Value* v = member(object, key);
    if (!v) return fallback;
    if (!v->IsString()) {
        fail(join(path, key), "not a string");
        return fallback;
    }
    // Passing the length preserves any zero characters inside the string.
    return std::string(v->GetString(), v->GetStringLength());
}

std::string JsonFieldReader::name(const rapidjson::Value& object, const char* key, const std::string& path) {
    // Absence is tested separately so that the message can say missing; string() would silently
    // use its fallback.
    if (!member(object, key)) {
        fail(join(path, key), "missing");
        return "";
    }
    std::string s = string(object, key, "", path);
    // The ok() test keeps a wrong type, which also yields an empty result, from being treated as
    // an empty name.
    if (ok() && s.empty()) fail(join(path, key), "empty");
    return s;
}

Color3B JsonFieldReader::color(const rapidjson::Value& object, const char* key, const Color3B& fallback,
                               const std::string& path) {
    const rapidjson::Value* v = member(object, key);
    if (!v) return fallback;
    if (!v->IsArray() || v->Size() != 3) {
        fail(join(path, key), "not [r, g, b]");
        return fallback;
    }
    uint8_t parts[3];
    for (rapidjson::SizeType i = 0; i < 3; ++i) {
        const rapidjson::Value& p = (*v)[i];
        // The type is checked before GetInt, which requires an int, and the range before the cast
        // below, where 300 would wrap to 44.
        if (!p.IsInt() || p.GetInt() < 0 || p.GetInt() > 255) {
            fail(join(path, key), "colour parts must be integers 0..255");
            return fallback;
        }
        parts[i] = static_cast<uint8_t>(p.GetInt());
    }
    return {parts[0], parts[1], parts[2]};
}

Vec2 JsonFieldReader::pair(const rapidjson::Value& object, const char* key, const Vec2& fallback,
                           const std::string& path) {
    const rapidjson::Value* v = member(object, key);
    if (!v) return fallback;
    // The order matters: the elements may be indexed only once the value is known to be an array
    // of two.
    if (!v->IsArray() || v->Size() != 2 || !(*v)[0].IsNumber() || !(*v)[1].IsNumber()) {
        fail(join(path, key), "not a pair of numbers");
        return fallback;
    }
    double x = (*v)[0].GetDouble(), y = (*v)[1].GetDouble();
    float limit = std::numeric_limits<float>::max();
    if (std::fabs(x) > limit || std::fabs(y) > limit) {
        fail(join(path, key), "number out of range");
        return fallback;
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

// A null result has two meanings, an optional field left out or a recorded error, and ok() tells
// them apart. The same holds for object().
const rapidjson::Value* JsonFieldReader::array(const rapidjson::Value& object, const char* key, bool required,
                                               const std::string& path) {
    const rapidjson::Value* v = member(object, key);
    if (!v) {
        if (required) fail(join(path, key), "missing");
        return nullptr;
    }
    if (!v->IsArray()) {
        fail(join(path, key), "not an array");
        return nullptr;
    }
    return v;
}

const rapidjson::Value* JsonFieldReader::object(const rapidjson::Value& object, const char* key, bool required,
                                                const std::string& path) {
    const rapidjson::Value* v = member(object, key);
    if (!v) {
        if (required) fail(join(path, key), "missing");
        return nullptr;
    }
    if (!v->IsObject()) {
        fail(join(path, key), "not an object");
        return nullptr;
    }
    return v;
}

std::string JsonFieldReader::join(const std::string& path, const char* key) {
    // An empty path means the top level and adds no dot: "sheets" at the root, "armatures[0].name"
    // below it.
    return path.empty() ? std::string(key) : path + "." + key;
}

std::string JsonFieldReader::index(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

}  // namespace engine
