/*
 * Walks the text once, taking each character's length from its lead byte and checking the bytes
 * that follow.
 */
#include "engine/render/Utf8.h"

namespace engine {

std::vector<Utf8Char> decodeUtf8(const std::string& text) {
    std::vector<Utf8Char> chars;
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // For E2 82 AC the lead gives length 3 and the bits 0x2; the next two bytes add six bits
        // each, giving 0x82 and then 0x20AC. A stray continuation byte gets length 0.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t codepoint = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length != 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are malformed too.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid &&
            (codepoint < kSmallest[length] || codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)))
            valid = false;
        if (!valid) {
            chars.push_back({U'\uFFFD', i, 1});
            // Just one byte is skipped, so decoding picks up again at the next good lead: C3 41
            // gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        chars.push_back({codepoint, i, length});
        i += length;
    }
    return chars;
}

}  // namespace engine
