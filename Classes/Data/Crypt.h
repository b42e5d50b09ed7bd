#pragma once

#include <cstddef>
#include <string>

/// The profile cipher: RC4 under a key, then standard Base64 (no line breaks).
class Crypt {
public:
    /// Base64 of the RC4-enciphered `length` bytes of `text`; "" for empty input.
    static std::string rc4AndBase64Encrpt(const char* text, size_t length, const char* key, size_t keyLength);
    /// RC4-deciphered bytes of the Base64-decoded input; "" when the input is not Base64.
    static std::string rc4AndBase64Decrpt(const char* base64, size_t length, const char* key, size_t keyLength);
};
