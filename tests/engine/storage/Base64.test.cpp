#include "engine/storage/Base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<unsigned char> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(Base64, KnownVectors) {
    struct Case {
        std::string plain, encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        // Bytes that land on the last two letters of the alphabet.
        {"\xfb\xff\xbf", "+/+/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(base64::encode(c.plain), c.encoded);
        auto decoded = base64::decode(c.encoded);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, bytes(c.plain));
    }
}

TEST(Base64, EveryByteValueRoundTripsAtEveryLength) {
    std::vector<unsigned char> data;
    for (int i = 0; i < 256; ++i) data.push_back(static_cast<unsigned char>(255 - i));
    data.push_back(0);
    data.push_back(0);
    // Each length mod 3 exercises a different tail.
    for (size_t length : {data.size() - 2, data.size() - 1, data.size()}) {
        SCOPED_TRACE(length);
        std::string text = base64::encode(data.data(), length);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        auto decoded = base64::decode(text);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, std::vector<unsigned char>(data.begin(), data.begin() + long(length)));
    }
}

TEST(Base64, InvalidInputGivesNothing) {
    const char* cases[] = {
        "Zg",          // length not a multiple of four
        "Zm9",         //
        "Zm9vY",       //
        "Zm9v\nYmFy",  // line breaks are not accepted
        "Zm 9v",       // nor spaces
        "Zm9v!mFy",    // character outside the alphabet
        "Zm-_",        // URL-safe alphabet is not ours
        "====",        // padding only
        "Z===",        // too much padding
        "Zg=a",        // padding in the middle of a quad
        "Zg==Zm9v",    // padding before the end
        "Zh==",        // padding cuts off bits that are not zero
        "Zm9=",        //
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        EXPECT_FALSE(base64::decode(c).has_value());
    }
    // A NUL inside the text is not part of the alphabet either.
    EXPECT_FALSE(base64::decode(std::string("Zm9v\0mFy", 8)).has_value());
    // Bytes above 127 must not index outside the table.
    EXPECT_FALSE(base64::decode("Zm9\xff").has_value());
}

}  // namespace
}  // namespace engine
