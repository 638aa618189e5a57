#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace parlara {

// Files the program keeps for itself in a folder of its own below a base folder (the drafts of
// typing below the user's data folder). Neither that folder nor the file is ever reached through
// a link: a link planted there (to a teacher's notes, to /dev/zero) is never read or written
// through. Only regular files are read, never waiting, and only up to a bound.

// The regular file `name` in the folder `parts` below `base`; nothing, with the system's error
// number, when it is missing, a link, not a regular file or larger than maxBytes (EFBIG).
std::optional<QByteArray> ReadOwnFile(const QString& base, const QStringList& parts,
                                      const QString& name, qint64 maxBytes, int* error = nullptr);

// Replaces the file atomically: a new file beside it, written, flushed, then renamed over the
// name (a link or anything else of that name is replaced, never followed). The folders along
// `parts` are made when missing. False with the system's error number; the old file stays.
bool WriteOwnFile(const QString& base, const QStringList& parts, const QString& name,
                  const QByteArray& contents, int* error = nullptr);

// Removes the name itself (a link is removed, not what it points to).
bool RemoveOwnFile(const QString& base, const QStringList& parts, const QString& name);

}  // namespace parlara
