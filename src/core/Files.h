#pragma once

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <functional>
#include <initializer_list>

class QWidget;

namespace parlara {

// File and folder services. Paths use "/"; folders are held without a trailing "/".

// Trims spaces, drops one trailing "/", and tells whether the file or folder exists.
bool ItemExists(const QString& path);
// 0 unknown, 1 no such mount point, 2 removable, 3 fixed, 4 remote, 5 optical, 6 memory.
int DriveType(const QString& path);
// The mount points of mounted storage, one per line.
QString DriveList();
// The mount point that holds the path (its "drive").
QString DriveOf(const QString& path);

// The write check's probe: an empty file "ttoXXXXXX", removed at once.
inline constexpr const char* kWriteProbePrefix = "tto";

bool OkToRead(const QString& path, bool quiet, QWidget* parent = nullptr);
bool OkToWrite(const QString& path, bool quiet, QWidget* parent = nullptr);
// Creates every folder along the path up to its last "/" (so "a/b/" makes a and b, "a/b" only a).
void MakeAnyDirectory(const QString& path);
// Reduces every run of "/" to one.
QString CleanPath(const QString& path);
// Creates a new empty file with a unique name beginning with the prefix in the folder (the
// system's temporary folder when empty). Returns its full path, empty on failure.
QString TempFileName(const QString& folder, const QString& prefix);
QString TrimAtNull(const QString& text);
// Copies the source folder, with all it holds, into the destination folder as a sub-folder of the
// same name, merging and replacing files. False when the destination does not exist or a copy
// failed. Shows a progress window when the copy takes more than half a second.
bool CopyFolder(const QString& source, const QString& destination, QWidget* parent = nullptr);
// 5: the user's documents folder, with a trailing "/"; empty text when there is none.
QString SpecialFolder(int id);
// Opens a folder or file with the desktop's default handler; false when nothing could open it.
bool ShellOpen(const QString& path);

// Replaces the file's contents atomically: a new file beside it, flushed and closed, renamed over
// the old one. A rename refused while another computer holds the file is tried again for a moment;
// a file system that refuses renames over files for good gets the file written in place. On
// failure returns false and sets errorText.
bool WriteFileAtomically(const QString& path, const QByteArray& contents,
                         QString* errorText = nullptr);
// The same for a file the program keeps for itself: a link of that name is replaced by the new
// file, never written through.
bool ReplaceFileAtomically(const QString& path, const QByteArray& contents,
                           QString* errorText = nullptr);
// Creates a new empty file named from the pattern, whose six "X" before the last `suffixLength`
// characters become a unique text, and closes it at once (a network share refuses to rename or
// delete a file while any handle holds it; Qt's temporary files keep theirs until destroyed).
// Its path, empty on failure (errno tells why).
QString CreateUniqueFile(const QString& pattern, int suffixLength = 0);
// Writes a new file that must not exist yet (never over a file another computer wrote meanwhile).
// False, with the reason, when it exists or could not be written whole.
bool WriteNewFile(const QString& path, const QByteArray& contents, QString* errorText = nullptr);

// A network share refuses to rename or delete a file while any handle holds it open, also for a
// moment after the handle is closed. How long such a refusal is tried again before it counts:
inline constexpr int kBusyRetryMs = 3000;
// Runs `attempt` (true on success, errno set on failure) again while it fails with one of the
// `busy` errors, for up to kBusyRetryMs. The last attempt's result; errno is kept.
bool RetryWhileBusy(const std::function<bool()>& attempt,
                    std::initializer_list<int> busy = {EBUSY});
// Renames over an existing file, tried again while it is busy.
bool RenameReplacing(const QString& from, const QString& to, QString* errorText = nullptr,
                     int* errorNumber = nullptr);
// Removes a file (or an empty folder), tried again while it is busy. True when it is gone.
bool RemoveRetrying(const QString& path);
// Reads at most maxBytes of a regular file. Anything else (a FIFO, a device, a folder) is refused
// without blocking: a FIFO in the place of a settings file must never hang the program. On
// failure returns false and sets the system's error number (EINVAL for "not a regular file") and
// its text.
bool ReadRegularFile(const QString& path, QByteArray* contents, qint64 maxBytes,
                     int* errorNumber = nullptr, QString* errorText = nullptr);
// A folder (following links), not a file of that name.
bool IsFolder(const QString& path);
// A folder that can be opened now: a share whose client has gone refuses that, although a stat
// may still be answered from what the system remembers of it.
bool FolderReachable(const QString& path);
// Renames or moves without ever replacing an existing file or folder (tried again while busy). On
// failure returns false and sets errorText and the system's error number.
bool RenameNoReplace(const QString& from, const QString& to, QString* errorText = nullptr,
                     int* errorNumber = nullptr);
// Gives a file made as a private temporary file the permissions of an ordinarily created one
// (0666 less the umask), so that teachers and other computers can read a pupil's recording.
void SetUsualPermissions(const QString& path);
// A symbolic link stands at the path (whatever it points to, if anything). Deleting or moving it
// acts on the link itself, never on what it points to.
bool IsSymLink(const QString& path);
// Joins a folder and a name with "/" and cleans the result.
QString JoinPath(const QString& folder, const QString& name);

}  // namespace parlara
