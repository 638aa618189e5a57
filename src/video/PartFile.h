#pragma once

#include <QString>

namespace parlara {

// A file made beside its target under a hidden unique name of fixed length (a target's name may
// take all 255 bytes), for a writer that takes a while: renamed onto the target only when whole,
// removed when the work stops short. While it lives it holds a lock on the file, so that the
// sweep below never takes a running export's file for a stale one.
class PartFile {
  public:
    explicit PartFile(const QString& target);
    // Removes the file unless it was moved onto the target.
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    // False (with error()) when the file could not be made beside the target.
    bool ok() const { return !path_.isEmpty(); }
    const QString& path() const { return path_; }
    const QString& error() const { return error_; }
    // Flushes the written file to the disk and renames it onto the target, replacing it.
    bool commit();

  private:
    void release();

    QString target_;
    QString path_;
    QString error_;
    int fd_ = -1;
};

// Whether a file's name is one PartFile gives (or gave before names had a fixed length).
bool IsPartFileName(const QString& fileName);

// Removes the part files of exports that stopped short (killed) from the folder: named as
// PartFile names them, locked by no running export of this computer and unchanged for two
// minutes by the folder's own clock (an export on another computer keeps writing). The number
// removed.
int RemoveStalePartFiles(const QString& folder);

}  // namespace parlara
