/*
 * Path, drive and file helpers that report failure by their return value, some with an error text
 * or number besides. Paths are tidied and looked up in the mount list before the read and write
 * checks, which warn through the dialog seam unless told to be quiet. Writing goes to a new file
 * beside the target, is synced, and is then renamed over it. Renames and removals share one retry
 * loop that works on errno, so errno must be saved before any other call can change it.
 */
#include "core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/Dialogs.h"
#include "core/RegularFiles.h"
#include "core/ShownText.h"
#include "platform/Drives.h"
#include "platform/Shell.h"

namespace parlara {

namespace {

// Only marked for translation here; the lookup happens when a box is shown, as no translator is
// loaded when constants are set up.
constexpr const char* kFileProblem = QT_TRANSLATE_NOOP("Files", "Parlara file problem");

void warn(QWidget* parent, const QString& text) {
    dialogs().messageBox(parent, QCoreApplication::translate("Files", kFileProblem), text,
                         MsgIcon::Exclamation, MsgButtons::Ok);
}

// Cuts one slash at most and leaves the root "/" whole.
QString withoutTrailingSlash(QString path) {
    path = path.trimmed();
    if (path.size() > 1 && path.endsWith('/')) path.chop(1);
    return path;
}

// Resolves a relative path against the current folder and takes out "." and ".." by text alone,
// without following links.
QString absolute(const QString& path) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

}  // namespace

// Joins runs of slashes only: "a//b/" becomes "a/b/". A slash at the end stays, since OkToWrite
// reads it as the mark of a folder, and ".." is left as it is.
QString CleanPath(const QString& path) {
    QString out;
    out.reserve(path.size());
    for (QChar c : path) {
        if (c == '/' && out.endsWith('/')) continue;
        out += c;
    }
    return out;
}

QString JoinPath(const QString& folder, const QString& name) {
    return CleanPath(folder + "/" + name);
}

QString TrimAtNull(const QString& text) {
    qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

// Follows links, so a link whose target is gone counts as missing. A blank path is missing too.
bool ItemExists(const QString& path) {
    QString p = path.trimmed();
    if (p.endsWith('/') && p.size() > 1) p.chop(1);
    if (p.isEmpty()) return false;
    return QFileInfo::exists(p);
}

// The mount point that holds the path, which need not exist itself; empty when the path is blank
// or no mount is found.
QString DriveOf(const QString& path) {
    if (path.trimmed().isEmpty()) return {};
    const auto mounts = platform::CurrentMounts();
    const auto* m = platform::MountOf(mounts, absolute(path.trimmed()));
    return m ? m->mountPoint : QString();
}

int DriveType(const QString& path) {
    if (path.trimmed().isEmpty()) return 0;
    return platform::DriveTypeOf(platform::CurrentMounts(), absolute(path.trimmed()));
}

QString DriveList() {
    return platform::DriveRoots(platform::CurrentMounts()).join('\n');
}

// Looks for the drive before the file, so that the warning can tell a missing drive from a missing
// file. An empty path is refused without a warning even when quiet is false.
bool OkToRead(const QString& path, bool quiet, QWidget* parent) {
    if (path.isEmpty()) return false;
    QString drive = DriveOf(path);
    if (!drive.isEmpty() && ItemExists(drive)) {
        if (ItemExists(path)) return true;
        if (!quiet)
            warn(parent,
                 QCoreApplication::translate(
                     "Files", "Parlara couldn't find the file you are trying to read from: \n%1")
                     .arg(ShownText(path)));
        return false;
    }
    if (!quiet)
        warn(parent,
             QCoreApplication::translate(
                 "Files", "Parlara couldn't find the drive you are trying to read from: \n%1")
                 .arg(ShownText(path)));
    return false;
}

// Finds out by really making a file in the folder, after checking the drive and the folder so each
// failure has its own warning. Nothing is created along the way: a missing folder is a refusal.
bool OkToWrite(const QString& path, bool quiet, QWidget* parent) {
    if (path.isEmpty()) return false;
    QString drive = DriveOf(path);
    if (drive.isEmpty() || !ItemExists(drive)) {
        if (!quiet)
            warn(parent,
                 QCoreApplication::translate(
                     "Files", "Parlara couldn't find the drive you are trying to write to in \n%1")
                     .arg(ShownText(path)));
        return false;
    }
    // The path itself when it is a folder (or names one by its trailing "/"), else the folder
    // that would hold it.
    QString folder = withoutTrailingSlash(path);
    // With no folder of that name, "/data/new.txt" is checked in "/data", while "/data/new/" stays
    // "/data/new" and must exist. Going through the absolute path gives a bare "new.txt" the
    // current folder.
    if (!QFileInfo(folder).isDir() && !path.trimmed().endsWith('/')) {
        folder = QFileInfo(absolute(folder)).path();
    }
    if (!ItemExists(folder)) {
        if (!quiet)
            warn(parent,
                 QCoreApplication::translate(
                     "Files", "Parlara couldn't find the folder you are trying to write to in \n%1")
                     .arg(ShownText(path)));
        return false;
    }
    // Made and closed at once, then removed while the share still calls it busy: a probe left
    // behind would sit among the recordings (a later start clears one that was).
    const QString probe = CreateUniqueFile(CleanPath(folder + "/" + kWriteProbePrefix + "XXXXXX"));
    const bool ok = !probe.isEmpty();
    if (ok) RemoveRetrying(probe);
    if (!ok) {
        if (!quiet)
            warn(parent, QCoreApplication::translate(
                             "Files", "Parlara was not able to write to this folder:\n%1")
                             .arg(ShownText(CleanPath(folder + "/"))));
        return false;
    }
    return true;
}

// Makes each folder that is followed by a slash; the text after the last slash is taken for a file
// name. "/a/b/c.txt" and "/a/b/" both make "/a" and "/a/b", but "/a/b" makes only "/a". Failures
// aren't reported, so a caller that needs the folder must check for it.
void MakeAnyDirectory(const QString& path) {
    const QStringList parts = path.split('/');
    QString acc;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        acc += parts[i] + "/";
        if (acc == "/") continue;
        QDir().mkdir(acc);  // existing or refused folders are passed over
    }
}

// The empty file is left on disk to keep the name taken, so the caller has to remove it. Empty
// text when it couldn't be made.
QString TempFileName(const QString& folder, const QString& prefix) {
    QString dir = folder.isEmpty() ? QDir::tempPath() : folder;
    QTemporaryFile f(CleanPath(dir + "/" + prefix + "XXXXXX"));
    f.setAutoRemove(false);
    if (!f.open()) return {};
    QString name = f.fileName();
    f.close();
    return name;
}

// Copies the folder under its own name: "/a/pics" into "/b" gives "/b/pics", merged with what is
// already there. One failed item makes the answer false, but the rest is still copied and nothing
// is undone.
bool CopyFolder(const QString& source, const QString& destination, QWidget* parent) {
    QString src = withoutTrailingSlash(source);
    if (!QFileInfo(destination).isDir() || !QFileInfo(src).isDir()) return false;
    // Into itself or its own sub-folder the copy would go on copying its own copy.
    const QString realSource = QFileInfo(src).canonicalFilePath();
    const QString realDestination =
        QFileInfo(withoutTrailingSlash(destination)).canonicalFilePath();
    // Canonical paths are compared, so a link can't hide that the destination lies inside the
    // source. The added "/" keeps "/a/pics2" from counting as inside "/a/pics".
    if (realDestination == realSource || realDestination.startsWith(realSource + "/")) return false;
    const QString target = JoinPath(destination, QFileInfo(src).fileName());

    QElapsedTimer clock;
    clock.start();
    bool progress = false;
    bool ok = QDir().mkpath(target);
    QDirIterator it(src, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QFileInfo info = it.fileInfo();
        // The part after the source is put behind the target: "/a/pics/x/1.gif" becomes
        // "/b/pics/x/1.gif".
        const QString to = target + from.mid(src.size());
        // Asked first, because isDir and isFile look at what a link points to. The iterator
        // doesn't go down into linked folders either.
        if (info.isSymLink()) {
            // Copied as a link, with its target exactly as written.
            QFile::remove(to);
            char buf[4096];
            ssize_t n = ::readlink(QFile::encodeName(from).constData(), buf, sizeof buf - 1);
            // readlink writes no closing zero, so the length it returns sets the end of the text.
            // The old result comes last in these tests, here and below; put first, it would skip
            // the copying after one failure.
            ok =
                n >= 0 &&
                ::symlink(QByteArray(buf, n).constData(), QFile::encodeName(to).constData()) == 0 &&
                ok;
        } else if (info.isDir()) {
            ok = QDir().mkpath(to) && ok;
        } else if (info.isFile()) {
            if (QFileInfo::exists(to)) QFile::remove(to);
            ok = CopyRegularFile(from, to) && ok;
        }
        // FIFOs, sockets and devices hold nothing to copy (and opening a FIFO would wait).
        if (!progress && clock.elapsed() > 500) {
            progress = true;
            dialogs().copyProgress(parent,
                                   QCoreApplication::translate("Files", "Copying %1").arg(src));
        }
        if (progress) {
            dialogs().copyProgress(parent,
                                   QCoreApplication::translate("Files", "Copying %1").arg(from));
            // Lets the note repaint, but other waiting events are handled too, so the program's
            // own handlers can run in the middle of a copy.
            QCoreApplication::processEvents();
        }
    }
    if (progress) dialogs().copyProgress(parent, QString());
    return ok;
}

// Only 5 is answered, with the user's documents folder and a slash at its end; other numbers, or a
// folder that doesn't exist, give empty text.
QString SpecialFolder(int id) {
    if (id != 5) return {};
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty() || !QFileInfo(docs).isDir()) return {};
    return CleanPath(docs + "/");
}

bool ShellOpen(const QString& path) {
    return platform::OpenWithDesktop(path);
}

namespace {
// Overwrites the file's bytes without truncating it first, then cuts it to the new length: the
// old bytes stay until the new ones are there, and no more room is needed than the file had.
bool writeInPlace(const QString& path, const QByteArray& contents, QString* errorText) {
    QFile f(path);
    // ReadWrite, since opening with WriteOnly alone would empty the file at once. The flush comes
    // before the resize so that a refused write shows up while the file still has its old length.
    const bool ok = f.open(QIODevice::ReadWrite) && f.write(contents) == contents.size() &&
                    f.flush() && f.resize(contents.size()) && f.error() == QFileDevice::NoError;
    if (!ok && errorText) *errorText = f.errorString();
    return ok;
}

QString errnoText(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

// Writes all of `contents` to the descriptor and hands it to the disk; errno tells a failure.
bool writeAllAndSync(int fd, const QByteArray& contents) {
    // A write may take only part of the bytes, so the loop goes on from where it stopped, and one
    // broken off by a signal is repeated. A write of 0 bytes sets no errno, so it is reported as a
    // full disk.
    qint64 done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.constData() + done, size_t(contents.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return ::fsync(fd) == 0 || errno == EINVAL;  // EINVAL: a file system without fsync
}
}  // namespace

// Repeats the attempt while it fails with one of the listed errors, pausing 5, 10, 20, 40, 80 and
// then 100 ms each time, until kBusyRetryMs has passed. It blocks the calling thread meanwhile.
// The attempt must leave its reason in errno and runs at least once.
bool RetryWhileBusy(const std::function<bool()>& attempt, std::initializer_list<int> busy) {
    QElapsedTimer clock;
    clock.start();
    int pauseMs = 5;
    for (;;) {
        if (attempt()) return true;
        const int err = errno;
        if (std::find(busy.begin(), busy.end(), err) == busy.end() ||
            clock.elapsed() >= kBusyRetryMs) {
            // Put back because the search and the clock may have changed it, and callers read
            // errno after a false.
            errno = err;
            return false;
        }
        ::usleep(useconds_t(pauseMs) * 1000);
        pauseMs = std::min(pauseMs * 2, 100);
    }
}

bool RenameReplacing(const QString& from, const QString& to, QString* errorText, int* errorNumber) {
    const QByteArray a = QFile::encodeName(from), b = QFile::encodeName(to);
    // EEXIST: a share that replaces by deleting the old file first could not delete it yet.
    if (RetryWhileBusy([&] { return ::rename(a.constData(), b.constData()) == 0; },
                       {EBUSY, EEXIST})) {
        return true;
    }
    // Taken before the text is built, which could change errno.
    const int err = errno;
    if (errorText) *errorText = errnoText(err);
    if (errorNumber) *errorNumber = err;
    return false;
}

// A file that is already gone counts as removed. An empty folder is removed as well, as remove()
// does.
bool RemoveRetrying(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    return RetryWhileBusy([&] { return ::remove(name.constData()) == 0 || errno == ENOENT; });
}

// The six X must stand right before the last suffixLength bytes: "a-XXXXXX.wav" needs 4. mkostemps
// writes the chosen name into the array, and the empty file stays for the caller, readable and
// writable by its owner only.
QString CreateUniqueFile(const QString& pattern, int suffixLength) {
    QByteArray name = QFile::encodeName(pattern);
    const int fd = ::mkostemps(name.data(), suffixLength, O_CLOEXEC);
    if (fd < 0) return QString();
    ::close(fd);
    return QFile::decodeName(name);
}

// A link at the path is removed first, so the new file takes the link's place and the file it
// named isn't touched; WriteFileAtomically would write through the link.
bool ReplaceFileAtomically(const QString& path, const QByteArray& contents, QString* errorText) {
    if (IsSymLink(path) && !RemoveRetrying(path)) {
        if (errorText) *errorText = SystemErrorText(errno);
        return false;
    }
    return WriteFileAtomically(path, contents, errorText);
}

// Readers see the old contents or the new, as the rename swaps them in one step; only the in-place
// fallback near the end is an exception. When the new file can't be written, it is removed and the
// old one stays.
bool WriteFileAtomically(const QString& path, const QByteArray& contents, QString* errorText) {
    // A link is written through to the file it names, as an editor saves it.
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink() && !info.symLinkTarget().isEmpty()) target = info.symLinkTarget();
    struct stat old {};
    // Also false for a link to a missing file, which is then created where the link points.
    const bool replacing = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode)) {
        if (errorText) *errorText = errnoText(EISDIR);
        return false;
    }

    // Made in the target's own folder, because a rename can't cross from one file system to
    // another.
    QByteArray partName = QFile::encodeName(target + ".XXXXXX");
    const int fd = ::mkostemp(partName.data(), O_CLOEXEC);
    if (fd < 0) {
        if (errorText) *errorText = errnoText(errno);
        return false;
    }
    const QString part = QFile::decodeName(partName);
    const bool written = writeAllAndSync(fd, contents);
    // Saved now, as the calls before the failure is reported may change errno.
    const int writeErr = errno;
    // Readers elsewhere keep the rights the file had (a new one gets the usual ones).
    if (written && replacing) ::fchmod(fd, old.st_mode & 07777);
    ::close(fd);  // closed before the rename: a share refuses to rename a file held open
    if (!written) {
        if (errorText) *errorText = errnoText(writeErr);
        RemoveRetrying(part);
        return false;
    }
    // mkostemp gives rights to the owner alone, which would shut out other users of a new file.
    if (!replacing) SetUsualPermissions(part);
    int err = 0;
    QString why;
    if (RenameReplacing(part, target, &why, &err)) return true;
    // Removed before the fallback, so the second writing doesn't need room for both copies.
    RemoveRetrying(part);
    // Still busy after the retries (another computer keeps the file open): a failure. Writing in
    // place would let that computer read a torn file.
    if (err != EBUSY && err != EEXIST && err != ENOENT && err != ENOSPC && replacing &&
        S_ISREG(old.st_mode)) {
        // A file system that refuses renames over this file for good (a sticky folder, some
        // shares): written in place.
        return writeInPlace(target, contents, errorText);
    }
    if (errorText) *errorText = why;
    return false;
}

// Fails if anything has the name already, even a link to nothing, so it can't overwrite. The file
// is visible under its name while it is being written; after a failed write it is removed, which
// is right because this call made it.
bool WriteNewFile(const QString& path, const QByteArray& contents, QString* errorText) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        if (errorText) *errorText = errnoText(errno);
        return false;
    }
    const bool written = writeAllAndSync(fd, contents);
    const int err = errno;
    ::close(fd);
    if (written) return true;
    if (errorText) *errorText = errnoText(err);
    RemoveRetrying(path);
    return false;
}

// Reads at most maxBytes. A longer file is cut there and still counts as success, so a caller that
// minds must ask for one byte more than it accepts. On failure the contents are empty.
bool ReadRegularFile(const QString& path, QByteArray* contents, qint64 maxBytes, int* errorNumber,
                     QString* errorText) {
    auto fail = [&](int err, const QString& text) {
        if (errorNumber) *errorNumber = err;
        if (errorText) *errorText = text;
        return false;
    };
    contents->clear();
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        return fail(err, QString::fromLocal8Bit(std::strerror(err)));
    }
    struct stat st {};
    // Asks the open descriptor, not the path, so the file checked is the one read even if the name
    // changes hands. A folder can be opened for reading too and is refused here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(EINVAL, QCoreApplication::translate("Files", "Not a regular file"));
    }
    char buf[65536];
    while (contents->size() < maxBytes) {
        // With maxBytes at 100000 the first read asks for 65536 bytes and, if that came whole, the
        // next for 34464.
        const qint64 want = std::min<qint64>(sizeof buf, maxBytes - contents->size());
        const ssize_t n = ::read(fd, buf, static_cast<size_t>(want));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            contents->clear();
            return fail(err, QString::fromLocal8Bit(std::strerror(err)));
        }
        if (n == 0) break;
        contents->append(buf, n);
    }
    ::close(fd);
    return true;
}

// Opens the folder as well as looking it up, so one that exists but can't be read gives false.
bool FolderReachable(const QString& path) {
    if (!IsFolder(path)) return false;
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool IsFolder(const QString& path) {
    QString p = path.trimmed();
    if (p.isEmpty()) return false;
    return QFileInfo(p).isDir();
}

bool IsSymLink(const QString& path) {
    struct stat st {};
    // With a slash at the end lstat would follow the link and report its target.
    const QString p = path.size() > 1 && path.endsWith('/') ? path.chopped(1) : path;
    return ::lstat(QFile::encodeName(p).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

void SetUsualPermissions(const QString& path) {
    // The mask can only be read by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 the file gets 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(path).constData(), 0666 & ~mask);
}

// Moves without overwriting. The kernel checks and renames in one step where the file system can;
// elsewhere the check comes just before the rename, so a file made in between could be replaced.
bool RenameNoReplace(const QString& from, const QString& to, QString* errorText, int* errorNumber) {
    const QByteArray a = QFile::encodeName(from), b = QFile::encodeName(to);
    const bool renamed = RetryWhileBusy([&] {
        if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0) {
            return true;
        }
        // These three mean that the no-replace rename isn't supported; other errors are the real
        // answer and go to the retry loop.
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
        // File systems without no-replace renames: check first, then rename.
        if (QFileInfo(to).exists() || QFileInfo(to).isSymLink()) {
            // Set by hand, since the check itself gives no errno for the loop and the caller to
            // read.
            errno = EEXIST;
            return false;
        }
        return ::rename(a.constData(), b.constData()) == 0;
    });
    if (renamed) return true;
    const int err = errno;
    if (errorText) *errorText = errnoText(err);
    if (errorNumber) *errorNumber = err;
    return false;
}

}  // namespace parlara
