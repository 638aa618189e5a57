#pragma once

#include <QString>
#include <QStringList>

namespace parlara {

// An open handle on a folder. Its files stay reachable through it when the folder's path is gone:
// a drive unmounted while the handle is open keeps serving what it holds (and a pulled drive
// serves what the system still has of it), so a recording can still be fetched from there.
class FolderHandle {
  public:
    FolderHandle() = default;
    explicit FolderHandle(const QString& folder);
    ~FolderHandle();
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    void close();

    // The names of the regular files directly inside, in ascending name order.
    QStringList files() const;
    // Copies the regular file of that name to `to` (a new file; an existing one is refused).
    // False with the reason when it cannot be read or written whole.
    bool copyOut(const QString& name, const QString& to, QString* why = nullptr) const;

  private:
    int fd_ = -1;
};

}  // namespace parlara
