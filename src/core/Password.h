#pragma once

#include <QString>

namespace parlara {

// The stored form of a teacher password: libsodium's Argon2id string of the lower-cased text.
QString HashPassword(const QString& password);
bool IsHashedPassword(const QString& stored);
// Compares without regard to letter case, against a hashed or an older plain stored value.
bool StoredPasswordMatches(const QString& stored, const QString& entered);

}  // namespace parlara
