/*
 * Reads, replaces and removes single files in a folder below a base folder, working from folder
 * descriptors rather than whole paths. openOwnFolder walks down one part at a time, and each
 * operation then names its file relative to the descriptor it returns, which the caller must
 * close. Errors are errno values, copied before any close() can change them.
 */
#include "core/OwnFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>

namespace parlara {

namespace {

// A descriptor of the folder `parts` below `base`, no part of it a link; -1 with errno set.
int openOwnFolder(const QString& base, const QStringList& parts, bool make) {
    if (make) QDir().mkpath(base);
    // The base is opened without O_NOFOLLOW, so it may itself be reached through a link; the
    // refusal of links starts with the first entry of `parts`.
    int fd = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const QString& part : parts) {
        if (fd < 0) return -1;
        const QByteArray name = QFile::encodeName(part);
        // The result is ignored because the openat below reports a folder that could not be made.
        if (make) ::mkdirat(fd, name.constData(), 0700);  // an existing one is fine
        // Opened relative to the parent's descriptor, so renaming or swapping a folder higher up
        // cannot redirect the walk halfway.
        const int next =
            ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int err = errno;
        ::close(fd);
        errno = err;
        fd = next;
    }
    return fd;
}

bool failWith(int err, int* error) {
    if (error) *error = err;
    return false;
}

}  // namespace

std::optional<QByteArray> ReadOwnFile(const QString& base, const QStringList& parts,
                                      const QString& name, qint64 maxBytes, int* error) {
    const int folder = openOwnFolder(base, parts, false);
    if (folder < 0) {
        failWith(errno, error);
        return std::nullopt;
    }
    // O_NOFOLLOW: a link is refused (ELOOP); O_NONBLOCK: a FIFO does not hold the open.
    const int fd = ::openat(folder, QFile::encodeName(name).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    const int openError = errno;
    ::close(folder);
    if (fd < 0) {
        failWith(openError, error);
        return std::nullopt;
    }
    struct stat st {};
    int err = 0;
    // Type and size are asked of the open descriptor, not the name, so they describe the very file
    // that is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) err = EINVAL;
    if (err == 0 && st.st_size > maxBytes) err = EFBIG;
    QByteArray contents;
    char buf[65536];
    while (err == 0) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
        // Exactly maxBytes is accepted, one byte more is not. Setting err also ends the loop, and
        // the partial contents are dropped.
        if (contents.size() + n > maxBytes) err = EFBIG;  // it grew while being read
        contents.append(buf, n);
    }
    ::close(fd);
    if (err != 0) {
        failWith(err, error);
        return std::nullopt;
    }
    return contents;
}

bool WriteOwnFile(const QString& base, const QStringList& parts, const QString& name,
                  const QByteArray& contents, int* error) {
    const int folder = openOwnFolder(base, parts, true);
    if (folder < 0) return failWith(errno, error);
    const QByteArray target = QFile::encodeName(name);
    QByteArray temporary;
    int fd = -1;
    // Only a name already taken is worth another random number; any other error ends the attempts
    // at once.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = target + ".new-" + QByteArray::number(QRandomGenerator::global()->generate());
        fd = ::openat(folder, temporary.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int err = errno;
        ::close(folder);
        return failWith(err, error);
    }
    int err = 0;
    const char* at = contents.constData();
    qint64 left = contents.size();
    while (left > 0 && err == 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing becomes EIO, otherwise the loop would never end. A short
        // write moves on and writes the rest.
        if (n <= 0) err = n < 0 ? errno : EIO;
        at += n > 0 ? n : 0;
        left -= n > 0 ? n : 0;
    }
    // Flushed before the rename, so the final name is not given to contents that have yet to reach
    // the disk.
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    // renameat replaces the name itself: whatever stood there is never followed.
    if (err == 0 && ::renameat(folder, temporary.constData(), folder, target.constData()) != 0) {
        err = errno;
    }
    if (err != 0) ::unlinkat(folder, temporary.constData(), 0);
    ::close(folder);
    return err == 0 || failWith(err, error);
}

bool RemoveOwnFile(const QString& base, const QStringList& parts, const QString& name) {
    const int folder = openOwnFolder(base, parts, false);
    // A missing folder or file counts as removed, since the name is gone either way.
    if (folder < 0) return errno == ENOENT;
    const bool removed =
        ::unlinkat(folder, QFile::encodeName(name).constData(), 0) == 0 || errno == ENOENT;
    ::close(folder);
    return removed;
}

}  // namespace parlara
