#pragma once

#include <QString>
#include <QTemporaryDir>

namespace parlara::test {

// A small tmpfs of its own (tests run as root), for full-disk cases. Unmounted when destroyed.
class SmallDisk {
  public:
    explicit SmallDisk(int kilobytes = 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Empty when the mount worked; else why not.
    const QString& problem() const { return problem_; }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    // Fills what is left with a filler file, leaving about `leaveBytes` free.
    bool fill(qint64 leaveBytes = 0);
    // Removes the filler.
    void makeRoom();
    qint64 bytesFree() const;

  private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString problem_;
};

}  // namespace parlara::test

// Fails when the mount is refused while running as root, skips otherwise.
#define PARLARA_REQUIRE_SMALL_DISK(disk)                                                   \
    do {                                                                                   \
        if (!(disk).problem().isEmpty()) {                                                 \
            if (::geteuid() == 0) QFAIL(qPrintable("tmpfs refused: " + (disk).problem())); \
            QSKIP(qPrintable("needs root for a tmpfs: " + (disk).problem()));              \
        }                                                                                  \
    } while (0)
