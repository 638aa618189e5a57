#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace parlara::test {

// A fresh temporary application folder, set as the program's, with the shared state reset.
class TempAppFolder {
  public:
    // With `withDefaults`, the default folders of a fresh install are made inside it.
    explicit TempAppFolder(bool withDefaults = true);
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const;
    // Writes a file (creating folders along the way); contents as given.
    void write(const QString& name, const QByteArray& contents) const;
    QByteArray read(const QString& name) const;
    // Stands for "/etc/parlara" while the folder lives: absent until a test makes it.
    QString systemFolder() const { return system_.path() + "/etc-parlara"; }

  private:
    QTemporaryDir dir_;
    QTemporaryDir system_;
};

// Makes `admin` the administration folder, with the options' folders at their usual places in it.
void useAdminFolder(const QString& admin);
// A file's bytes, or "<missing>".
QByteArray readFile(const QString& path);
// Writes a file, making the folders along the way.
void writeFile(const QString& path, const QByteArray& bytes);
// A folder's entries (hidden ones too) in name order.
QStringList entries(const QString& folder);

// Runs the event loop until the program quits; 99 when it has not after `giveUpMs`. The give-up
// belongs to this run: one left pending would end a later run early.
int runUntilQuit(int giveUpMs = 5000);

}  // namespace parlara::test
