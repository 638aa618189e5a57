#include "video/PartFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/Files.h"

namespace parlara {

namespace {

QString systemError(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

}  // namespace

PartFile::PartFile(const QString& target) : target_(target) {
    const QFileInfo info(target);
    if (info.isDir()) {
        error_ = QCoreApplication::translate("PartFile", "\"%1\" is a folder.").arg(target);
        return;
    }
    const QString folder = info.absolutePath();
    QByteArray name = QFile::encodeName(folder + "/." + info.fileName() + ".part-XXXXXX");
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        const int err = errno;
        error_ = QCoreApplication::translate("PartFile", "The video cannot be saved in \"%1\": %2.")
                     .arg(folder, systemError(err));
        return;
    }
    ::close(fd);
    path_ = QFile::decodeName(name);
    // Shared with families and colleagues: readable as any file the user makes.
    SetUsualPermissions(path_);
}

PartFile::~PartFile() {
    if (!path_.isEmpty()) ::unlink(QFile::encodeName(path_).constData());
}

bool PartFile::commit() {
    const QByteArray from = QFile::encodeName(path_);
    const int fd = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    const int err = errno;
    if (fd >= 0) ::close(fd);
    if (!synced) {
        error_ = QCoreApplication::translate("PartFile", "The video could not be written: %1.")
                     .arg(systemError(err));
        return false;
    }
    if (std::rename(from.constData(), QFile::encodeName(target_).constData()) != 0) {
        error_ =
            QCoreApplication::translate("PartFile", "The video could not be saved as \"%1\": %2.")
                .arg(target_, systemError(errno));
        return false;
    }
    path_.clear();
    return true;
}

}  // namespace parlara
