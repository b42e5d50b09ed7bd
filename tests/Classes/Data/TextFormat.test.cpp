/*
 * Checks that formatIntegers fills printf-style integer placeholders in order and leaves as
 * written whatever it can't fill.
 */
#include "Data/TextFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextFormat, FillsIntegerPlaceholdersSafely) {
    struct Case {
        const char* format;
        std::vector<long long> values;
        const char* expected;
    };
    // Too few values leave the later placeholders standing, and surplus values are ignored. -250 /
    // 100 is integer division, which cuts toward zero, so the value passed is -2.
    const Case cases[] = {
        {"跑出%d米", {400}, "跑出400米"},
        {"%d and %d", {20, 5}, "20 and 5"},
        {"%d%%", {10}, "10%"},
        {"%i, %ld, %05d, %-3d|", {1, 2, 3, 4}, "1, 2, 00003, 4  |"},
        {"no placeholder", {7}, "no placeholder"},
        {"missing %d and %d", {1}, "missing 1 and %d"},
        {"%s %f %n %p", {1}, "%s %f %n %p"},  // never ours to fill: kept as written
        {"trailing %", {1}, "trailing %"},
        {"%d", {-250 / 100}, "-2"},
        {"%999999999d", {1}, "%999999999d"},  // absurd width: not filled, no overflow
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(formatIntegers(c.format, c.values), c.expected);
    }
}

}  // namespace
