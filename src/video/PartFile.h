#pragma once

#include <QString>

namespace parlara {

// A file made beside its target under a hidden unique name, for a writer that takes a while:
// renamed onto the target only when whole, removed when the work stops short.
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
    QString target_;
    QString path_;
    QString error_;
};

}  // namespace parlara
