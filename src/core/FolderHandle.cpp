/*
 * Holds a folder by descriptor and lists or copies its files relative to that descriptor, so
 * neither step looks up the folder's path again. The descriptor, -1 when there is none, is the
 * only state; a move hands it over and closing resets it. A failed open is silent: the listing is
 * then empty and a copy fails with the text of EBADF.
 */
#include "core/FolderHandle.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace parlara {

namespace {

QString errnoText(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

bool fail(QString* why, const QString& text) {
    if (why) *why = text;
    return false;
}

}  // namespace

FolderHandle::FolderHandle(const QString& folder) {
    fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

FolderHandle::~FolderHandle() {
    close();
}

// The source is left at -1, so its destructor closes nothing and the descriptor keeps one owner.
FolderHandle::FolderHandle(FolderHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void FolderHandle::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

QStringList FolderHandle::files() const {
    QStringList names;
    if (fd_ < 0) return names;
    // A listing of its own: fdopendir takes over the handle it is given.
    const int copy = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!dir) {
        if (copy >= 0) ::close(copy);
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st {};
        // Without following links, a link reports as a link and is left out like a subfolder;
        // copyOut would refuse it too.
        if (::fstatat(fd_, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
            names << QFile::decodeName(entry->d_name);
        }
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

bool FolderHandle::copyOut(const QString& name, const QString& to, QString* why) const {
    if (fd_ < 0) return fail(why, errnoText(EBADF));
    // A regular file only, never through a link, and never waiting on a pipe.
    const int in = ::openat(fd_, QFile::encodeName(name).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return fail(why, errnoText(errno));
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return fail(why, QCoreApplication::translate("FolderHandle", "not a regular file"));
    }
    // O_EXCL makes an existing target fail here, before the cleanup at the end could unlink a file
    // this call did not create.
    const int out =
        ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        // Saved first, because close may change errno.
        const int err = errno;
        ::close(in);
        return fail(why, errnoText(err));
    }
    char buffer[65536];
    bool ok = true;
    QString problem;
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ok = false;
            problem = errnoText(errno);
            break;
        }
        if (got == 0) break;
        // A write may take less than asked: if 65536 bytes were read and 40000 written, the next
        // pass writes 25536 from offset 40000.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) {
                ok = false;
                // A write of zero bytes sets no errno, so it is reported as a full disk.
                problem = errnoText(put < 0 ? errno : ENOSPC);
                break;
            }
            done += put;
        }
        if (!ok) break;
    }
    if (ok && ::fsync(out) != 0) {
        ok = false;
        problem = errnoText(errno);
    }
    ::close(in);
    // Closing can still report a failed write; an earlier problem keeps its own text.
    if (::close(out) != 0 && ok) {
        ok = false;
        problem = errnoText(errno);
    }
    if (!ok) {
        ::unlink(QFile::encodeName(to).constData());
        return fail(why, problem);
    }
    return true;
}

}  // namespace parlara
