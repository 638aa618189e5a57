// libsodium, loaded at the first call (a password is hashed or checked): see LazyLibrary.h.
#include <sodium.h>

#include "platform/LazyLibrary.h"

namespace {
parlara::platform::LazyLibrary sodium("libsodium.so.23", -1);
}

// clang-format off
PARLARA_FORWARD(sodium, int, crypto_pwhash_str, (char a0[crypto_pwhash_STRBYTES], const char* const a1, unsigned long long a2, unsigned long long a3, size_t a4), (a0, a1, a2, a3, a4))
PARLARA_FORWARD(sodium, int, crypto_pwhash_str_needs_rehash, (const char a0[crypto_pwhash_STRBYTES], unsigned long long a1, size_t a2), (a0, a1, a2))
PARLARA_FORWARD(sodium, int, crypto_pwhash_str_verify, (const char a0[crypto_pwhash_STRBYTES], const char* const a1, unsigned long long a2), (a0, a1, a2))
PARLARA_FORWARD(sodium, int, sodium_init, (void), ())
PARLARA_FORWARD(sodium, void, sodium_memzero, (void* const a0, const size_t a1), (a0, a1))
// clang-format on
