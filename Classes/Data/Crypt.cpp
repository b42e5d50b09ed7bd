/*
 * Turns text into Base64 that can be stored as a string, and back. Enciphering runs RC4 and then
 * Base64; deciphering undoes the two in reverse order, so both calls need the same key.
 */
#include "Data/Crypt.h"

#include <vector>

#include "Data/Rc4.h"
#include "engine/storage/Base64.h"

namespace {

const unsigned char* bytes(const char* p) {
    return reinterpret_cast<const unsigned char*>(p);
}

}  // namespace

std::string Crypt::rc4AndBase64Encrpt(const char* text, size_t length, const char* key, size_t keyLength) {
    if (length == 0) return "";
    // RC4 works in place, so it runs on a copy and leaves the caller's text unchanged.
    std::vector<unsigned char> buffer(bytes(text), bytes(text) + length);
    rc4_encrypt(bytes(key), buffer.data(), keyLength, buffer.size());
    return engine::base64::encode(buffer.data(), buffer.size());
}

std::string Crypt::rc4AndBase64Decrpt(const char* base64, size_t length, const char* key, size_t keyLength) {
    auto decoded = engine::base64::decode(std::string(base64, length));
    if (!decoded || decoded->empty()) return "";
    rc4_decrypt(bytes(key), decoded->data(), keyLength, decoded->size());
    return std::string(decoded->begin(), decoded->end());
}
