/*
 * Checks the lookup from desktop key names to key codes with one table, in which several names may
 * share a code.
 */
#include "engine/input/KeyCode.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(KeyCode, DesktopKeyNames) {
    struct Case {
        const char* name;
        KeyCode key;
    };
    // Letter case is ignored for "Space" and "z". "AA" must be Unknown, so a name is matched
    // whole, not by its first letter.
    const Case cases[] = {
        {"Escape", KeyCode::Back},  {"Backspace", KeyCode::Back}, {"AC Back", KeyCode::Back},
        {"Return", KeyCode::Enter}, {"Space", KeyCode::Space},    {"space", KeyCode::Space},
        {"Left", KeyCode::Left},    {"Up", KeyCode::Up},          {"A", KeyCode::A},
        {"z", KeyCode::Z},          {"0", KeyCode::Num0},         {"9", KeyCode::Num9},
        {"F13", KeyCode::Unknown},  {"", KeyCode::Unknown},       {"AA", KeyCode::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keyCodeFromName(c.name), c.key);
    }
}

}  // namespace
}  // namespace engine
