#pragma once

#include <cstddef>

/// State of the RC4 (ARC4) stream cipher: the two stream indexes and the permutation.
struct rc4_state {
    int x = 0;
    int y = 0;
    int m[256] = {};
};

/// Key schedule; `length` must be at least 1.
void rc4_setup(rc4_state* state, const unsigned char* key, size_t length);
/// XORs the keystream over `data` in place, advancing the state.
void rc4_crypt(rc4_state* state, unsigned char* data, size_t length);
/// A fresh key schedule, then the keystream over the buffer; enciphering and
/// deciphering are the same operation.
void rc4_encrypt(const unsigned char* key, unsigned char* data, size_t keyLength, size_t dataLength);
void rc4_decrypt(const unsigned char* key, unsigned char* data, size_t keyLength, size_t dataLength);
