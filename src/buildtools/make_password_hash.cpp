// Build step: writes a header holding the salted hash of the default teacher password, so that a
// fresh start need not spend the time and memory of hashing it.
#include <sodium.h>

#include <cctype>
#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 3 || sodium_init() < 0) return 1;
    std::string text = argv[1];
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, text.data(), text.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return 1;
    }
    FILE* out = std::fopen(argv[2], "w");
    if (!out) return 1;
    std::fprintf(out,
                 "#pragma once\nnamespace parlara::build {\n"
                 "inline constexpr const char* DefaultPasswordHash = \"%s\";\n}\n",
                 hash);
    return std::fclose(out) == 0 ? 0 : 1;
}
