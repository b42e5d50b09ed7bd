/*
 * Enciphers buffers in place by building a key-dependent permutation and XORing the stream drawn
 * from it; a second call with the same key restores the data.
 */
#include "Data/Rc4.h"

#include <utility>

void rc4_setup(rc4_state* state, const unsigned char* key, size_t length) {
    state->x = 0;
    state->y = 0;
    for (int i = 0; i < 256; ++i) state->m[i] = i;
    // An empty key has no byte to read, so the permutation stays in plain order.
    if (length == 0) return;
    int j = 0;
    size_t k = 0;
    for (int i = 0; i < 256; ++i) {
        j = (j + key[k] + state->m[i]) & 0xff;
        std::swap(state->m[i], state->m[j]);
        if (++k >= length) k = 0;
    }
}

void rc4_crypt(rc4_state* state, unsigned char* data, size_t length) {
    int x = state->x;
    int y = state->y;
    int* m = state->m;
    for (size_t i = 0; i < length; ++i) {
        x = (x + 1) & 0xff;
        y = (y + m[x]) & 0xff;
        std::swap(m[x], m[y]);
        data[i] ^= static_cast<unsigned char>(m[(m[x] + m[y]) & 0xff]);
    }
    // Keeping both indexes lets a later call continue the stream, so data may be passed in pieces.
    state->x = x;
    state->y = y;
}

void rc4_encrypt(const unsigned char* key, unsigned char* data, size_t keyLength, size_t dataLength) {
    rc4_state state;
    rc4_setup(&state, key, keyLength);
    rc4_crypt(&state, data, dataLength);
}

void rc4_decrypt(const unsigned char* key, unsigned char* data, size_t keyLength, size_t dataLength) {
    rc4_encrypt(key, data, keyLength, dataLength);
}
