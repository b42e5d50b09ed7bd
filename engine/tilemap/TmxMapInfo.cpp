/*
 * Reads a TMX map, with any external tilesets it refers to, into plain data: tilesets, tile layers
 * and object groups. TmxReader walks the XML from the map element down, checking sizes before
 * memory is reserved for tiles, and gives up at the first error it cannot default. Errors are
 * logged where they are found, and the callers above just pass the failure on. Positions of
 * objects are turned from y-down to y-up, and tile ids lose their flip flags, so users of the
 * result need to know neither convention. The lookups at the end search the finished data by name
 * or tile id.
 */
#include "engine/tilemap/TmxMapInfo.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/tilemap/TmxTileData.h"

namespace engine {

namespace {

// Bounds that keep a hostile file from asking for unbounded memory or recursion.
constexpr long long kMaxLayerTiles = 1 << 22;
// Applies to layer groups and to class properties alike. The outermost level has depth 0, so 16
// nested levels are accepted and the 17th is refused.
constexpr int kMaxNesting = 16;
// Tiled keeps flip and rotation flags in the top four bits of a global tile id.
constexpr uint32_t kGidFlagsMask = 0xF0000000u;

// The slash is kept so that a relative name can be appended directly: "maps/a.tmx" gives "maps/",
// and "a.tmx" gives "".
std::string directoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

/// `relative` resolved against `directory`, with "." and ".." segments folded.
std::string resolvePath(const std::string& directory, const std::string& relative) {
    // For example, "maps/" with "../img/t.png" becomes "img/t.png". An absolute `relative` ignores
    // the directory.
    std::string joined = (!relative.empty() && relative[0] == '/') ? relative : directory + relative;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= joined.size()) {
        size_t slash = joined.find('/', start);
        if (slash == std::string::npos) slash = joined.size();
        std::string part = joined.substr(start, slash - start);
        if (part == "..") {
            // ".." removes the segment before it. At the start of a relative path there is nothing
            // to remove, so it is kept, and "../a" stays "../a".
            if (!parts.empty() && parts.back() != ".." && !parts.back().empty()) {
                parts.pop_back();
            } else {
                parts.push_back(part);
            }
        } else if (part != "." && !(part.empty() && !parts.empty())) {
            // Empty segments from doubled or trailing slashes are dropped, but a leading one is
            // kept: joined again, it yields the "/" that makes the path absolute.
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string result;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) result += '/';
        result += parts[i];
    }
    // A bare root leaves one empty segment, which joins to nothing, so its slash has to be
    // restored.
    if (result.empty() && !joined.empty() && joined[0] == '/') result = "/";
    return result;
}

// The whole text must be a number: "12" passes, while "12px", " 12", "+12" and "" fail. Callers
// use the empty case to treat a missing attribute as no number.
bool parseWholeInt(const char* text, long long& out) {
    const char* end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && p == end && p != text;
}

// Limits to the range of int instead of wrapping: 4294967296 becomes 2147483647, where a plain
// cast could give 0.
int clampedInt(long long v) {
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
}

/// Integer attribute; `fallback` when absent; false when present but not an integer.
bool readInt(const pugi::xml_node& node, const char* name, int fallback, int& out) {
    auto attribute = node.attribute(name);
    if (!attribute) {
        out = fallback;
        return true;
    }
    long long v = 0;
    // The text is parsed as long long first, so a number too large for int is reported as an error
    // and not cut down. `out` is left untouched on failure.
    if (!parseWholeInt(attribute.value(), v) || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// Holds what one parse needs: the map's name, used in log lines and as the base of relative paths,
// and the function that fetches external tilesets. A false or empty result from its private
// readers has been logged by the time it reaches read(), which therefore adds no message of its
// own.
class TmxReader {
public:
    TmxReader(std::string fileName, TmxMapInfo::FileReader readFile)
        : fileName_(std::move(fileName)), readFile_(std::move(readFile)) {}

    std::optional<TmxMapInfo> read(const std::string& text) {
        pugi::xml_document doc;
        auto parsed = doc.load_buffer(text.data(), text.size());
        if (!parsed) return fail(std::string("not valid XML: ") + parsed.description());
        auto map = doc.child("map");
        if (!map) return fail("no <map> element");
        // A map without the attribute counts as orthogonal, the one layout that the drawing code
        // lays out.
        const char* orientation = map.attribute("orientation").as_string("orthogonal");
        if (std::strcmp(orientation, "orthogonal") != 0) {
            return fail(std::string("unsupported orientation \"") + orientation + "\"");
        }
        if (map.attribute("infinite").as_int(0) != 0) return fail("infinite maps are not supported");

        TmxMapInfo info;
        info.fileName = fileName_;
        int tileWidth = 0, tileHeight = 0;
        if (!readInt(map, "width", 0, info.width) || !readInt(map, "height", 0, info.height) ||
            !readInt(map, "tilewidth", 0, tileWidth) || !readInt(map, "tileheight", 0, tileHeight)) {
            return fail("bad map size");
        }
        // The product is taken in long long, since two valid ints such as 100000 x 100000 overflow
        // an int. Absent sizes were read as 0 and are refused here too.
        if (info.width <= 0 || info.height <= 0 || tileWidth <= 0 || tileHeight <= 0 ||
            static_cast<long long>(info.width) * info.height > kMaxLayerTiles) {
            return fail("map size missing or out of range");
        }
        info.tileSize = Size(static_cast<float>(tileWidth), static_cast<float>(tileHeight));

        const std::string directory = directoryOf(fileName_);
        for (auto tileset : map.children("tileset")) {
            TmxTileset entry;
            if (!readTilesetReference(tileset, directory, entry)) return std::nullopt;
            info.tilesets.push_back(std::move(entry));
        }
        if (!readLayers(map, info, 0)) return std::nullopt;
        return info;
    }

    // Returns nullopt so that functions yielding an optional can log and leave in one statement;
    // failed() does the same for those yielding bool.
    std::nullopt_t fail(const std::string& why) {
        log("TMX %s: %s", fileName_.c_str(), why.c_str());
        return std::nullopt;
    }

private:
    bool readTilesetReference(const pugi::xml_node& node, const std::string& directory, TmxTileset& out) {
        int firstGid = 0;
        // firstgid is read from the map's own element even for an external tileset, because it
        // depends on the map: the same tileset file may start at 1 in one map and at 101 in
        // another.
        if (!readInt(node, "firstgid", 0, firstGid) || firstGid <= 0) return failed("tileset without a valid firstgid");
        out.firstGid = static_cast<uint32_t>(firstGid);
        const char* source = node.attribute("source").value();
        // pugixml gives "" for an absent attribute, so this covers tilesets written inside the map
        // itself.
        if (*source == '\0') return readTilesetBody(node, directory, out);

        const std::string path = resolvePath(directory, source);
        // An empty function counts as an unreadable file; calling it would throw.
        const std::string text = readFile_ ? readFile_(path) : std::string();
        if (text.empty()) return failed("cannot read tileset " + path);
        pugi::xml_document doc;
        auto parsed = doc.load_buffer(text.data(), text.size());
        if (!parsed) return failed("tileset " + path + " is not valid XML: " + parsed.description());
        auto root = doc.child("tileset");
        if (!root) return failed("tileset " + path + " has no <tileset> element");
        // Image paths are relative to the tileset file, not the map. For "maps/a.tmx" with source
        // "../sets/b.tsx", an image "b.png" resolves to "sets/b.png".
        return readTilesetBody(root, directoryOf(path), out);
    }

    bool readTilesetBody(const pugi::xml_node& node, const std::string& directory, TmxTileset& out) {
        out.name = node.attribute("name").value();
        int tileWidth = 0, tileHeight = 0;
        if (!readInt(node, "tilewidth", 0, tileWidth) || !readInt(node, "tileheight", 0, tileHeight) ||
            !readInt(node, "spacing", 0, out.spacing) || !readInt(node, "margin", 0, out.margin) ||
            !readInt(node, "columns", 0, out.columns) || !readInt(node, "tilecount", 0, out.tileCount)) {
            return failed("tileset \"" + out.name + "\" has a malformed number");
        }
        // Tile sizes are required, so their default of 0 fails here. The other numbers may be 0;
        // zero columns makes TileMapLayer work the count out from the picture's width. Refusing
        // negative spacing keeps the divisor there positive.
        if (tileWidth <= 0 || tileHeight <= 0 || out.spacing < 0 || out.margin < 0 || out.columns < 0 ||
            out.tileCount < 0) {
            return failed("tileset \"" + out.name + "\" has sizes out of range");
        }
        out.tileSize = Size(static_cast<float>(tileWidth), static_cast<float>(tileHeight));
        // Without an image, or with an empty source, imagePath stays empty and TileMapLayer draws
        // nothing for this tileset.
        if (auto image = node.child("image")) {
            const char* source = image.attribute("source").value();
            if (*source != '\0') out.imagePath = resolvePath(directory, source);
            out.imageSize = Size(image.attribute("width").as_float(0), image.attribute("height").as_float(0));
        }
        return true;
    }

    /// Tile layers and object groups in document order, also inside layer groups.
    bool readLayers(const pugi::xml_node& parent, TmxMapInfo& info, int depth) {
        if (depth > kMaxNesting) return failed("layer groups nested too deep");
        for (auto child : parent.children()) {
            const char* kind = child.name();
            if (std::strcmp(kind, "layer") == 0) {
                TmxLayer layer;
                if (!readTileLayer(child, info, layer)) return false;
                info.layers.push_back(std::move(layer));
            } else if (std::strcmp(kind, "objectgroup") == 0) {
                TmxObjectGroup group;
                if (!readObjectGroup(child, info, group)) return false;
                info.objectGroups.push_back(std::move(group));
            } else if (std::strcmp(kind, "group") == 0) {
                // Groups leave no trace in the result: their layers join the same flat lists, in
                // the order the document has them.
                if (!readLayers(child, info, depth + 1)) return false;
            }
        }
        return true;
    }

    bool readTileLayer(const pugi::xml_node& node, const TmxMapInfo& info, TmxLayer& layer) {
        layer.name = node.attribute("name").value();
        // A layer without its own size takes the map's. The same tile limit is checked again
        // because a layer may state a different size.
        if (!readInt(node, "width", info.width, layer.width) || !readInt(node, "height", info.height, layer.height) ||
            layer.width <= 0 || layer.height <= 0 ||
            static_cast<long long>(layer.width) * layer.height > kMaxLayerTiles) {
            return failed("layer \"" + layer.name + "\" has a size out of range");
        }
        layer.visible = node.attribute("visible").as_int(1) != 0;
        layer.opacity = node.attribute("opacity").as_float(1);
        // Written as a negated range test so that NaN, which fails every comparison, also falls
        // back to 1.
        if (!(layer.opacity >= 0 && layer.opacity <= 1)) layer.opacity = 1;

        auto data = node.child("data");
        if (!data) return failed("layer \"" + layer.name + "\" has no data");
        if (data.child("chunk")) return failed("layer \"" + layer.name + "\" uses chunks (infinite map)");
        // gidAt indexes by width and height without checking the vector's length, so both branches
        // below must deliver exactly this many ids.
        const size_t count = static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height);
        const std::string encoding = data.attribute("encoding").value();
        if (encoding.empty()) {
            if (!readXmlTiles(data, count, layer.gids))
                return failed("layer \"" + layer.name + "\" has the wrong number of tiles");
        } else {
            std::string error;
            auto gids =
                decodeTmxTileData(data.text().get(), encoding, data.attribute("compression").value(), count, error);
            if (!gids) return failed("layer \"" + layer.name + "\": " + error);
            layer.gids = std::move(*gids);
        }
        // Done once for both encodings: 0x80000005, a flipped tile 5, becomes 5. With the flags
        // left in, tilesetForGid would match the id to the wrong tileset.
        for (auto& gid : layer.gids) gid &= ~kGidFlagsMask;
        return true;
    }

    static bool readXmlTiles(const pugi::xml_node& data, size_t count, std::vector<uint32_t>& gids) {
        gids.reserve(count);
        for (auto tile : data.children("tile")) {
            // Stops at the first surplus tile, so the vector never grows past the size the layer
            // declared.
            if (gids.size() == count) return false;
            // A tile without a gid is an empty cell and is stored as 0 to keep later tiles in
            // place.
            gids.push_back(tile.attribute("gid").as_uint(0));
        }
        return gids.size() == count;
    }

    bool readObjectGroup(const pugi::xml_node& node, const TmxMapInfo& info, TmxObjectGroup& group) {
        group.name = node.attribute("name").value();
        const double mapHeight = static_cast<double>(info.height) * info.tileSize.height;
        for (auto object : node.children("object")) {
            ValueMap entry;
            int id = 0;
            // The result is ignored on purpose of leniency: a malformed id leaves the 0 set above.
            readInt(object, "id", 0, id);
            entry["id"] = id;
            entry["name"] = object.attribute("name").value();
            auto typeAttribute = object.attribute("type");
            // The type may be stored under either attribute name; "type" wins when both are
            // present.
            if (!typeAttribute) typeAttribute = object.attribute("class");
            long long type = 0;
            // A type that is wholly a number is stored as an int, "3" as 3, and other text such as
            // "door" as a string. An empty type adds no key, so a custom property named "type" can
            // then take its place.
            if (parseWholeInt(typeAttribute.value(), type)) {
                entry["type"] = clampedInt(type);
            } else if (*typeAttribute.value() != '\0') {
                entry["type"] = typeAttribute.value();
            }
            const double x = object.attribute("x").as_double(0);
            const double y = object.attribute("y").as_double(0);
            const double width = object.attribute("width").as_double(0);
            const double height = object.attribute("height").as_double(0);
            entry["x"] = x;
            // TMX measures y downwards to the object's top edge; the entry holds the distance from
            // the map's bottom to the object's bottom edge. In a map 320 high, an object at y 64
            // with height 32 gets 320 - 64 - 32 = 224.
            entry["y"] = mapHeight - y - height;
            entry["width"] = width;
            entry["height"] = height;

            ValueMap properties;
            // An object without properties passes a null node, which has no children, and so gets
            // an empty map.
            if (!readProperties(object.child("properties"), properties, 0)) return false;
            // The built-in keys win over custom properties of the same name.
            entry.insert(properties.begin(), properties.end());
            group.objects.push_back(std::move(entry));
        }
        return true;
    }

    bool readProperties(const pugi::xml_node& node, ValueMap& out, int depth) {
        if (depth > kMaxNesting) return failed("properties nested too deep");
        for (auto property : node.children("property")) {
            const std::string name = property.attribute("name").value();
            const std::string type = property.attribute("type").as_string("string");
            auto valueAttribute = property.attribute("value");
            // The value may stand in the element's text instead of the attribute, as it does for
            // strings of several lines.
            const char* text = valueAttribute ? valueAttribute.value() : property.text().get();
            if (type == "int" || type == "object") {
                // Looser than readInt: strtoll stops at the first character that is not part of a
                // number, so "12abc" gives 12 and "" gives 0.
                out[name] = clampedInt(std::strtoll(text, nullptr, 10));
            } else if (type == "float") {
                out[name] = std::strtod(text, nullptr);
            } else if (type == "bool") {
                out[name] = std::strcmp(text, "true") == 0 || std::strcmp(text, "1") == 0;
            } else if (type == "class") {
                ValueMap members;
                // A class value is a map of its own, read by the same function one level deeper,
                // which is what the depth limit counts.
                if (!readProperties(property.child("properties"), members, depth + 1)) return false;
                out[name] = std::move(members);
            } else {
                // Types not named above, such as colours and files, are kept as their text, with
                // no path resolving.
                out[name] = text;
            }
        }
        return true;
    }

    bool failed(const std::string& why) {
        fail(why);
        return false;
    }

    std::string fileName_;
    TmxMapInfo::FileReader readFile_;
};

}  // namespace

std::optional<TmxMapInfo> TmxMapInfo::load(const std::string& fileName) {
    auto* files = FileUtils::getInstance();
    TmxReader reader(fileName, [files](const std::string& path) { return files->getStringFromFile(path); });
    const std::string text = files->getStringFromFile(fileName);
    // getStringFromFile returns "" for a missing file as well as an empty one, so the two share a
    // message.
    if (text.empty()) return reader.fail("missing or empty file");
    return reader.read(text);
}

std::optional<TmxMapInfo> TmxMapInfo::parse(const std::string& text, const std::string& fileName,
                                            const FileReader& readFile) {
    // The text comes from the caller, and `fileName` is not opened: it names the map in log lines
    // and anchors relative paths. Files are requested only through `readFile`, for external
    // tilesets.
    return TmxReader(fileName, readFile).read(text);
}

// The result points into `layers`, so it is valid only while this object lives and that vector is
// unchanged.
const TmxLayer* TmxMapInfo::findLayer(const std::string& name) const {
    for (const auto& layer : layers) {
        if (layer.name == name) return &layer;
    }
    return nullptr;
}

const TmxObjectGroup* TmxMapInfo::findObjectGroup(const std::string& name) const {
    for (const auto& group : objectGroups) {
        if (group.name == name) return &group;
    }
    return nullptr;
}

const TmxTileset* TmxMapInfo::tilesetForGid(uint32_t gid) const {
    const TmxTileset* found = nullptr;
    for (const auto& tileset : tilesets) {
        // Picks the highest firstGid not above gid, whatever order the tilesets are in. With
        // tilesets starting at 1 and 101, gid 100 belongs to the first and 101 to the second.
        // tileCount is not consulted, so an id past the last tileset's end still maps to it.
        if (tileset.firstGid <= gid && (!found || tileset.firstGid > found->firstGid)) found = &tileset;
    }
    return gid == 0 ? nullptr : found;
}

}  // namespace engine
