#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QString>

namespace parlara {

// True when the mount point is still mounted and its top folder can be listed.
bool DriveReadable(const QString& drive);

// A drive list: the mount points of the computer's storage, one of them chosen.
class DriveChooser : public QComboBox {
    Q_OBJECT
  public:
    DriveChooser(const QString& name, QWidget* parent);
    // Re-reads the mount points, keeping the chosen one.
    void Refresh();
    QString drive() const { return currentText(); }
    // Chooses the drive that holds the path, without reporting it as the user's choice.
    void setDriveOf(const QString& path);
    void showPopup() override;

  signals:
    // The user chose a drive.
    void driveChosen(const QString& drive);
};

// A folder list: the folders from the drive down to the current folder, then the current
// folder's sub-folders. Double-click or Enter on a folder makes it current.
class FolderListBox : public QListWidget {
    Q_OBJECT
  public:
    FolderListBox(const QString& name, QWidget* parent);
    QString path() const { return path_; }
    // Makes the folder current; a missing folder shows its nearest existing parent instead.
    // Reports pathChanged when the current folder changes.
    void setPath(const QString& folder);
    void Refresh();
    // The full path of the folder shown in a row.
    QString folderAt(int row) const;

  signals:
    void pathChanged(const QString& folder);

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void openRow(int row);
    QString path_;
};

}  // namespace parlara
