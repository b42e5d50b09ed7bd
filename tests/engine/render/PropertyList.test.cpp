/*
 * Checks how property list XML becomes a tree of Value objects, from text and from files. Good
 * input must keep the type of each entry, and input with a fault anywhere must give a null Value,
 * never a partly filled one. The cases use a small helper that puts the XML header and the plist
 * element around a body.
 */
#include "engine/render/PropertyList.h"

#include "tests/engine/render/TestPictures.h"

using namespace engine;

namespace {

std::string plist(const std::string& body) {
    // An empty body yields a well-formed plist element without a value, which the malformed cases
    // use.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

TEST(PropertyList, ReadsEveryKindIntoValues) {
    Value root = PropertyList::parse(plist(R"(
        <dict>
          <key>name</key><string>star</string>
          <key>count</key><integer>-42</integer>
          <key>huge</key><integer>10000000000</integer>
          <key>speed</key><real>2.5</real>
          <key>on</key><true/>
          <key>off</key><false/>
          <key>list</key><array><integer>1</integer><string>two</string><dict/></array>
          <key>nested</key><dict><key>inner</key><real>-0.25</real></dict>
          <key>blob</key><data>SGVsbG8=</data>
          <key>empty</key><string></string>
        </dict>)"),
                                     "inline");
    // Stops the test here if the root is no map, since all the checks below look up keys in it.
    ASSERT_EQ(root.getType(), Value::Type::Map);
    const ValueMap& map = root.asValueMap();
    EXPECT_EQ(valueAt(map, "name").asString(), "star");
    EXPECT_EQ(valueAt(map, "count").getType(), Value::Type::Integer);
    EXPECT_EQ(valueAt(map, "count").asInt(), -42);
    // 10000000000 is above 2147483647, the largest 32-bit signed integer, so the value arrives as
    // a Double, which holds it exactly.
    EXPECT_EQ(valueAt(map, "huge").getType(), Value::Type::Double);
    EXPECT_DOUBLE_EQ(valueAt(map, "huge").asDouble(), 1e10);
    EXPECT_DOUBLE_EQ(valueAt(map, "speed").asDouble(), 2.5);
    EXPECT_EQ(valueAt(map, "on").getType(), Value::Type::Boolean);
    EXPECT_TRUE(valueAt(map, "on").asBool());
    EXPECT_FALSE(valueAt(map, "off").asBool());
    const ValueVector& list = valueAt(map, "list").asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asInt(), 1);
    EXPECT_EQ(list[1].asString(), "two");
    EXPECT_EQ(list[2].getType(), Value::Type::Map);
    EXPECT_DOUBLE_EQ(valueAt(valueAt(map, "nested").asValueMap(), "inner").asDouble(), -0.25);
    // Data elements are handed over as the text they contain, without decoding.
    EXPECT_EQ(valueAt(map, "blob").asString(), "SGVsbG8=");
    // An empty string element is still a String, while a key that is not there gives null, so the
    // two can be told apart.
    EXPECT_EQ(valueAt(map, "empty").getType(), Value::Type::String);
    EXPECT_TRUE(valueAt(map, "absent").isNull());
}

TEST(PropertyList, MalformedTextGivesNull) {
    std::string deep;
    // The 200 arrays are opened and closed in matching numbers, so the text is well-formed XML and
    // only its depth can cause the refusal.
    for (int i = 0; i < 200; ++i) deep += "<array>";
    for (int i = 0; i < 200; ++i) deep += "</array>";
    struct Case {
        const char* name;
        std::string text;
    };
    // One bad entry spoils the whole result, even inside a dictionary with a valid key. The
    // out-of-range integer does not contradict the accepted 10000000000: it has 23 digits, more
    // than 64 bits can hold. Number texts must be used up entirely, so "12x" is refused instead of
    // read as 12.
    const Case cases[] = {
        {"not XML", "this is not xml"},
        {"unclosed element", plist("<dict><key>a</key><string>b</dict>")},
        {"key without value", plist("<dict><key>a</key></dict>")},
        {"two keys in a row", plist("<dict><key>a</key><key>b</key><true/></dict>")},
        {"value without key", plist("<dict><string>lonely</string></dict>")},
        {"bad integer", plist("<dict><key>n</key><integer>12x</integer></dict>")},
        {"integer out of range", plist("<integer>99999999999999999999999</integer>")},
        {"bad real", plist("<array><real>fast</real></array>")},
        {"unknown element", plist("<dict><key>a</key><color>red</color></dict>")},
        {"no value", plist("")},
        {"nested too deep", plist(deep)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(PropertyList::parse(c.text, c.name).isNull());
    }
}

TEST(PropertyList, ReadsFilesAndRefusesMissingOnes) {
    // These are plain tests without the rendering fixture, so the folder for files is created
    // here.
    TestFolder files;
    std::string file = files.write("a.plist", plist("<array><real>1.5</real></array>"));
    Value list = PropertyList::readFile(file);
    ASSERT_EQ(list.asValueVector().size(), 1u);
    EXPECT_FLOAT_EQ(list.asValueVector()[0].asFloat(), 1.5f);
    EXPECT_TRUE(PropertyList::readFile(files.path() + "/missing.plist").isNull());
    // An empty file gives null just like an absent one; the null alone does not tell which it was.
    EXPECT_TRUE(PropertyList::readFile(files.write("empty.plist", "")).isNull());
}

}  // namespace
