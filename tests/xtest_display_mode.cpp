// The switch to 800 x 600 and back against a real X server whose output lists display modes
// (Xorg with the dummy video driver, started here on a display of its own).
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/DisplayMode.h"
#include "core/FolderProblemsWindow.h"
#include "core/Globals.h"
#include "platform/Display.h"
#include "platform/XRandrModes.h"
#include "support/TestEnv.h"
#include "support/XorgDummy.h"

using namespace parlara;

namespace {

const QSize k1024(1024, 768), k800(800, 600);

void closeAllWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Starts the program as a school that ticked "Set 800x600 screen" has it: the option is in the
// options file of a fresh application folder, read at start-up.
// What the first start said (its fresh options) is forgotten.
void startWithChangeRes(ScriptedDialogs& seam) {
    parlara::main();
    opts().ChangeRes = true;
    QVERIFY(SaveOptions());
    closeAllWindows();
    seam.shown.clear();
    parlara::main();
}

// Runs the event loop until the program quits (at most a few seconds); its exit code.
int runUntilQuit() {
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec();
}

QSize qtScreen() {
    return QGuiApplication::primaryScreen()->geometry().size();
}

}  // namespace

class TestDisplayMode : public QObject {
    Q_OBJECT

  public:
    // The X server the application runs on (modes 1024x768 and 800x600).
    platform::XRandrModes probe;

  private slots:
    void init() {
        QVERIFY2(probe.available(), qPrintable(probe.lastError()));
        QCOMPARE(probe.currentModeSize(), k1024);
    }
    void cleanup() {
        closeAllWindows();
        platform::setDisplayModes(nullptr);
        // Whatever a failed case left, the next one starts from 1024 x 768.
        if (probe.currentModeSize() != k1024) {
            platform::XRandrModes fix;
            fix.change(1024, 768);
        }
    }

    void colourDepth() { QCOMPARE(ScreenColourDepth(), 24); }

    // Start-up switches to 800 x 600 without a word; "finish" puts 1024 x 768 back.
    void startupSwitchesAndExitRestores() {
        test::TempAppFolder folder;
        ScopedDialogs seam;
        startWithChangeRes(*seam);
        QCOMPARE(probe.currentModeSize(), k800);
        QTRY_COMPARE(qtScreen(), k800);
        QVERIFY(app().ResolutionChanged);
        QVERIFY(seam->shown.empty());

        QTimer::singleShot(0, [] { ExitProgram(); });
        QCOMPARE(runUntilQuit(), 0);
        QCOMPARE(probe.currentModeSize(), k1024);
        QTRY_COMPARE(qtScreen(), k1024);
        QVERIFY(!app().ResolutionChanged);
        QVERIFY(seam->shown.empty());
    }

    // "Quit Parlara" in the errors window ends the program and restores the display too.
    void quitInErrorsWindowRestores() {
        test::TempAppFolder folder(false);
        QDir(folder.path()).mkpath("parlara picture sets");  // saved speech missing
        ScopedDialogs seam;
        startWithChangeRes(*seam);
        QCOMPARE(probe.currentModeSize(), k800);
        FolderProblemsWindow* errors = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* e = qobject_cast<FolderProblemsWindow*>(w); e && e->isVisible()) errors = e;
        }
        QVERIFY(errors);
        QTimer::singleShot(0, errors->Command1, &QPushButton::click);
        QCOMPARE(runUntilQuit(), 0);
        QCOMPARE(probe.currentModeSize(), k1024);
        QTRY_COMPARE(qtScreen(), k1024);
    }

    // A display already at 800 x 600 stays so, through start-up and exit.
    void alreadyAt800StaysUnchanged() {
        platform::XRandrModes other;  // someone else set 800 x 600 before the program started
        QCOMPARE(other.change(800, 600), platform::ModeChange::Done);
        QCOMPARE(probe.currentModeSize(), k800);
        test::TempAppFolder folder;
        ScopedDialogs seam;
        startWithChangeRes(*seam);
        QCOMPARE(probe.currentModeSize(), k800);
        QTimer::singleShot(0, [] { ExitProgram(); });
        QCOMPARE(runUntilQuit(), 0);
        QCOMPARE(probe.currentModeSize(), k800);
        QTRY_COMPARE(qtScreen(), k800);
        QVERIFY(seam->shown.empty());
        other.restore();
        QCOMPARE(probe.currentModeSize(), k1024);
    }

    // A display without an 800 x 600 mode: nothing changes and nothing is said.
    void noSuchModeChangesNothing() {
        test::XorgDummy small({"1024x768"});
        QVERIFY2(small.running(), qPrintable(small.problem()));
        platform::XRandrModes modes(small.display());
        QVERIFY(modes.available());
        platform::setDisplayModes(&modes);
        test::TempAppFolder folder;
        ScopedDialogs seam;
        startWithChangeRes(*seam);
        QCOMPARE(modes.currentModeSize(), k1024);
        QTimer::singleShot(0, [] { ExitProgram(); });
        QCOMPARE(runUntilQuit(), 0);
        QCOMPARE(modes.currentModeSize(), k1024);
        QVERIFY(seam->shown.empty());
    }
};

int main(int argc, char* argv[]) {
    // The application runs on a server of its own with 1024x768 and 800x600; it ends when the
    // program's connections close at exit.
    test::XorgDummy server({"1024x768", "800x600"}, true);
    if (!server.running()) {
        fprintf(stderr, "FAIL: %s\n", qPrintable(server.problem()));
        return 1;
    }
    qputenv("DISPLAY", server.display());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int rc = 0;
    {
        QApplication application(argc, argv);
        TestDisplayMode test;
        rc = QTest::qExec(&test, argc, argv);
    }
    return rc;
}

#include "xtest_display_mode.moc"
