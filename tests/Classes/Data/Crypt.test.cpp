/*
 * Checks the RC4 functions against known results first, then the Crypt wrapper that adds Base64
 * around them. The wrapper tests go through encrypt and decrypt, which share one fixed key, so a
 * text can be sent both ways and compared.
 */
#include "Data/Crypt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Rc4.h"

namespace {

// Gives two digits a byte, high half first, so a byte below 16 keeps its leading zero: 10 becomes
// "0a".
std::string hex(const std::vector<unsigned char>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

TEST(Rc4, MatchesPublishedVectors) {
    struct Case {
        // Strings with their own length can hold zero bytes. The last row needs that: encrypting
        // zeros leaves the bare keystream to compare.
        std::string key, plain, cipherHex;
    };
    const Case cases[] = {
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Wiki", "pedia", "1021bf0420"},
        {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"},
        // RFC 6229, 40-bit key 0x0102030405, first 16 keystream bytes over zeros.
        {std::string("\x01\x02\x03\x04\x05", 5), std::string(16, '\0'), "b2396305f03dc027ccc3524a0a1118a8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        std::vector<unsigned char> data(c.plain.begin(), c.plain.end());
        rc4_encrypt(reinterpret_cast<const unsigned char*>(c.key.data()), data.data(), c.key.size(), data.size());
        EXPECT_EQ(hex(data), c.cipherHex);
        // RC4 works in place by XOR with the keystream, so running the same key over the cipher
        // bytes in data brings the plain text back.
        rc4_decrypt(reinterpret_cast<const unsigned char*>(c.key.data()), data.data(), c.key.size(), data.size());
        EXPECT_EQ(std::string(data.begin(), data.end()), c.plain);
    }
}

TEST(Rc4, StateCarriesTheStreamAcrossCalls) {
    const std::string key = "Secret";
    std::string plain = "Attack at dawn";
    std::vector<unsigned char> whole(plain.begin(), plain.end());
    rc4_encrypt(reinterpret_cast<const unsigned char*>(key.data()), whole.data(), key.size(), whole.size());

    std::vector<unsigned char> pieces(plain.begin(), plain.end());
    rc4_state state;
    rc4_setup(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
    rc4_crypt(&state, pieces.data(), 5);
    // The 9 bytes left must go on at the sixth keystream byte. A state that started over would
    // encrypt them differently from the single call above.
    rc4_crypt(&state, pieces.data() + 5, pieces.size() - 5);
    EXPECT_EQ(pieces, whole);
}

// Has 16 characters, the length that encrypt and decrypt pass along with it.
constexpr const char* kKey = "abcdefghijklmnop";

std::string encrypt(const std::string& text) {
    return Crypt::rc4AndBase64Encrpt(text.data(), text.size(), kKey, 16);
}
std::string decrypt(const std::string& text) {
    return Crypt::rc4AndBase64Decrpt(text.data(), text.size(), kKey, 16);
}

// RC4 keeps the length, so the size follows from Base64 alone: four characters for each started
// group of three bytes. 100 bytes make 34 groups, hence 136 characters, and the single byte in the
// last group leaves two padding signs.
TEST(Crypt, Base64LengthsAndPadding) {
    struct Case {
        std::string text;
        size_t length;
        size_t padding;
    };
    const Case cases[] = {
        {"a", 4, 2},
        {"ab", 4, 1},
        {"abc", 4, 0},
        {"abcd", 8, 2},
        {std::string(99, 'x'), 132, 0},
        {std::string(100, 'x'), 136, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        std::string cipher = encrypt(c.text);
        EXPECT_EQ(cipher.size(), c.length);
        EXPECT_EQ(cipher.size() - cipher.find_last_not_of('=') - 1, c.padding);
        EXPECT_EQ(cipher.find('\n'), std::string::npos);
    }
}

TEST(Crypt, RoundTripsEveryByteAndIsDeterministic) {
    // Holds a zero byte at its very start, so the round trip works only if lengths are taken from
    // the size and not from a terminator.
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    const std::string texts[] = {"x", "{\"SWEET\":5}", all, std::string(3000, '\0')};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size());
        std::string cipher = encrypt(text);
        EXPECT_EQ(decrypt(cipher), text);
        EXPECT_EQ(encrypt(text), cipher);  // no salt, no random start
    }
}

TEST(Crypt, EmptyAndInvalidInputGiveEmptyText) {
    // The last input is a complete group followed by a stray control character. It must empty the
    // whole result, not just end it early.
    const std::string inputs[] = {"", "not base64!", "abc", "====", "QUJD\x01"};
    EXPECT_EQ(encrypt(""), "");
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input);
        EXPECT_EQ(decrypt(input), "");
    }
}

TEST(Crypt, AnotherKeyDoesNotGiveTheTextBack) {
    std::string cipher = encrypt("{\"SWEET\":5}");
    // Only inequality can be asked for, as RC4 itself does not notice a different key and just
    // yields other bytes.
    EXPECT_NE(Crypt::rc4AndBase64Decrpt(cipher.data(), cipher.size(), "ponmlkjihgfedcba", 16), "{\"SWEET\":5}");
}

}  // namespace
