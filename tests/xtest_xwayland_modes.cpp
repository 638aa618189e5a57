// Xwayland lists display modes, 800 x 600 among them, and "applies" them without changing what
// is seen (RandR emulation). There "Set 800x600 screen" fills the screen instead of switching,
// also for a program that is not told it runs under Wayland. Runs on mutter as a headless
// Wayland compositor with its Xwayland (tests/support/mutter_xwayland.sh); skipped with the
// reason where mutter or Xwayland is not installed.
#include <QApplication>
#include <QPointer>
#include <QtTest>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "platform/XRandrModes.h"
#include "support/DesktopRig.h"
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
    test::DesktopRig rig("mutter_xwayland.sh", {});
    if (rig.status() != 0) {
        printf("SKIP   : no Wayland desktop: %s\n", rig.why().constData());
        return rig.status();
    }
    // An X client that is not told of Wayland sees only the X server's RandR.
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    TestXwaylandModes test;
    return QTest::qExec(&test, argc, argv);
}

#include "xtest_xwayland_modes.moc"
