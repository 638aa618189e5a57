#include "platform/Shell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <cerrno>

extern char** environ;

namespace parlara::platform {

namespace {

// How long the desktop's opener may take to say it failed. One that is still busy after this has
// found a program to show the folder (some run the file manager in their own process).
constexpr int kOpenerAnswerMs = 1500;

// Reaps an opener that outlived the wait, so it leaves no zombie behind.
void reapLater(pid_t pid) {
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, pid] {
        if (::waitpid(pid, nullptr, WNOHANG) != 0) timer->deleteLater();
    });
    timer->start(1000);
}

}  // namespace

bool OpenWithDesktop(const QString& path) {
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    // Without the freedesktop opener, Qt looks for another one (a browser) itself.
    if (opener.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    const QByteArray program = QFile::encodeName(opener);
    const QByteArray argument = QFile::encodeName(path);
    char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>(argument.constData()),
                    nullptr};
    pid_t pid = 0;
    // Started directly, never through a shell: the path is one argument whatever it holds.
    if (::posix_spawn(&pid, program.constData(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kOpenerAnswerMs) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0 && errno != EINTR) return true;  // reaped elsewhere: it did start
        QThread::msleep(20);
    }
    if (QCoreApplication::instance()) reapLater(pid);
    return true;
}

}  // namespace parlara::platform
