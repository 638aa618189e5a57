/*
 * Runs a rig script under bash as a child process and takes over the environment it announces. The
 * constructor forks, waits for the file "env" in the scratch folder and copies its pairs into this
 * process; without that file it keeps the log as the reason. The destructor ends a rig that is
 * still running, also one that never got ready.
 */
#include "support/DesktopRig.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QThread>
#include <csignal>
#include <vector>

namespace parlara::test {

DesktopRig::DesktopRig(const char* script, const QStringList& args) {
    std::vector<QByteArray> words{"bash", QByteArray(PARLARA_SOURCE_DIR "/tests/support/") + script,
                                  QFile::encodeName(dir_.path())};
    for (const QString& a : args) words.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const QByteArray log = QFile::encodeName(dir_.filePath("rig.log"));
    const pid_t parent = ::getpid();
    rig_ = ::fork();
    if (rig_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(1);  // the test went before the line above
        const int out = ::open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execvp("bash", argv.data());
        ::_exit(127);
    }
    QFile env(dir_.filePath("env"));
    int exitStatus = 0;
    bool ended = rig_ < 0;
    // At most 300 rounds of 100 ms, about 30 seconds; a rig that ends early stops the wait.
    for (int i = 0; i < 300 && !ended && !env.exists(); ++i) {
        QThread::msleep(100);
        ended = ::waitpid(rig_, &exitStatus, WNOHANG) == rig_;
    }
    // Already reaped, so the destructor must not signal this number, which may belong to another
    // process by then.
    if (ended) rig_ = -1;
    if (!env.open(QIODevice::ReadOnly)) {
        QFile text(dir_.filePath("rig.log"));
        text.open(QIODevice::ReadOnly);
        why_ = text.readAll().trimmed();
        // Exit 2 of the rig: a piece is not installed.
        status_ = ended && WIFEXITED(exitStatus) && WEXITSTATUS(exitStatus) == 2 ? 77 : 1;
        return;
    }
    // export NAME=VALUE NAME=VALUE
    for (const QByteArray& pair : env.readAll().trimmed().mid(7).split(' ')) {
        // Splits at the first '=' only, so A=path=/x sets A to "path=/x".
        const int eq = pair.indexOf('=');
        if (eq > 0) qputenv(pair.left(eq).constData(), pair.mid(eq + 1));
    }
    status_ = 0;
}

DesktopRig::~DesktopRig() {
    if (rig_ <= 0) return;
    ::kill(rig_, SIGTERM);
    int st = 0;
    // Ten seconds to clean up after SIGTERM, before SIGKILL.
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(rig_, &st, WNOHANG) == rig_) return;
        QThread::msleep(100);
    }
    ::kill(rig_, SIGKILL);
    ::waitpid(rig_, &st, 0);
}

}  // namespace parlara::test
