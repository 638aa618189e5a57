/*
 * Starts a private Xorg server from a configuration written for the wanted modes, and stops it
 * again. The constructor writes the file, forks, and waits on a pipe for the display number, which
 * tells both that the server is ready and where to reach it. Failures throw nothing: they leave
 * the display empty and a reason in problem_, so callers check running() first.
 */
#include "support/XorgDummy.h"

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QHash>

namespace parlara::test {

namespace {

// Modelines of the modes the tests use (VESA timings at 60 Hz).
const QHash<QString, QString> kModelines = {
    {"1024x768", "65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync"},
    {"800x600", "40.00 800 840 968 1056 600 601 605 628 +hsync +vsync"},
    {"640x480", "25.18 640 656 752 800 480 490 492 525 -hsync -vsync"},
};

QByteArray config(const QStringList& modes) {
    QByteArray lines, names;
    for (const QString& m : modes) {
        // Each mode has to be a key of kModelines; another name would get a modeline without
        // timings.
        lines += "    Modeline \"" + m.toUtf8() + "\" " + kModelines.value(m).toUtf8() + "\n";
        names += " \"" + m.toUtf8() + "\"";
    }
    // The driver adds the standard modes the monitor's ranges admit; with one mode listed the
    // ranges admit only that one's kind (1024x768 at 60 Hz: no 800x600 at any rate).
    const QByteArray ranges = modes.size() == 1
                                  ? "    HorizSync 45.0-80.0\n    VertRefresh 58.0-62.0\n"
                                  : "    HorizSync 28.0-80.0\n    VertRefresh 48.0-75.0\n";
    const QByteArray first = modes.value(0).toUtf8();
    // The first mode also sets the virtual screen's size: "1024x768" is cut at the x into 1024 and
    // 768. It should therefore be the largest one.
    const QByteArray w = first.left(first.indexOf('x')), h = first.mid(first.indexOf('x') + 1);
    return "Section \"ServerFlags\"\n"
           "    Option \"AutoAddDevices\" \"false\"\n"
           "    Option \"AutoEnableDevices\" \"false\"\n"
           "    Option \"DontVTSwitch\" \"true\"\n"
           "EndSection\n"
           "Section \"Device\"\n    Identifier \"dummydev\"\n    Driver \"dummy\"\n"
           "    VideoRam 32768\nEndSection\n"
           "Section \"Monitor\"\n    Identifier \"dummymon\"\n" +
           ranges + lines +
           "EndSection\n"
           "Section \"Screen\"\n    Identifier \"dummyscreen\"\n    Device \"dummydev\"\n"
           "    Monitor \"dummymon\"\n    DefaultDepth 24\n    SubSection \"Display\"\n"
           "        Depth 24\n        Modes" +
           names + "\n        Virtual " + w + " " + h +
           "\n    EndSubSection\nEndSection\n"
           "Section \"ServerLayout\"\n    Identifier \"dummylayout\"\n"
           "    Screen \"dummyscreen\"\nEndSection\n";
}

}  // namespace

XorgDummy::XorgDummy(const QStringList& modes, bool endsWithLastClient)
    : endsWithLastClient_(endsWithLastClient) {
    const QString conf = dir_.filePath("xorg-dummy.conf");
    const QString log = dir_.filePath("Xorg.log");
    QFile f(conf);
    if (!f.open(QIODevice::WriteOnly) || f.write(config(modes)) < 0) {
        problem_ = "cannot write " + conf;
        return;
    }
    f.close();
    int fds[2];
    if (pipe(fds) != 0) {
        problem_ = "no pipe";
        return;
    }
    // The arguments are built before the fork, so the child has little left to do but start the
    // server.
    const QByteArray confArg = QFile::encodeName(conf), logArg = QFile::encodeName(log);
    const QByteArray fdArg = QByteArray::number(fds[1]);
    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        setsid();  // its own session: Xorg must not take the test's terminal
        if (FILE* quiet = freopen("/dev/null", "w", stderr)) (void)quiet;  // its log has it all
        // The pipe's write end stays open across exec, and the server is told its number to write
        // the display to.
        execlp("Xorg", "Xorg", "-displayfd", fdArg.constData(), "-config", confArg.constData(),
               endsWithLastClient ? "-terminate" : "-noreset", "-nolisten", "tcp", "-logfile",
               logArg.constData(), static_cast<char*>(nullptr));
        // Reached just when Xorg could not be started. The exit closes the pipe, and the parent
        // reads its end without a number.
        _exit(127);
    }
    // The parent gives up its copy of the write end; otherwise a server that died would not show
    // as the end of the pipe, and the poll would run its full time.
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        problem_ = "cannot fork";
        return;
    }
    // Xorg writes its display number once it accepts clients.
    QByteArray number;
    pollfd p{fds[0], POLLIN, 0};
    // The 15 seconds apply to each wait for a byte, not to the whole number. A line end or a
    // closed pipe ends the loop.
    while (poll(&p, 1, 15000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.isEmpty()) {
        QFile l(log);
        problem_ = "Xorg did not start: " + (l.open(QIODevice::ReadOnly)
                                                 ? QString::fromUtf8(l.readAll().right(2000))
                                                 : QString("no log"));
        return;
    }
    display_ = ":" + number;
}

XorgDummy::~XorgDummy() {
    // With no child, pid_ is -1, and kill would take that as every process it may signal.
    if (pid_ <= 0) return;
    // A server that never gave a display is still stopped below, even with this option.
    if (endsWithLastClient_ && running()) return;
    kill(pid_, SIGTERM);
    // Up to 50 checks a tenth of a second apart give the server about 5 seconds to end; after that
    // it is killed and waited for, so that no zombie stays.
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        usleep(100000);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

}  // namespace parlara::test
