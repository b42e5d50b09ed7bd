/*
 * Turns the text of a tile layer into 32-bit tile ids and insists on exactly the number asked for.
 * decodeTmxTileData picks the path by encoding: CSV is parsed number by number, while Base64 is
 * decoded to bytes, inflated if compressed, then joined four bytes at a time. A failure comes back
 * as an empty optional with the reason in the caller's error string, which is left untouched on
 * success.
 */
#include "engine/tilemap/TmxTileData.h"

#include <zlib.h>

#include <cctype>
#include <charconv>

#include "engine/storage/Base64.h"

namespace engine {

namespace {

// Blanks and one comma may follow each number, so "1, 2," with count 2 gives {1, 2} despite the
// trailing comma. A text with no numbers passes only when count is 0.
std::optional<std::vector<uint32_t>> decodeCsv(const std::string& text, size_t count, std::string& error) {
    std::vector<uint32_t> gids;
    gids.reserve(count);
    const char* p = text.data();
    const char* end = p + text.size();
    auto skipBlanks = [&] {
        while (p < end && std::isspace(static_cast<unsigned char>(*p))) ++p;
    };
    skipBlanks();
    while (p < end) {
        uint32_t gid = 0;
        // from_chars accepts no leading blanks, which is why they are skipped beforehand, and it
        // reports a value above 4294967295 as an error instead of wrapping it.
        auto [next, ec] = std::from_chars(p, end, gid);
        if (ec != std::errc()) {
            error = "bad number in CSV tile data";
            return std::nullopt;
        }
        if (gids.size() == count) {
            error = "more tiles than the layer holds";
            return std::nullopt;
        }
        gids.push_back(gid);
        p = next;
        skipBlanks();
        if (p < end && *p == ',') {
            ++p;
            skipBlanks();
        }
    }
    if (gids.size() != count) {
        error = "fewer tiles than the layer holds";
        return std::nullopt;
    }
    return gids;
}

/// Inflates zlib or gzip streams (windowBits 15 + 32 detects the header), refusing
/// any output beyond `expected` bytes so a hostile stream cannot exhaust memory.
std::optional<std::vector<unsigned char>> inflateExactly(const std::vector<unsigned char>& packed, size_t expected,
                                                         std::string& error) {
    // The spare byte tells a full stream from an overlong one: for 100 tiles expected is 400 and
    // the buffer 401, so a 401st byte shows up in produced instead of going unnoticed.
    std::vector<unsigned char> out(expected + 1);
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        error = "cannot start inflating";
        return std::nullopt;
    }
    stream.next_in = const_cast<unsigned char*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // One call is enough because the whole input and output buffers are present; Z_STREAM_END then
    // means the stream was complete and its checksum matched.
    int rc = inflate(&stream, Z_FINISH);
    size_t produced = out.size() - stream.avail_out;
    inflateEnd(&stream);
    if (rc != Z_STREAM_END) {
        error = produced > expected ? "more tiles than the layer holds" : "corrupt compressed tile data";
        return std::nullopt;
    }
    if (produced != expected) {
        error = "compressed tile data holds the wrong number of tiles";
        return std::nullopt;
    }
    out.resize(expected);
    return out;
}

std::optional<std::vector<uint32_t>> decodeBase64(const std::string& text, const std::string& compression, size_t count,
                                                  std::string& error) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) compact.push_back(c);
    }
    auto bytes = base64::decode(compact);
    if (!bytes) {
        error = "bad Base64 tile data";
        return std::nullopt;
    }
    const size_t expected = count * 4;
    if (compression == "zlib" || compression == "gzip") {
        bytes = inflateExactly(*bytes, expected, error);
        if (!bytes) return std::nullopt;
    } else if (!compression.empty()) {
        error = "unsupported tile data compression \"" + compression + "\"";
        return std::nullopt;
    }
    if (bytes->size() != expected) {
        error = "Base64 tile data holds the wrong number of tiles";
        return std::nullopt;
    }
    std::vector<uint32_t> gids(count);
    const unsigned char* b = bytes->data();
    for (size_t i = 0; i < count; ++i, b += 4) {
        // Ids are stored low byte first, and shifting reads them alike on any host byte order:
        // bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
        gids[i] = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    return gids;
}

}  // namespace

std::optional<std::vector<uint32_t>> decodeTmxTileData(const std::string& text, const std::string& encoding,
                                                       const std::string& compression, size_t count,
                                                       std::string& error) {
    if (encoding == "csv") {
        if (!compression.empty()) {
            error = "CSV tile data cannot be compressed";
            return std::nullopt;
        }
        return decodeCsv(text, count, error);
    }
    if (encoding == "base64") return decodeBase64(text, compression, count, error);
    error = "unsupported tile data encoding \"" + encoding + "\"";
    return std::nullopt;
}

}  // namespace engine
