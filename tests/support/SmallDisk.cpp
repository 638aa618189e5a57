/*
 * Mounts a tmpfs of a chosen size over a temporary folder, so that a full disk can be brought
 * about with fill() and undone with makeRoom(). When mounting fails, problem_ holds the system's
 * reason.
 */
#include "support/SmallDisk.h"

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <QFile>
#include <cerrno>
#include <cstring>

namespace parlara::test {

SmallDisk::SmallDisk(int kilobytes) {
    const QByteArray where = QFile::encodeName(dir_.path());
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, options.constData()) != 0) {
        problem_ = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH takes the mount away even while files on it are still open.
    if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

qint64 SmallDisk::bytesFree() const {
    struct statvfs s {};
    if (::statvfs(QFile::encodeName(dir_.path()).constData(), &s) != 0) return -1;
    return qint64(s.f_bavail) * qint64(s.f_frsize);
}

bool SmallDisk::fill(qint64 leaveBytes) {
    QFile filler(file(".filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        return false;
    }
    const QByteArray block(4096, 'f');
    while (bytesFree() > leaveBytes) {
        // Space goes in whole pages: with 12288 bytes free and 10000 to leave, writing 2288 takes
        // 4096 and leaves 8192.
        const qint64 want = std::min<qint64>(block.size(), bytesFree() - leaveBytes);
        if (filler.write(block.constData(), std::max<qint64>(want, 1)) <= 0) break;
    }
    return bytesFree() <= leaveBytes + 4096;
}

void SmallDisk::makeRoom() {
    QFile::remove(file(".filler"));
}

}  // namespace parlara::test
