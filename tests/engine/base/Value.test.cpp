/*
 * Checks the variant type that holds null, numbers, booleans, strings, maps and vectors. A table
 * reads each value through four conversions, and the other tests cover copying, moving and lenient
 * reads of absent or mismatched data.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <climits>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

TEST(Value, ConvertsBetweenKinds) {
    struct Case {
        const char* name;
        Value value;
        int asInt;
        double asDouble;
        bool asBool;
        std::string asString;
    };
    // Conversions fall back instead of failing: 1e12 as an int saturates at INT_MAX, "42.9" parses
    // and truncates to 42, and "coin" reads as 0. As booleans, "coin" is true but the text "false"
    // is not.
    const Case cases[] = {
        {"null", Value(), 0, 0, false, ""},
        {"int", Value(-7), -7, -7, true, "-7"},
        {"zero", Value(0), 0, 0, false, "0"},
        {"double truncates toward zero", Value(-2.75), -2, -2.75, true, "-2.75"},
        {"double beyond int", Value(1e12), INT_MAX, 1e12, true, "1000000000000"},
        {"float", Value(0.5f), 0, 0.5, true, "0.5"},
        {"bool", Value(true), 1, 1, true, "true"},
        {"numeric string", Value("42.9"), 42, 42.9, true, "42.9"},
        {"text", Value("coin"), 0, 0, true, "coin"},
        {"string false", Value("false"), 0, 0, false, "false"},
        {"map", Value(ValueMap{{"a", 1}}), 0, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(Value, CopiesAreDeepAndIndependent) {
    ValueMap inner{{"count", 3}};
    Value original(ValueMap{{"inner", inner}, {"list", ValueVector{1, "two"}}});
    Value copy = original;
    EXPECT_EQ(copy, original);

    // Edits a separate map and assigns it back. If the two values shared storage, the count read
    // from `original` below would be 4, not 3.
    ValueMap changed = copy.asValueMap();
    changed["inner"] = ValueMap{{"count", 4}};
    copy = changed;
    EXPECT_NE(copy, original);
    EXPECT_EQ(original.asValueMap().at("inner").asValueMap().at("count").asInt(), 3);
    EXPECT_EQ(original.asValueMap().at("list").asValueVector().at(1).asString(), "two");

    Value moved = std::move(copy);
    EXPECT_EQ(moved.asValueMap().at("inner").asValueMap().at("count").asInt(), 4);
}

TEST(Value, MissingKeysAndWrongKindsReadAsEmpty) {
    const ValueMap object{{"type", 202}};
    // A missing key reads as a null value, whose integer form is 0.
    EXPECT_EQ(engine::valueAt(object, "count").asInt(), 0);
    EXPECT_TRUE(engine::valueAt(object, "count").isNull());
    EXPECT_EQ(engine::valueAt(object, "type").asInt(), 202);
    // Asking a scalar for a container gives an empty one, so lookups can be chained without
    // checking kinds first.
    EXPECT_TRUE(Value(5).asValueMap().empty());
    EXPECT_TRUE(Value("x").asValueVector().empty());
    EXPECT_NE(Value(1), Value(1.0));  // kinds differ
    EXPECT_NE(Value(1), Value(true));
}

}  // namespace
