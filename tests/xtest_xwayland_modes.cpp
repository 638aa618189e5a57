// Xwayland lists display modes, 800 x 600 among them, and "applies" them without changing what
// is seen (RandR emulation). There "Set 800x600 screen" fills the screen instead of switching,
// also for a program that is not told it runs under Wayland. Runs on mutter as a headless
// Wayland compositor with its Xwayland (tests/support/mutter_xwayland.sh); skipped with the
// reason where mutter or Xwayland is not installed.
#include <signal.h>

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <cstdlib>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "platform/XRandrModes.h"
#include "support/TestEnv.h"
#include "support/Windows.h"
#include "ui/ScreenFill.h"

using namespace parlara;

class TestXwaylandModes : public QObject {
    Q_OBJECT

  private slots:
    void modesArePretended() {
        platform::XRandrModes modes;
        QVERIFY2(modes.available(), qPrintable(modes.lastError()));
        QCOMPARE(modes.currentModeSize(), QSize(1024, 768));
        QVERIFY(!modes.canSwitchTo(800, 600));
        QVERIFY(!modes.canSwitchTo(1024, 768));
    }

    void startFillsInstead() {
        test::TempAppFolder folder;
        ScopedDialogs seam;
        parlara::main();
        opts().ChangeRes = true;
        QVERIFY(SaveOptions());
        test::closeAllWindows();
        parlara::main();
        QVERIFY(!app().ResolutionChanged);
        QPointer<QWidget> backdrop = ScreenBackdrop();
        QVERIFY(backdrop && backdrop->isVisible());
        platform::XRandrModes probe;
        QCOMPARE(probe.currentModeSize(), QSize(1024, 768));
        QTimer::singleShot(0, [] { ExitProgram(); });
        QCOMPARE(test::runUntilQuit(), 0);
    }
};

int main(int argc, char* argv[]) {
    QTemporaryDir dir;
    const QString start = QString(
                              "bash '%1/tests/support/mutter_xwayland.sh' '%2' >'%2/rig.log' 2>&1 "
                              "& echo $! >'%2/rig.pid'")
                              .arg(PARLARA_SOURCE_DIR, dir.path());
    if (std::system(qPrintable(start)) != 0) return 1;
    QFile env(dir.path() + "/env");
    for (int i = 0; i < 150 && !env.exists(); ++i) QThread::msleep(100);
    QFile pidFile(dir.path() + "/rig.pid");
    pidFile.open(QIODevice::ReadOnly);
    const pid_t rig = pid_t(pidFile.readAll().trimmed().toInt());
    if (!env.open(QIODevice::ReadOnly)) {
        QFile log(dir.path() + "/rig.log");
        log.open(QIODevice::ReadOnly);
        const QByteArray why = log.readAll();
        if (rig > 0) ::kill(rig, SIGTERM);
        printf("SKIP   : no Wayland desktop: %s\n", why.constData());
        return why.contains("is not installed") ? 77 : 1;
    }
    for (const QByteArray& pair : env.readAll().trimmed().mid(7).split(' ')) {
        const int eq = pair.indexOf('=');
        if (eq > 0) qputenv(pair.left(eq).constData(), pair.mid(eq + 1));
    }
    // An X client that is not told of Wayland sees only the X server's RandR.
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", "xcb");
    int rc = 0;
    {
        QApplication application(argc, argv);
        TestXwaylandModes test;
        rc = QTest::qExec(&test, argc, argv);
    }
    if (rig > 0) ::kill(rig, SIGTERM);
    return rc;
}

#include "xtest_xwayland_modes.moc"
