// Writes a header holding the hash of a password, made as the program makes its own (the
// password in small letters, Argon2id at the interactive costs).
#include <sodium.h>

#include <cctype>
#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: passwordhash PASSWORD OUTPUT.h\n");
        return 2;
    }
    std::string text = argv[1];
    for (char& c : text) {
        // Only ASCII is lowered here; the program lowers with Unicode rules.
        if (static_cast<unsigned char>(c) >= 0x80) {
            std::fprintf(stderr, "passwordhash: the built-in password must be ASCII\n");
            return 2;
        }
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    char hash[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0 ||
        crypto_pwhash_str(hash, text.c_str(), text.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        std::fprintf(stderr, "passwordhash: hashing failed\n");
        return 1;
    }
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) {
        std::perror(argv[2]);
        return 1;
    }
    std::fprintf(out,
                 "#pragma once\n\nnamespace parlara::build {\n"
                 "inline constexpr const char* DefaultPasswordHash = \"%s\";\n"
                 "}  // namespace parlara::build\n",
                 hash);
    return std::fclose(out) == 0 ? 0 : 1;
}
