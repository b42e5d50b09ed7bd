/*
 * Feeds JSON text straight to the armature reader and expects null for each kind of broken
 * content, after one well-formed text has shown that valid input gets through. Every case is meant
 * to break a single rule, named by its first field, which appears in the trace when the case
 * fails.
 */
#include "engine/armature/ArmatureFileReader.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(ArmatureFileReader, MalformedFilesGiveNothing) {
    struct Case {
        const char* why;
        std::string text;
    };
    // This bone has one picture, so 0 is its last valid picture index and 1 the first one out of
    // range.
    const char* bone = R"("bones": [{"name": "b", "pictures": ["p.png"]}])";
    // The argument opens the list of movements but must not close it: the text added at the end
    // closes the list, the armature, the list of armatures and the whole object. A bracket too
    // many would make the text fail as broken JSON and hide the rule under test.
    auto withMovements = [&](const char* movements) {
        return std::string(R"({"armatures": [{"name": "a", )") + bone + ", \"movements\": " + movements + "]}]}";
    };
    const std::string good =
        std::string(R"({"armatures": [{"name": "a", "size": [1, 1], )") + bone +
        R"(, "movements": [{"name": "m", "length": 4, "tracks": {"b": [{"frame": 0}, {"frame": 4}]}}]}]})";
    // Without this check a reader that refused everything would pass. It also shows that a
    // keyframe may lie exactly on the length, here frame 4 of 4, while the table has frame 3 of 2
    // refused.
    ASSERT_NE(ArmatureFileReader::read(good, "good.ExportJson"), nullptr);
    // "huge number" is valid JSON, but 1e300 does not fit into a float, whose limit is about
    // 3.4e38.
    const Case cases[] = {
        {"not json", "{"},
        {"not an object", "[]"},
        {"no armatures", "{}"},
        {"empty armatures", R"({"armatures": []})"},
        {"armature without name", R"({"armatures": [{"size": [1, 1], "bones": [], "movements": []}]})"},
        {"size not a pair", R"({"armatures": [{"name": "a", "size": 3, "bones": [], "movements": []}]})"},
        {"negative size", R"({"armatures": [{"name": "a", "size": [-1, 1], "bones": [], "movements": []}]})"},
        {"bones missing", R"({"armatures": [{"name": "a", "movements": []}]})"},
        {"bone pictures not strings",
         R"({"armatures": [{"name": "a", "bones": [{"name": "b", "pictures": [1]}], "movements": []}]})"},
        {"rest picture out of range",
         R"({"armatures": [{"name": "a", "bones": [{"name": "b", "pictures": [], "picture": 0}], "movements": []}]})"},
        {"two bones one name",
         R"({"armatures": [{"name": "a", "bones": [{"name": "b", "pictures": []}, {"name": "b", "pictures": []}], "movements": []}]})"},
        {"zero length", withMovements(R"([{"name": "m", "length": 0})")},
        {"negative blend", withMovements(R"([{"name": "m", "length": 2, "blend": -1})")},
        {"loop not bool", withMovements(R"([{"name": "m", "length": 2, "loop": 1})")},
        {"track of unknown bone", withMovements(R"([{"name": "m", "length": 2, "tracks": {"x": []}})")},
        {"frame past length", withMovements(R"([{"name": "m", "length": 2, "tracks": {"b": [{"frame": 3}]}})")},
        {"frames not growing",
         withMovements(R"([{"name": "m", "length": 2, "tracks": {"b": [{"frame": 1}, {"frame": 1}]}})")},
        {"keyframe picture out of range",
         withMovements(R"([{"name": "m", "length": 2, "tracks": {"b": [{"frame": 1, "picture": 1}]}})")},
        {"opacity past 255",
         withMovements(R"([{"name": "m", "length": 2, "tracks": {"b": [{"frame": 1, "opacity": 300}]}})")},
        {"huge number", withMovements(R"([{"name": "m", "length": 2, "tracks": {"b": [{"frame": 1, "x": 1e300}]}})")},
        {"movement used twice", withMovements(R"([{"name": "m", "length": 2}, {"name": "m", "length": 2})")},
        {"sheet not a name", R"({"sheets": [""], "armatures": [{"name": "a", "bones": [], "movements": []}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ArmatureFileReader::read(c.text, "bad.ExportJson"), nullptr);
    }
}

}  // namespace
