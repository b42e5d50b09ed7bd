/*
 * Builds map text from fixed gid lists. `map` puts the document together and calls `dataElement`
 * for each layer, which writes the gids as text or turns them into bytes, optionally compresses
 * them and then encodes them as Base64. The functions are inline so that several test files can
 * include this header.
 */
#pragma once

// Writes small TMX maps the way Tiled saves them, in any tile encoding, so tests
// can compare the same content across encodings.

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Base64.h"

namespace tmxtest {

enum class Encoding { Csv, Base64, Zlib, Gzip, Xml };

// Adding 16 to the 15 window bits makes zlib write a gzip header and trailer instead of its own.
// The result is binary data in a string, so its length matters and zero bytes may occur inside.
inline std::string compress(const std::vector<unsigned char>& bytes, bool gzip) {
    z_stream s{};
    deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY);
    std::vector<unsigned char> out(bytes.size() * 2 + 64);  // above deflate's worst case
    // zlib declares the input pointer non-const but does not write through it when deflating.
    s.next_in = const_cast<unsigned char*>(bytes.data());
    s.avail_in = static_cast<uInt>(bytes.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    // One call with Z_FINISH is enough because the output buffer has room for everything: 48 input
    // bytes, for example, get 48 x 2 + 64 = 160.
    deflate(&s, Z_FINISH);
    deflateEnd(&s);
    return std::string(reinterpret_cast<const char*>(out.data()), s.total_out);
}

// TMX stores binary gids with the lowest byte first. Shifting gives that order on any host:
// 0x80000004 becomes 04 00 00 80.
inline std::vector<unsigned char> littleEndian(const std::vector<uint32_t>& gids) {
    std::vector<unsigned char> bytes;
    for (uint32_t g : gids) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(g >> (8 * i)));
    }
    return bytes;
}

inline std::string base64(const std::string& raw) {
    return engine::base64::encode(raw);
}

/// The <data> element of a layer holding `gids` (row-major, top row first).
inline std::string dataElement(const std::vector<uint32_t>& gids, int width, Encoding encoding) {
    std::string body;
    switch (encoding) {
        case Encoding::Csv:
            for (size_t i = 0; i < gids.size(); ++i) {
                body += std::to_string(gids[i]);
                // Each gid but the last is followed by a comma, and a full row also by a line
                // break. With width 4 the first break comes after index 3. The width must not be
                // 0.
                if (i + 1 < gids.size()) body += (i + 1) % width == 0 ? ",\n" : ",";
            }
            return "<data encoding=\"csv\">\n" + body + "\n</data>";
        case Encoding::Base64: {
            // The text is set between line breaks and spaces, so a reader has to skip white space
            // around the Base64; the compressed variants leave it out.
            auto bytes = littleEndian(gids);
            return "<data encoding=\"base64\">\n   " + base64(std::string(bytes.begin(), bytes.end())) + "\n  </data>";
        }
        case Encoding::Zlib:
            return "<data encoding=\"base64\" compression=\"zlib\">" + base64(compress(littleEndian(gids), false)) +
                   "</data>";
        case Encoding::Gzip:
            return "<data encoding=\"base64\" compression=\"gzip\">" + base64(compress(littleEndian(gids), true)) +
                   "</data>";
        case Encoding::Xml:
            // An empty cell is written without a gid attribute, so a reader must take a missing
            // gid as 0.
            for (uint32_t g : gids) body += g ? "<tile gid=\"" + std::to_string(g) + "\"/>" : "<tile/>";
            return "<data>" + body + "</data>";
    }
    // Reached only by a value outside the enum, since each case above returns.
    return "";
}

// Starts in the middle of the opening tag, because the caller writes "<tileset" and its first
// attribute. Both placements share this text and so cannot drift apart.
inline const char* kTilesetBody =
    R"(name="ground" tilewidth="32" tileheight="32" spacing="2" margin="1" tilecount="8" columns="4">
  <image source="ground.png" width="139" height="69"/>
 </tileset>)";

/// The .tsx text of the tileset that `map(..., externalTileset = true)` refers to as "ground.tsx".
inline std::string externalTileset() {
    // Has no firstgid: that number belongs to the map that uses the tileset.
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tileset version=\"1.10\" ") + kTilesetBody;
}

/// A 4 x 3 map of 32-point tiles with a "platform" layer, a "back" layer and an
/// "objects" group; the same content whatever the encoding.
inline std::string map(Encoding encoding, bool externalTileset) {
    // Bits 31 and 30 are set on two tiles, so 0x80000004 is gid 4 and 0x40000008 is gid 8, each
    // with a flip flag.
    const std::vector<uint32_t> platform = {1, 2, 0,           0,  //
                                            0, 3, 0x80000004u, 0, 5, 6, 7, 0x40000008u};
    const std::vector<uint32_t> back = {0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1};
    std::string tileset = externalTileset ? R"(<tileset firstgid="1" source="ground.tsx"/>)"
                                          : std::string("<tileset firstgid=\"1\" ") + kTilesetBody;
    // The sizes written here must match the lists above: 4 x 3 = 12 gids per layer. The third
    // object leaves out its height to cover the default.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" width="4" height="3" tilewidth="32" tileheight="32" infinite="0" nextlayerid="4" nextobjectid="4">
 )" + tileset +
           R"(
 <layer id="1" name="platform" width="4" height="3">
  )" + dataElement(platform, 4, encoding) +
           R"(
 </layer>
 <layer id="2" name="back" width="4" height="3" opacity="0.5" visible="0">
  )" + dataElement(back, 4, encoding) +
           R"(
 </layer>
 <objectgroup id="3" name="objects">
  <object id="1" type="0" x="0" y="64" width="96" height="32"/>
  <object id="2" name="gate" type="202" x="40.5" y="10" width="20" height="30">
   <properties>
    <property name="count" type="int" value="15"/>
   </properties>
  </object>
  <object id="3" type="1" x="64" y="0" width="64"/>
 </objectgroup>
</map>
)";
}

}  // namespace tmxtest
