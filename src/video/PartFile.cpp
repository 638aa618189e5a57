/*
 * Keeps a half-made export out of sight until it is whole, and clears up after exports that were
 * killed. The constructor sweeps the folder, then makes and locks the hidden file; the writer
 * fills it by its path; commit() flushes, closes and renames it. The state lies in path_: while it
 * is set, the destructor has a file to remove, and when it is empty either none was made or it has
 * become the target. The open descriptor carries the lock that the sweep tests.
 */
#include "video/PartFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/Files.h"
#include "sound/Recovery.h"

namespace parlara {

namespace {

// The six X's, which mkstemps() fills in, must stand right before the suffix counted below. A
// change here needs the same change in IsPartFileName(), or the sweep passes the new names by.
constexpr const char* kPartPattern = ".parlara-video-XXXXXX.part";
constexpr int kPartSuffixLength = 5;  // ".part"
constexpr qint64 kStaleSeconds = 120;

QString systemError(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

// An MP4 file as the writer begins it (its first box "ftyp"), or an empty one.
bool looksLikeVideo(int fd) {
    char head[8];
    // One to seven bytes, or a failed read, does not count as a video, so the sweep leaves such a
    // file alone.
    const ssize_t n = ::pread(fd, head, sizeof head, 0);
    return n == 0 || (n == 8 && std::memcmp(head + 4, "ftyp", 4) == 0);
}

}  // namespace

bool IsPartFileName(const QString& fileName) {
    static const QRegularExpression current("^\\.parlara-video-[A-Za-z0-9]{6}\\.part$");
    static const QRegularExpression earlier("^\\..+\\.part-[A-Za-z0-9]{6}$");
    return current.match(fileName).hasMatch() || earlier.match(fileName).hasMatch();
}

PartFile::PartFile(const QString& target) : target_(target) {
    const QFileInfo info(target);
    if (info.isDir()) {
        error_ = QCoreApplication::translate("PartFile", "\"%1\" is a folder.").arg(target);
        return;
    }
    const QString folder = info.absolutePath();
    RemoveStalePartFiles(folder);
    QByteArray name = QFile::encodeName(folder + "/" + kPartPattern);
    // Writes the characters it chose into name itself, which is why path_ is taken from name
    // afterwards.
    const int fd = ::mkstemps(name.data(), kPartSuffixLength);
    if (fd < 0) {
        const int err = errno;
        error_ = QCoreApplication::translate("PartFile", "The video cannot be saved in \"%1\": %2.")
                     .arg(folder, systemError(err));
        return;
    }
    // A file system without locks still has the age rule.
    ::flock(fd, LOCK_EX | LOCK_NB);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    fd_ = fd;
    path_ = QFile::decodeName(name);
    // Shared with families and colleagues: readable as any file the user makes.
    SetUsualPermissions(path_);
}

PartFile::~PartFile() {
    release();
    if (!path_.isEmpty()) ::unlink(QFile::encodeName(path_).constData());
}

// Closed before it is renamed or removed: a share refuses either on an open file.
void PartFile::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool PartFile::commit() {
    const bool synced = fd_ >= 0 && ::fsync(fd_) == 0;
    // Saved before release(), whose close() may change errno.
    const int err = fd_ >= 0 ? errno : EBADF;
    release();
    if (!synced) {
        error_ = QCoreApplication::translate("PartFile", "The video could not be written: %1.")
                     .arg(systemError(err));
        return false;
    }
    const QByteArray from = QFile::encodeName(path_);
    if (std::rename(from.constData(), QFile::encodeName(target_).constData()) != 0) {
        error_ =
            QCoreApplication::translate("PartFile", "The video could not be saved as \"%1\": %2.")
                .arg(target_, systemError(errno));
        return false;
    }
    // The destructor now has nothing to remove. After a failed rename path_ stays set, so the part
    // file still goes.
    path_.clear();
    return true;
}

int RemoveStalePartFiles(const QString& folder) {
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QDateTime now;
    int removed = 0;
    for (const QString& name : names) {
        if (!IsPartFileName(name)) continue;
        const QString path = JoinPath(folder, name);
        const QByteArray encoded = QFile::encodeName(path);
        // O_NONBLOCK keeps a pipe of that name from hanging the sweep; O_NOFOLLOW refuses a
        // symbolic link.
        const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        // The lock is tried last and only as a test: closing the descriptor drops it again.
        const bool candidate = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && looksLikeVideo(fd) &&
                               ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        if (!candidate) continue;
        if (!now.isValid()) now = ShareClockNow(folder);
        const QDateTime changed = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec, Qt::UTC);
        // With an invalid time secsTo() gives 0, so the file is kept. One changed 119 s ago stays,
        // one changed 120 s ago goes.
        if (changed.secsTo(now) < kStaleSeconds) continue;
        if (::unlink(encoded.constData()) == 0) ++removed;
    }
    return removed;
}

}  // namespace parlara
