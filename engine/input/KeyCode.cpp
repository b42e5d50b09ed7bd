/*
 * Maps key names to key codes by lower-casing the name, trying a table of named keys and then
 * falling back to single letters and digits.
 */
#include "engine/input/KeyCode.h"

#include <cctype>
#include <map>

namespace engine {

namespace {

std::string lowered(const std::string& s) {
    std::string out;
    // Unsigned, because std::tolower is undefined for negative values other than EOF.
    for (unsigned char c : s) out += static_cast<char>(std::tolower(c));
    return out;
}

// Built on the first call. Entries must be lower case, or the lowered name never matches them.
const std::map<std::string, KeyCode>& namedKeys() {
    static const std::map<std::string, KeyCode> keys = {
        // The desktop's stand-ins for the phone's back key.
        {"escape", KeyCode::Back},        {"backspace", KeyCode::Back}, {"ac back", KeyCode::Back},
        {"menu", KeyCode::Menu},          {"return", KeyCode::Enter},   {"enter", KeyCode::Enter},
        {"keypad enter", KeyCode::Enter}, {"space", KeyCode::Space},    {"tab", KeyCode::Tab},
        {"left", KeyCode::Left},          {"right", KeyCode::Right},    {"up", KeyCode::Up},
        {"down", KeyCode::Down},
    };
    return keys;
}

}  // namespace

KeyCode keyCodeFromName(const std::string& name) {
    const std::string key = lowered(name);
    if (auto it = namedKeys().find(key); it != namedKeys().end()) return it->second;
    if (key.size() == 1) {
        char c = key[0];
        // Needs A to Z, and Num0 to Num9 below, to stay consecutive in the enum: 'c' gives A + 2,
        // which is C.
        if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Num0) + (c - '0'));
    }
    return KeyCode::Unknown;
}

}  // namespace engine
