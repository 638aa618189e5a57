/*
 * Makes the stored form of a password and checks entries against it. A plain stored value is
 * compared directly; a hashed one must first pass StoredPasswordDamaged before libsodium verifies
 * it. HashPassword and the check both lower-case the text, and changing only one of them would
 * stop stored hashes from matching.
 */
#include "core/Password.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace parlara {

namespace {
void ensureSodium() {
    // libsodium has to be started before its other functions are used. sodium_init() returns 1
    // when it already was, hence the test for 0 or more.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not start");
}
}  // namespace

QString HashPassword(const QString& password) {
    ensureSodium();
    const QByteArray text = password.toLower().toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, text.constData(), static_cast<unsigned long long>(text.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("out of memory while hashing the password");
    }
    return QString::fromLatin1(out);
}

bool IsHashedPassword(const QString& stored) {
    return stored.startsWith("$argon2id$");
}

bool StoredPasswordDamaged(const QString& stored) {
    if (!IsHashedPassword(stored)) return false;
    ensureSodium();
    // The rehash test gives 1 for other costs and -1 for a string it cannot read; both count as
    // damaged.
    const QByteArray hash = stored.toLatin1();
    // Costs raised by hand (a tampered options file) would make the check take seconds and
    // gigabytes, or never end: only a hash made with the program's own settings can match.
    return hash.size() >= crypto_pwhash_STRBYTES ||
           crypto_pwhash_str_needs_rehash(hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0;
}

int WrongPasswordWaitSeconds(int wrongTries) {
    if (wrongTries < 3) return 0;
    // The third wrong try gives 1 << 0 = 1 second and the eighth 32. From the ninth the shift
    // stays at 6, and its 64 is cut to 60.
    return std::min(60, 1 << std::min(wrongTries - 3, 6));
}

bool StoredPasswordMatches(const QString& stored, const QString& entered) {
    if (!IsHashedPassword(stored)) return stored.toLower() == entered.toLower();
    // Must come before the verify call, which takes its costs from the stored string itself.
    if (StoredPasswordDamaged(stored)) return false;
    const QByteArray hash = stored.toLatin1();
    QString lowered = entered.toLower();
    QByteArray text = lowered.toUtf8();
    WipeText(lowered);
    const bool match = crypto_pwhash_str_verify(hash.constData(), text.constData(),
                                                static_cast<unsigned long long>(text.size())) == 0;
    sodium_memzero(text.data(), static_cast<size_t>(text.size()));
    return match;
}

void WipeText(QString& text) {
    // clear() alone would let the characters go without overwriting them.
    if (!text.isEmpty()) text.fill(QChar(0));
    text.clear();
}

}  // namespace parlara
