// Pupil windows on a real X display: what stands on top, and what the task bar is told.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QtTest>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/FolderProblemsWindow.h"
#include "core/Globals.h"
#include "recording/NamingWindow.h"
#include "recording/RecordingWindow.h"
#include "support/TestEnv.h"

using namespace parlara;

namespace {

void closeAll() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window's _NET_WM_STATE as the X server holds it, read by another client.
QString netWmState(QWidget* w) {
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(w->winId()), "_NET_WM_STATE"});
    if (!xprop.waitForFinished(5000)) return "<xprop did not answer>";
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

}  // namespace

class TestPupilWindows : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != "xcb") QSKIP("needs an X display");
    }
    void cleanup() { closeAll(); }

    // The errors window found while making the main menu stands above the menu, not beneath.
    void errorsWindowAboveMainMenu() {
        test::TempAppFolder folder(false);
        QDir(folder.path()).mkpath("parlara picture sets");  // saved speech missing
        ScopedDialogs seam;
        parlara::main();
        QWidget* intro = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "frmIntro" && w->isVisible()) intro = w;
        }
        QVERIFY(intro);
        intro->close();
        QWidget* menu = ShowMainMenu();  // as a click on the introduction does
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        FolderProblemsWindow* errors = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* e = qobject_cast<FolderProblemsWindow*>(w); e && e->isVisible()) {
                QVERIFY2(!errors, "more than one errors window");
                errors = e;
            }
        }
        QVERIFY(errors);
        QVERIFY(menu->frameGeometry().intersects(errors->frameGeometry()));
        const QPoint middle = errors->mapToGlobal(errors->rect().center());
        QTRY_VERIFY(QApplication::widgetAt(middle) &&
                    QApplication::widgetAt(middle)->window() == errors);
    }

    // Pupil windows ask the desktop to keep them out of the task bar.
    void pupilWindowsSkipTaskBar() {
        test::TempAppFolder folder;
        opts().PictureSetsFolder = folder.file("parlara picture sets");
        opts().SavedSpeechFolder = folder.file("parlara saved speech");
        auto* recording = new RecordingWindow;
        recording->show();
        QVERIFY(QTest::qWaitForWindowExposed(recording));
        QVERIFY2(netWmState(recording).contains("_NET_WM_STATE_SKIP_TASKBAR"),
                 qPrintable(netWmState(recording)));

        NamingWindow naming(recording);
        naming.show();
        QVERIFY(QTest::qWaitForWindowExposed(&naming));
        QVERIFY2(netWmState(&naming).contains("_NET_WM_STATE_SKIP_TASKBAR"),
                 qPrintable(netWmState(&naming)));
        naming.hide();
        // Shown again, the window asks again (a desktop drops the state of a hidden window).
        recording->hide();
        recording->show();
        QVERIFY(QTest::qWaitForWindowExposed(recording));
        QVERIFY(netWmState(recording).contains("_NET_WM_STATE_SKIP_TASKBAR"));
    }
};

QTEST_MAIN(TestPupilWindows)
#include "xtest_pupil_windows.moc"
