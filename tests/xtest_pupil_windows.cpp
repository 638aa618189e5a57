// Pupil windows on a real X display: what stands on top, and what the task bar is told.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/PlayerWindow.h"
#include "playback/RecordingPicker.h"
#include "playback/TranscriptionWindow.h"
#include "recording/NamingWindow.h"
#include "recording/RecordingWindow.h"
#include "support/TestEnv.h"
#include "ui/FolderProblemsWindow.h"
#include "ui/MainMenu.h"
#include "ui/PictureButton.h"
#include "ui/Screens.h"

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

QWidget* shownWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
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

    // Becoming active, the recording list chooses nothing: the label stays empty and Enter opens
    // nothing until the pupil picks a name (here by an arrow key, with keyboard support).
    void listChoosesNothingByItself_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("player") << "frmPlayStory";
        QTest::newRow("transcription") << "frmTypeIt";
    }
    void listChoosesNothingByItself() {
        QFETCH(QString, screen);
        test::TempAppFolder folder;
        opts().PictureSetsFolder = folder.file("parlara picture sets");
        opts().SavedSpeechFolder = folder.file("parlara saved speech");
        opts().KbdSupport = true;
        folder.write("parlara saved speech/Ant.story/timing", " \r\n");
        folder.write("parlara saved speech/Bee.story/timing", " \r\n");
        app().ChosenRecording.clear();
        ScopedDialogs seam;
        QWidget* w = screen == "frmPlayStory" ? CreatePlayerWindow() : CreateTranscriptionWindow();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* picker = w->findChild<RecordingPicker*>("picGetStory");
        QVERIFY(picker);
        QTRY_COMPARE(QApplication::focusWidget(), picker->lstGetStory);
        QCOMPARE(picker->lstGetStory->currentRow(), -1);
        QCOMPARE(picker->lblGetStory->text(), QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(picker->isVisible());
        QCOMPARE(app().ChosenRecording, QString());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(picker->lblGetStory->text(), QString("Ant"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        opts().KbdSupport = false;
        QVERIFY(!picker->isVisible());
        QCOMPARE(app().ChosenRecording, folder.file("parlara saved speech/Ant.story"));
    }

    // The listening windows, opened from the main menu (which closes behind them) while the
    // program's event loop runs: the program goes on, the window stands on top out of the task
    // bar, and going back shows the menu again.
    void listeningWindowsFromTheMenu_data() {
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<QString>("screen");
        QTest::newRow("player") << "imgListen"
                                << "frmPlayStory";
        QTest::newRow("transcription") << "imgType"
                                       << "frmTypeIt";
    }
    void listeningWindowsFromTheMenu() {
        QFETCH(QString, menuButton);
        QFETCH(QString, screen);
        test::TempAppFolder folder;
        opts().PictureSetsFolder = folder.file("parlara picture sets");
        opts().SavedSpeechFolder = folder.file("parlara saved speech");
        folder.write("parlara saved speech/Trip.story/timing", " 1 \r\n");
        SetScreenFactory("frmPlayStory", CreatePlayerWindow);
        SetScreenFactory("frmTypeIt", CreateTranscriptionWindow);
        ScopedDialogs seam;
        QWidget* menu = ShowMainMenu();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        auto* open = menu->findChild<PictureButton*>(menuButton);
        QVERIFY(open);

        // The program ending on its own would end this loop before the script does.
        QObject script;
        bool scriptEnded = false;
        QTimer::singleShot(0, &script, [&] {
            QTest::mouseClick(open, Qt::LeftButton, {}, QPoint(5, 5));
            QTimer::singleShot(700, &script, [&] {
                scriptEnded = true;
                QCoreApplication::exit(0);
            });
        });
        QApplication::exec();
        QVERIFY2(scriptEnded, "the program ended when the menu closed");
        QVERIFY(!CurrentMainMenu() || !CurrentMainMenu()->isVisible());
        QWidget* window = shownWindow(screen);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY2(netWmState(window).contains("_NET_WM_STATE_SKIP_TASKBAR"),
                 qPrintable(netWmState(window)));
        const QPoint middle = window->mapToGlobal(window->rect().center());
        QTRY_VERIFY(QApplication::widgetAt(middle) &&
                    QApplication::widgetAt(middle)->window() == window);

        auto* picker = window->findChild<RecordingPicker*>("picGetStory");
        QVERIFY(picker && picker->isVisible());
        QTest::mouseClick(picker->imgGoBack, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(CurrentMainMenu() && CurrentMainMenu()->isVisible());
        QTRY_VERIFY(!shownWindow(screen));
        SetScreenFactory("frmPlayStory", {});
        SetScreenFactory("frmTypeIt", {});
    }
};

QTEST_MAIN(TestPupilWindows)
#include "xtest_pupil_windows.moc"
