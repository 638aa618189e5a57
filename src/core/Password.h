#pragma once

#include <QString>

namespace parlara {

// The stored form of a teacher password: libsodium's Argon2id string of the lower-cased text.
QString HashPassword(const QString& password);
bool IsHashedPassword(const QString& stored);
// Compares without regard to letter case, against a hashed or an older plain stored value.
// A hash whose cost settings differ from the program's own never matches.
bool StoredPasswordMatches(const QString& stored, const QString& entered);
// A stored value that says it is a hash but that no entry can ever match (cut, altered, or made
// with other cost settings than the program's own).
bool StoredPasswordDamaged(const QString& stored);
// How long the prompt waits before it takes another try after `wrongTries` wrong ones in a row:
// none for the first two, then 1, 2, 4... seconds, at most a minute.
int WrongPasswordWaitSeconds(int wrongTries);
// Overwrites the characters (where the text holds them alone) and empties it.
void WipeText(QString& text);

}  // namespace parlara
