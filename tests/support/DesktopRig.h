#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

namespace parlara::test {

// A desktop session of the test's own, started by one of the rig scripts here (mutter_x11.sh,
// gnome_wayland.sh) in a scratch folder, before the test's QApplication exists. The script gets
// SIGTERM when the test ends, however it ends (killed by a timeout too), and takes every
// process it started with it.
class DesktopRig {
  public:
    // Starts `script` (a file name here) with the scratch folder and `args`; waits for the
    // session's environment and puts it into this process's.
    DesktopRig(const char* script, const QStringList& args);
    ~DesktopRig();
    DesktopRig(const DesktopRig&) = delete;
    DesktopRig& operator=(const DesktopRig&) = delete;

    // 0 when the session is up; else a test program's exit code: 77 (skip) where a piece is not
    // installed, 1 where it failed. `why()` says which.
    int status() const { return status_; }
    QByteArray why() const { return why_; }
    QString folder() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    pid_t rig_ = -1;
    int status_ = 1;
    QByteArray why_;
};

}  // namespace parlara::test
