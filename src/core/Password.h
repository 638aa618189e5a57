#pragma once

#include <QString>

namespace parlara {

// The stored form of a teacher password: libsodium's Argon2id string of the lower-cased text.
QString HashPassword(const QString& password);
bool IsHashedPassword(const QString& stored);
// Compares without regard to letter case, against a hashed or an older plain stored value.
// A hash whose cost settings differ from the program's own never matches.
bool StoredPasswordMatches(const QString& stored, const QString& entered);
// Overwrites the characters (where the text holds them alone) and empties it.
void WipeText(QString& text);

}  // namespace parlara
