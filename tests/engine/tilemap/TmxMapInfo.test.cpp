/*
 * Feeds TMX text to the map parser and compares the layers, tilesets and objects that come out
 * with hand-computed values. Most tests keep their files in memory: the `parse` helper passes the
 * text, a map path and a reader, and the path decides where relative tileset and picture names
 * lead. The map texts come from the shared builder header or are written inline where a test needs
 * unusual markup. Rejected maps are checked through the empty result together with the text logged
 * to stderr. The last test goes through `load` and real fixture files instead.
 */
#include "engine/tilemap/TmxMapInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "tests/engine/tilemap/TmxTestMaps.h"

using engine::TmxMapInfo;
using engine::Value;
using engine::valueAt;
using engine::ValueMap;
using tmxtest::Encoding;

namespace {

/// Serves files from memory and remembers what was asked for.
struct FakeFiles {
    // Keyed by the full resolved path, so a test that stores "Maps/ground.tsx" also checks that
    // the parser asks for exactly that spelling.
    std::map<std::string, std::string> files;
    // In order of request and including paths that were not found, because the path is recorded
    // before the lookup.
    std::vector<std::string> asked;

    // The returned function holds a pointer to this object, so the FakeFiles must outlive the
    // reader and stay at the same address while it is in use. A path that is not in `files` reads
    // as an empty string, which is how the tests stand in for a missing file.
    TmxMapInfo::FileReader reader() {
        return [this](const std::string& path) {
            asked.push_back(path);
            auto it = files.find(path);
            return it == files.end() ? std::string() : it->second;
        };
    }
};

// The default name places the map in the folder "Maps", so a tileset source of "ground.tsx" is
// looked up as "Maps/ground.tsx". Tests that depend on other folders, or on the name in the log,
// pass their own.
std::optional<TmxMapInfo> parse(const std::string& text, FakeFiles& files, const std::string& name = "Maps/t.tmx") {
    return TmxMapInfo::parse(text, name, files.reader());
}

// Runs one map through five ways of storing tiles and two ways of storing the tileset. The content
// is the same in all of them, so one set of expectations serves every case.
TEST(TmxMapInfo, EveryEncodingAndTilesetPlacementGivesTheSameMap) {
    struct Case {
        const char* name;
        Encoding encoding;
        bool external;
    };
    const Case cases[] = {
        {"csv", Encoding::Csv, false},        {"base64", Encoding::Base64, false}, {"zlib", Encoding::Zlib, false},
        {"gzip", Encoding::Gzip, false},      {"xml tiles", Encoding::Xml, false}, {"csv + tsx", Encoding::Csv, true},
        {"zlib + tsx", Encoding::Zlib, true},
    };
    // Row 0 is the top row of the file; the flip flags of two tiles are masked off.
    const std::vector<uint32_t> platform = {1, 2, 0, 0, 0, 3, 4, 0, 5, 6, 7, 8};
    // Has gids only 0 and 1, with no flip flags, so it shows that plain values pass through
    // unchanged.
    const std::vector<uint32_t> back = {0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1};

    // Holds the first case, plain CSV with an embedded tileset; later cases compare their objects
    // with it.
    std::optional<TmxMapInfo> reference;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFiles files;
        // Present in all cases, but only the maps built with `external` set refer to it.
        files.files["Maps/ground.tsx"] = tmxtest::externalTileset();
        auto info = parse(tmxtest::map(c.encoding, c.external), files);
        // Fatal on purpose: the checks below dereference `info`, and an empty optional there would
        // be undefined behaviour.
        ASSERT_TRUE(info);
        EXPECT_EQ(info->width, 4);
        EXPECT_EQ(info->height, 3);
        EXPECT_EQ(info->tileSize, engine::Size(32, 32));
        ASSERT_EQ(info->layers.size(), 2u);
        EXPECT_EQ(info->layers[0].name, "platform");
        // The builder writes 0x80000004 and 0x40000008 for two of these tiles. With the high flag
        // bits removed they must read as 4 and 8, or tileset lookup would get huge gids.
        EXPECT_EQ(info->layers[0].gids, platform);
        EXPECT_EQ(info->layers[1].gids, back);
        EXPECT_FALSE(info->layers[1].visible);
        EXPECT_FLOAT_EQ(info->layers[1].opacity, 0.5f);

        ASSERT_EQ(info->tilesets.size(), 1u);
        const auto& tileset = info->tilesets[0];
        EXPECT_EQ(tileset.name, "ground");
        EXPECT_EQ(tileset.firstGid, 1u);
        EXPECT_EQ(tileset.tileSize, engine::Size(32, 32));
        EXPECT_EQ(tileset.spacing, 2);
        EXPECT_EQ(tileset.margin, 1);
        EXPECT_EQ(tileset.columns, 4);
        // The map and the .tsx both sit in "Maps", so the picture resolves to the same path
        // whether the tileset is embedded or external.
        EXPECT_EQ(tileset.imagePath, "Maps/ground.png");

        if (!reference) {
            reference = info;
            continue;
        }
        // The sizes must agree before group 0 is read from both sides.
        ASSERT_EQ(info->objectGroups.size(), reference->objectGroups.size());
        EXPECT_EQ(info->objectGroups[0].objects, reference->objectGroups[0].objects);
    }
}

// Covers the change from Tiled's top-left origin, where y grows downwards, to y measured upwards
// from the bottom of the map.
TEST(TmxMapInfo, ObjectsTurnToBottomLeftOriginWithTheirPropertiesFlattened) {
    FakeFiles files;
    auto info = parse(tmxtest::map(Encoding::Csv, false), files);
    ASSERT_TRUE(info);
    const auto* group = info->findObjectGroup("objects");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->objects.size(), 3u);

    struct Case {
        double x, y, width, height;
        int type;
    };
    // The map is 3 x 32 = 96 points high: y = 96 - Tiled y - height.
    const Case expected[] = {{0, 0, 96, 32, 0}, {40.5, 56, 20, 30, 202}, {64, 96, 64, 0, 1}};
    // Worked through for the three objects: 96 - 64 - 32 = 0, 96 - 10 - 30 = 56 and 96 - 0 - 0 =
    // 96. The third object has no height attribute in the file, so its height must read as 0.
    for (size_t i = 0; i < group->objects.size(); ++i) {
        SCOPED_TRACE(i);
        const ValueMap& object = group->objects[i];
        EXPECT_DOUBLE_EQ(valueAt(object, "x").asDouble(), expected[i].x);
        EXPECT_DOUBLE_EQ(valueAt(object, "y").asDouble(), expected[i].y);
        EXPECT_DOUBLE_EQ(valueAt(object, "width").asDouble(), expected[i].width);
        EXPECT_DOUBLE_EQ(valueAt(object, "height").asDouble(), expected[i].height);
        // The file stores the type as attribute text such as "202"; it is compared here with an
        // integer Value.
        EXPECT_EQ(valueAt(object, "type"), Value(expected[i].type));
        EXPECT_EQ(valueAt(object, "id").asInt(), static_cast<int>(i + 1));
    }
    EXPECT_EQ(valueAt(group->objects[1], "name").asString(), "gate");
    // Custom properties end up in the same map as name, x and y, so callers look up "count"
    // directly on the object.
    EXPECT_EQ(valueAt(group->objects[1], "count"), Value(15));
    // A property the object does not have reads as 0.
    EXPECT_EQ(valueAt(group->objects[0], "count").asInt(), 0);
    EXPECT_EQ(valueAt(group->objects[0], "index").asInt(), 0);
    EXPECT_EQ(info->findObjectGroup("monster"), nullptr);
}

// Object 7 gives its type through `class` and object 8 through `type`; both must arrive under the
// key "type".
TEST(TmxMapInfo, PropertyTypesAndClassAttributeAreRead) {
    // The properties differ in how they carry a value: "label" has no type attribute and is read
    // as a string, "note" keeps its text between the tags, and "extra" holds nested properties.
    // The "x" property clashes with the object's own x on purpose.
    const std::string text = R"(<map orientation="orthogonal" width="2" height="2" tilewidth="16" tileheight="16">
 <objectgroup name="g">
  <object id="7" class="109" x="1" y="2">
   <properties>
    <property name="index" type="int" value="-3"/>
    <property name="speed" type="float" value="2.5"/>
    <property name="on" type="bool" value="true"/>
    <property name="off" type="bool" value="false"/>
    <property name="label" value="hi"/>
    <property name="note">two
lines</property>
    <property name="x" type="int" value="999"/>
    <property name="extra" type="class"><properties><property name="n" type="int" value="4"/></properties></property>
   </properties>
  </object>
  <object id="8" type="coin" x="0" y="0"/>
 </objectgroup>
</map>)";
    FakeFiles files;
    auto info = parse(text, files);
    ASSERT_TRUE(info);
    // `at` throws if the group or object is missing, which fails the test rather than reading past
    // the end.
    const ValueMap& object = info->objectGroups.at(0).objects.at(0);
    struct Case {
        const char* key;
        Value expected;
    };
    // The map is 2 x 16 = 32 points high and the object has no height, so y is 32 - 2 - 0 = 30.
    // The line break inside "note" has to survive as a newline.
    const Case cases[] = {
        {"type", Value(109)},          {"index", Value(-3)},  {"speed", Value(2.5)},
        {"on", Value(true)},           {"off", Value(false)}, {"label", Value("hi")},
        {"note", Value("two\nlines")}, {"x", Value(1.0)},  // the object's own x wins over a property of that name
        {"y", Value(32.0 - 2.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(valueAt(object, c.key), c.expected);
    }
    // A class property is not flattened into the object: it becomes a map of its own, and "n" is
    // found inside it.
    EXPECT_EQ(valueAt(object, "extra").asValueMap().at("n").asInt(), 4);
    // A type that is not a number stays text and reads as 0 where a number is asked.
    const ValueMap& coin = info->objectGroups.at(0).objects.at(1);
    EXPECT_EQ(valueAt(coin, "type").asString(), "coin");
    EXPECT_EQ(valueAt(coin, "type").asInt(), 0);
}

// The map is "Maps/sub/chunk.tmx", so "../tilesets/./ground.tsx" becomes
// "Maps/tilesets/ground.tsx". The picture named inside that .tsx starts from "Maps/tilesets", and
// two steps up lead to "pictures/ground.png". The embedded tileset's picture starts from the map's
// own folder.
TEST(TmxMapInfo, PathsResolveAgainstTheFileThatNamesThem) {
    const std::string text = R"(<map orientation="orthogonal" width="1" height="1" tilewidth="32" tileheight="32">
 <tileset firstgid="1" source="../tilesets/./ground.tsx"/>
 <tileset firstgid="9" name="embedded" tilewidth="32" tileheight="32"><image source="props.png"/></tileset>
 <layer name="platform" width="1" height="1"><data encoding="csv">9</data></layer>
</map>)";
    FakeFiles files;
    files.files["Maps/tilesets/ground.tsx"] =
        R"(<tileset name="g" tilewidth="32" tileheight="32"><image source="../../pictures/ground.png"/></tileset>)";
    auto info = parse(text, files, "Maps/sub/chunk.tmx");
    ASSERT_TRUE(info);
    // Exactly one read, with the dots already resolved; the map text was passed in directly and is
    // not asked for.
    EXPECT_THAT(files.asked, testing::ElementsAre("Maps/tilesets/ground.tsx"));
    ASSERT_EQ(info->tilesets.size(), 2u);
    EXPECT_EQ(info->tilesets[0].imagePath, "pictures/ground.png");
    EXPECT_EQ(info->tilesets[1].imagePath, "Maps/sub/props.png");
    // Gid 0 marks an empty cell and belongs to no tileset.
    EXPECT_EQ(info->tilesetForGid(0), nullptr);
    // The tileset with the highest firstgid not above the gid is chosen: 8 is below 9 and goes to
    // the first, while 9 itself starts the second. Addresses are compared, so the result must
    // point into `info->tilesets` and not at a copy.
    EXPECT_EQ(info->tilesetForGid(8), &info->tilesets[0]);
    EXPECT_EQ(info->tilesetForGid(9), &info->tilesets[1]);
    // There is no upper limit for the last tileset: 400 still maps to the one that starts at 9.
    EXPECT_EQ(info->tilesetForGid(400), &info->tilesets[1]);
}

// A group leaves no level of its own in the result. Layer "b" takes its place between "a" and "c",
// as a depth-first walk of the file meets it; drawing order would suffer if grouped layers were
// collected separately. The layers have no size attributes, yet one gid each suits the 1 x 1 map.
TEST(TmxMapInfo, LayersInsideGroupsKeepDocumentOrder) {
    const std::string text = R"(<map orientation="orthogonal" width="1" height="1" tilewidth="8" tileheight="8">
 <layer name="a"><data encoding="csv">0</data></layer>
 <group name="g">
  <objectgroup name="inner"><object x="0" y="0"/></objectgroup>
  <layer name="b"><data encoding="csv">0</data></layer>
 </group>
 <layer name="c"><data encoding="csv">0</data></layer>
</map>)";
    FakeFiles files;
    auto info = parse(text, files);
    ASSERT_TRUE(info);
    ASSERT_EQ(info->layers.size(), 3u);
    EXPECT_EQ(info->layers[0].name, "a");
    EXPECT_EQ(info->layers[1].name, "b");
    EXPECT_EQ(info->layers[2].name, "c");
    // The object group inside <group> is found by name just like one at the top level.
    EXPECT_NE(info->findObjectGroup("inner"), nullptr);
    EXPECT_EQ(info->findLayer("b"), &info->layers[1]);
    EXPECT_EQ(info->findLayer("platform"), nullptr);
}

// The map is 2 x 2, so four gids are the right amount and a case can be wrong in one respect only.
// `layerSize` is replaced when the layer's own size is what should be rejected.
std::string mapWithLayer(const std::string& layerData, const std::string& layerSize = R"(width="2" height="2")") {
    return R"(<map orientation="orthogonal" width="2" height="2" tilewidth="8" tileheight="8">
 <layer name="platform" )" +
           layerSize + ">" + layerData + "</layer></map>";
}

// The groups are empty and properly closed and the map attributes are valid, which leaves the
// nesting depth as the only reason to refuse the map.
std::string nestedGroups(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<group>";
        close += "</group>";
    }
    return R"(<map orientation="orthogonal" width="1" height="1" tilewidth="8" tileheight="8">)" + open + close +
           "</map>";
}

// Each case has to fail for its stated reason: `why` is a piece of the expected message, so a map
// refused by some other check does not pass.
TEST(TmxMapInfo, MalformedMapsGiveNothingAndNameTheFile) {
    // 4096 bytes make 1024 gids of four bytes, against the 16 bytes a 2 x 2 layer needs. Zeros
    // compress to very little, so the input stays small while the unpacked data is far too long.
    const std::string zeros(4096, '\0');
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    // Several cases sit right at a limit: three or five CSV gids where four are needed, and
    // 4294967296, one more than 32 bits can hold. The sizes 100000 x 100000 and 70000 x 70000 give
    // products above 32 bits, so the size has to be judged without trusting a 32-bit product.
    const Case cases[] = {
        {"not XML", "<map width=", "not valid XML"},
        {"no map element", "<tileset/>", "no <map>"},
        {"empty text", "", "not valid XML"},
        {"zero width", R"(<map width="0" height="2" tilewidth="8" tileheight="8"/>)", "map size"},
        {"missing tile size", R"(<map width="2" height="2"/>)", "map size"},
        {"width not a number", R"(<map width="two" height="2" tilewidth="8" tileheight="8"/>)", "bad map size"},
        {"huge map", R"(<map width="100000" height="100000" tilewidth="8" tileheight="8"/>)", "map size"},
        {"isometric", R"(<map orientation="isometric" width="2" height="2" tilewidth="8" tileheight="8"/>)",
         "orientation"},
        {"infinite", R"(<map infinite="1" width="2" height="2" tilewidth="8" tileheight="8"/>)", "infinite"},
        {"no data", mapWithLayer(""), "no data"},
        {"csv too short", mapWithLayer(R"(<data encoding="csv">1,2,3</data>)"), "fewer tiles"},
        {"csv too long", mapWithLayer(R"(<data encoding="csv">1,2,3,4,5</data>)"), "more tiles"},
        {"csv bad number", mapWithLayer(R"(<data encoding="csv">1,x,3,4</data>)"), "bad number"},
        {"csv negative", mapWithLayer(R"(<data encoding="csv">1,-2,3,4</data>)"), "bad number"},
        {"csv above 32 bits", mapWithLayer(R"(<data encoding="csv">1,4294967296,3,4</data>)"), "bad number"},
        {"compressed csv", mapWithLayer(R"(<data encoding="csv" compression="zlib">1,2,3,4</data>)"), "CSV"},
        {"base64 garbage", mapWithLayer(R"(<data encoding="base64">@@@@</data>)"), "Base64"},
        {"base64 short", mapWithLayer(R"(<data encoding="base64">AQAAAA==</data>)"), "wrong number"},
        {"zlib corrupt", mapWithLayer(R"(<data encoding="base64" compression="zlib">AQAAAA==</data>)"), "corrupt"},
        {"zlib bomb",
         mapWithLayer(
             "<data encoding=\"base64\" compression=\"zlib\">" +
             tmxtest::base64(tmxtest::compress(std::vector<unsigned char>(zeros.begin(), zeros.end()), false)) +
             "</data>"),
         "more tiles"},
        {"zstd", mapWithLayer(R"(<data encoding="base64" compression="zstd">AQAAAA==</data>)"), "zstd"},
        {"unknown encoding", mapWithLayer(R"(<data encoding="hex">00</data>)"), "hex"},
        {"xml tiles short", mapWithLayer(R"(<data><tile gid="1"/></data>)"), "wrong number"},
        {"chunks",
         mapWithLayer(R"(<data encoding="csv"><chunk x="0" y="0" width="2" height="2">1,2,3,4</chunk></data>)"),
         "chunks"},
        {"layer too big", mapWithLayer(R"(<data encoding="csv">1</data>)", R"(width="70000" height="70000")"),
         "out of range"},
        {"missing tsx",
         R"(<map width="1" height="1" tilewidth="8" tileheight="8"><tileset firstgid="1" source="none.tsx"/></map>)",
         "Maps/none.tsx"},
        {"tsx not XML",
         R"(<map width="1" height="1" tilewidth="8" tileheight="8"><tileset firstgid="1" source="bad.tsx"/></map>)",
         "bad.tsx is not valid XML"},
        {"no firstgid",
         R"(<map width="1" height="1" tilewidth="8" tileheight="8"><tileset tilewidth="8" tileheight="8"/></map>)",
         "firstgid"},
        {"tileset without tile size",
         R"(<map width="1" height="1" tilewidth="8" tileheight="8"><tileset firstgid="1"/></map>)", "out of range"},
        {"groups too deep", nestedGroups(40), "nested"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFiles files;
        // This file exists but is cut off, while "none.tsx" is absent, which lets the two tileset
        // cases tell bad XML from a missing file.
        files.files["Maps/bad.tsx"] = "<tileset";
        // Capturing starts before the parse and is ended by GetCapturedStderr; GoogleTest permits
        // only one stderr capture at a time, so the pair must stay complete in each round.
        testing::internal::CaptureStderr();
        auto info = parse(c.text, files, "Maps/broken.tmx");
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(info);
        // The map's name is required even when the fault lies in a tileset file, so the log shows
        // which map was being loaded.
        EXPECT_THAT(logged, testing::HasSubstr("Maps/broken.tmx"));
        EXPECT_THAT(logged, testing::HasSubstr(c.why));
    }
}

// Goes through the real file system, with paths built from the source directory so the working
// directory does not matter.
TEST(TmxMapInfo, LoadsFromFilesWithAnExternalTileset) {
    const std::string dir = std::string(ANIMALRUN_SOURCE_DIR) + "/tests/engine/tilemap/fixtures/";
    auto info = TmxMapInfo::load(dir + "maps/chunk.tmx");
    ASSERT_TRUE(info);
    ASSERT_EQ(info->tilesets.size(), 1u);
    // The map lies in "maps" and the picture in its sibling "tiles", so the resolved path must not
    // keep a ".." step.
    EXPECT_EQ(info->tilesets[0].imagePath, dir + "tiles/ground.png");
    const auto* platform = info->findLayer("platform");
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->width, 6);
    // Columns run from 0 to 5 in this layer of width 6. Column 6 is just outside and reads as 0,
    // the same as an empty cell, so callers can probe past the edge.
    EXPECT_EQ(platform->gidAt(0, 1), 1u);
    EXPECT_EQ(platform->gidAt(5, 1), 3u);
    EXPECT_EQ(platform->gidAt(6, 1), 0u);

    // A file that cannot be read gives an empty result and a log line with its name, not an
    // exception.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(TmxMapInfo::load(dir + "maps/absent.tmx"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("absent.tmx"));
}

}  // namespace
