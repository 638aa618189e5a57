// The switch to 800 x 600 and back against a real X server whose output lists display modes
// (Xorg with the dummy video driver, started here on a display of its own).
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/DisplayMode.h"
#include "core/Globals.h"
#include "platform/Display.h"
#include "platform/DisplayModeRecord.h"
#include "platform/XRandrModes.h"
#include "support/TestEnv.h"
#include "support/XorgDummy.h"
#include "ui/FolderProblemsWindow.h"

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

QSize qtScreen() {
    return QGuiApplication::primaryScreen()->geometry().size();
}

// A process id that no program has any more.
pid_t endedPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Makes a record look as if its program had been killed.
bool markEnded(const QString& path) {
    auto record = platform::ReadDisplayModeRecord(path);
    if (!record) return false;
    record->pid = endedPid();
    return platform::WriteDisplayModeRecord(path, *record);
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
            QFile::remove(fix.recordPath());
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
        QCOMPARE(test::runUntilQuit(), 0);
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
        QCOMPARE(test::runUntilQuit(), 0);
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
        QCOMPARE(test::runUntilQuit(), 0);
        QCOMPARE(probe.currentModeSize(), k800);
        QTRY_COMPARE(qtScreen(), k800);
        QVERIFY(seam->shown.empty());
        // The mode the other one must restore is its own to keep and drop.
        QVERIFY(QFile::exists(other.recordPath()));
        other.restore();
        QCOMPARE(probe.currentModeSize(), k1024);
        QVERIFY(!QFile::exists(other.recordPath()));
    }

    // A program killed while switched leaves the mode to restore in its record: the next start
    // puts it back (and its own switch then notes 1024 x 768, not 800 x 600).
    void leftOverRestoredAtNextStart() {
        QTemporaryDir dir;
        const QString record = dir.filePath("mode");
        {
            platform::XRandrModes killed({}, record);
            QCOMPARE(killed.change(800, 600), platform::ModeChange::Done);
            QVERIFY(QFile::exists(record));  // written before the switch
            QCOMPARE(probe.currentModeSize(), k800);
        }  // gone without restoring, as a killed program
        QVERIFY(markEnded(record));
        platform::XRandrModes next({}, record);
        platform::setDisplayModes(&next);
        test::TempAppFolder folder;
        ScopedDialogs seam;
        startWithChangeRes(*seam);  // its first start puts 1024 x 768 back, the second switches
        QCOMPARE(probe.currentModeSize(), k800);
        QTimer::singleShot(0, [] { ExitProgram(); });
        QCOMPARE(test::runUntilQuit(), 0);
        QCOMPARE(probe.currentModeSize(), k1024);
        QTRY_COMPARE(qtScreen(), k1024);
        QVERIFY(!QFile::exists(record));
        QVERIFY(seam->shown.empty());
    }

    // A record is applied only when its program has ended and the display is still as that
    // program left it; a damaged one is dropped. Either way nothing is said.
    void leftOverLeftAlone() {
        QTemporaryDir dir;
        const QString record = dir.filePath("mode");
        platform::XRandrModes switcher({}, record);
        QCOMPARE(switcher.change(800, 600), platform::ModeChange::Done);
        const auto noted = platform::ReadDisplayModeRecord(record);
        QVERIFY(noted);

        // Its program still runs (this one): the record is its own and stays.
        platform::XRandrModes other({}, record);
        QVERIFY(!other.restoreLeftOver());
        QCOMPARE(probe.currentModeSize(), k800);
        QVERIFY(QFile::exists(record));

        switcher.restore();
        QCOMPARE(probe.currentModeSize(), k1024);
        QVERIFY(!QFile::exists(record));  // a normal restore drops it

        // The display changed since (it no longer shows the mode the switch set): left alone.
        platform::DisplayModeRecord changed = *noted;
        changed.pid = endedPid();
        changed.mode = changed.switchedTo;  // would put 800 x 600 on the screen
        changed.screenWidth = 800;
        changed.screenHeight = 600;
        QVERIFY(platform::WriteDisplayModeRecord(record, changed));
        QVERIFY(!other.restoreLeftOver());
        QCOMPARE(probe.currentModeSize(), k1024);
        QVERIFY(!QFile::exists(record));

        // Damaged: dropped, nothing changes.
        QFile damaged(record);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("parlara display mode 1\nmode 12\n");
        damaged.close();
        QVERIFY(!other.restoreLeftOver());
        QCOMPARE(probe.currentModeSize(), k1024);
        QVERIFY(!QFile::exists(record));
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
        QCOMPARE(test::runUntilQuit(), 0);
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
