/*
 * Converts between bytes and Base64 text in groups of three bytes and four characters. Both
 * directions pass through a 24-bit number: encode cuts it into four 6-bit indices into the
 * alphabet, and decode rebuilds it with a reverse table computed from that same alphabet at
 * compile time. decode is strict: a bad length, a foreign character or misplaced padding gives no
 * result instead of partial data.
 */
#include "engine/storage/Base64.h"

#include <array>

namespace engine::base64 {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
constexpr int kNotInAlphabet = -1;

// Slots start at -1 because 0 is a real value, that of 'A'. The pad character keeps -1 too, so
// decode refuses a '=' in the wrong place.
constexpr std::array<int, 256> makeReverseTable() {
    std::array<int, 256> table{};
    for (int& v : table) v = kNotInAlphabet;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}
constexpr std::array<int, 256> kReverse = makeReverseTable();

int sextet(char c) {
    // The cast keeps the index within 0..255 where char is signed.
    return kReverse[static_cast<unsigned char>(c)];
}

}  // namespace

std::string encode(const unsigned char* data, size_t length) {
    std::string out;
    // Rounded up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((length + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        uint32_t n = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8) | data[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = length - i;
    if (rest == 1) {
        // A single byte fills two characters, the second ending in four zero bits: 0x41 gives
        // indices 16 and 16, hence "QQ==".
        uint32_t n = uint32_t(data[i]) << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kPad;
        out += kPad;
    } else if (rest == 2) {
        uint32_t n = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kPad;
    }
    return out;
}

std::string encode(const std::string& data) {
    return encode(reinterpret_cast<const unsigned char*>(data.data()), data.size());
}

std::optional<std::vector<unsigned char>> decode(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool lastQuad = i + 4 == text.size();
        // Padding may only close the last quad: "xx==" or "xxx=".
        size_t pads = 0;
        if (lastQuad) {
            if (text[i + 3] == kPad) pads = text[i + 2] == kPad ? 2 : 1;
        }
        int v[4] = {0, 0, 0, 0};
        for (size_t k = 0; k < 4 - pads; ++k) {
            v[k] = sextet(text[i + k]);
            if (v[k] == kNotInAlphabet) return std::nullopt;
        }
        // Padded places stay 0. "QQ==" gives 0x410000 and passes the checks below; "QR==" gives
        // 0x411000, whose low 16 bits are not zero, and is refused.
        uint32_t n = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        // Bits that the padding cuts off must be zero, so every byte string has one encoding.
        if (pads == 2 && (n & 0xffff) != 0) return std::nullopt;
        if (pads == 1 && (n & 0xff) != 0) return std::nullopt;
        out.push_back(static_cast<unsigned char>(n >> 16));
        if (pads < 2) out.push_back(static_cast<unsigned char>(n >> 8));
        if (pads < 1) out.push_back(static_cast<unsigned char>(n));
    }
    return out;
}

}  // namespace engine::base64
