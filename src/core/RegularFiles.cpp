#include "core/RegularFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <vector>

namespace parlara {

namespace {

bool fail(int err, int* error) {
    if (error) *error = err;
    return false;
}

// Writes all of it, going on after interruptions; false with errno set otherwise.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

}  // namespace

QString SystemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

NumberedError NumberedFileError(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return {53, QCoreApplication::translate("RegularFiles", "File not found")};
        case EACCES:
        case EPERM:
        case EROFS:
            return {70, QCoreApplication::translate("RegularFiles", "Permission denied")};
        case ENOSPC:
        case EDQUOT:
            return {61, QCoreApplication::translate("RegularFiles", "Disk full")};
        case EEXIST:
            return {58, QCoreApplication::translate("RegularFiles", "File already exists")};
        default:
            return {75, QCoreApplication::translate("RegularFiles", "Path/File access error: %1")
                            .arg(SystemErrorText(error))};
    }
}

int OpenRegularFile(const QString& path, int* error, qint64* size) {
    if (path.isEmpty()) {
        fail(ENOENT, error);
        return -1;
    }
    // O_NONBLOCK: opening a FIFO returns at once instead of waiting for a writer.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        fail(errno, error);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fail(EINVAL, error);
        return -1;
    }
    // Reads of a regular file never wait; the flag is dropped so that readers see a plain file.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (size) *size = qint64(st.st_size);
    return fd;
}

bool ReadWholeRegularFile(const QString& path, qint64 maxBytes, QByteArray* contents, int* error) {
    contents->clear();
    qint64 size = 0;
    const int fd = OpenRegularFile(path, error, &size);
    if (fd < 0) return false;
    // The size is checked before anything is read: a sparse file of many gigabytes costs nothing.
    if (size > maxBytes) {
        ::close(fd);
        return fail(EFBIG, error);
    }
    contents->reserve(size);
    char buf[65536];
    for (;;) {
        const qint64 room = maxBytes - contents->size();
        const ssize_t n = ::read(fd, buf, size_t(std::min<qint64>(sizeof buf, room + 1)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            contents->clear();
            return fail(err, error);
        }
        if (n == 0) break;
        if (n > room) {  // it grew while being read
            ::close(fd);
            contents->clear();
            return fail(EFBIG, error);
        }
        contents->append(buf, n);
    }
    ::close(fd);
    return true;
}

bool CopyRegularFile(const QString& from, const QString& to, QString* errorText, int* errorNumber,
                     const std::function<bool(qint64)>& copied) {
    int err = 0;
    auto failed = [&](int e) {
        if (errorNumber) *errorNumber = e;
        if (errorText) *errorText = SystemErrorText(e);
        return false;
    };
    qint64 size = 0;
    const int in = OpenRegularFile(from, &err, &size);
    if (in < 0) return failed(err);
    const QByteArray target = QFile::encodeName(to);
    // Never over an existing file, and never through a link planted at the target's name.
    const int out =
        ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (out < 0) {
        err = errno;
        ::close(in);
        return failed(err);
    }
    std::vector<char> buf(1 << 20);
    qint64 total = 0;
    for (;;) {
        const ssize_t n = ::read(in, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            err = errno;
            break;
        }
        if (n == 0) break;
        if (!writeAll(out, buf.data(), size_t(n))) {
            err = errno;
            break;
        }
        total += n;
        if (copied && !copied(total)) {
            err = ECANCELED;
            break;
        }
    }
    // A file that changed size while it was copied is not a faithful copy.
    if (err == 0 && total != size) err = EIO;
    if (err == 0 && ::fsync(out) != 0) err = errno;
    if (::close(out) != 0 && err == 0) err = errno;
    ::close(in);
    if (err != 0) {
        ::unlink(target.constData());
        return failed(err);
    }
    return true;
}

}  // namespace parlara
