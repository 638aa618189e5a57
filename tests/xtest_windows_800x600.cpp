// After the switch to 800 x 600 (Xorg with the dummy video driver, RandR), every window of the
// program lies wholly on the screen, centred on its new size, and none is larger than it.
#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QScreen>
#include <QtTest>
#include <functional>

#include "admin/GuideWindow.h"
#include "admin/NetworkSetupWindow.h"
#include "admin/OptionsWindow.h"
#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "organiser/PictureOrganiser.h"
#include "platform/Display.h"
#include "platform/XRandrModes.h"
#include "playback/PlayerWindow.h"
#include "playback/TranscriptionWindow.h"
#include "recording/MicrophoneCheckWindow.h"
#include "recording/NamingWindow.h"
#include "recording/RecordingWindow.h"
#include "support/TestEnv.h"
#include "support/Windows.h"
#include "support/XorgDummy.h"
#include "ui/FolderProblemsWindow.h"
#include "ui/MainMenu.h"
#include "ui/PasswordPrompt.h"
#include "ui/WindowPlacement.h"

using namespace parlara;

namespace {

// Starts the program on a virtual X server, lets it switch the screen to 800 x 600, and measures
// its windows and dialogs against kScreen. main() brings up the server before Qt, initTestCase()
// starts the program twice so that the second start makes the switch, and the test slots share
// that running program until cleanupTestCase() ends it. The introduction is checked first, because
// the window test closes it. Windows come from factories and are measured after a short wait;
// modal dialogs block their caller, so placeOfModal() measures them from a timer.
const QRect kScreen(0, 0, 800, 600);
using MakeWindow = std::function<QWidget*()>;
using OpenDialog = std::function<void()>;

QString describe(const QWidget* w) {
    // The window frame counts too, so a title bar pushed off the screen shows in these numbers.
    const QRect r = w->frameGeometry();
    return QString("%1 at %2,%3 size %4 x %5")
        .arg(w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Shows a modal dialog through `open`, notes where it stands once it is up, and closes it.
QRect placeOfModal(const OpenDialog& open, QString* name) {
    // Stays null if no dialog is caught, which the caller tells by isValid().
    QRect seen;
    int ticks = 0;
    QTimer poll;
    poll.setInterval(20);
    // open() does not return while the dialog is up, so this runs inside the dialog's own event
    // loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Ticks count only while a dialog is visible: the first four return and the fifth
        // measures, about 80 ms after the first sighting.
        if (!dialog || !dialog->isVisible() || ++ticks < 5) return;  // let it settle first
        seen = dialog->frameGeometry();
        *name = describe(dialog);
        // Stopped before done(), so that a closing dialog is not measured again.
        poll.stop();
        dialog->done(2);  // the answer OK of the program's own box; a cancel for the others
    });
    poll.start();
    open();
    poll.stop();
    return seen;
}

}  // namespace

// Lets QTest columns carry these std::function types; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(MakeWindow)
Q_DECLARE_METATYPE(OpenDialog)

class TestWindows800x600 : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempAppFolder> folder_;
    platform::XRandrModes probe_;

    void checkOnScreen(QWidget* w) {
        // A failed QVERIFY2 returns from this helper only, so the calling slot still goes on to
        // close its windows.
        QVERIFY2(w->width() <= 800 && w->height() <= 600, qPrintable(describe(w)));
        QVERIFY2(kScreen.contains(w->frameGeometry()), qPrintable(describe(w)));
    }

  private slots:
    void initTestCase() {
        QVERIFY2(probe_.available(), qPrintable(probe_.lastError()));
        // Without this larger starting mode, finding 800 x 600 later would not prove a switch.
        QCOMPARE(probe_.currentModeSize(), QSize(1024, 768));
        folder_ = std::make_unique<test::TempAppFolder>();
        ScopedDialogs seam;  // the first start's notices
        parlara::main();
        opts().ChangeRes = true;
        QVERIFY(SaveOptions());
        test::closeAllWindows();
        parlara::main();  // as a school with "Set 800x600 screen" ticked starts it
        QCOMPARE(probe_.currentModeSize(), QSize(800, 600));
    }
    void cleanupTestCase() {
        test::closeAllWindows();
        // The exit has to put the old mode back; it is checked here while the server still runs.
        ExitProgram();
        QCOMPARE(probe_.currentModeSize(), QSize(1024, 768));
    }

    // The introduction is placed on the new size at once, not on the size the screen had.
    void introductionIsCentredOnTheNewSize() {
        // Left open by the second start in initTestCase().
        QWidget* intro = test::visibleWindow("frmIntro");
        QVERIFY(intro);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), kScreen);
        QCOMPARE(intro->frameGeometry(), CentredWithin(kScreen, intro->size()));
    }

    // Rows hold factories because QTest runs the whole data function before the first row; windows
    // made here would all be open together.
    void everyWindowLiesOnTheScreen_data() {
        QTest::addColumn<MakeWindow>("make");
        QTest::newRow("main menu") << MakeWindow([] { return ShowMainMenu(); });
        QTest::newRow("errors window") << MakeWindow([] {
            // Gives the errors window a problem to list.
            app().StartupProblems = "\nUnable to find the picture sets folder.";
            return static_cast<QWidget*>(ShowFolderProblems());
        });
        QTest::newRow("recording window") << MakeWindow([] { return CreateRecordingWindow(); });
        QTest::newRow("player") << MakeWindow([] { return CreatePlayerWindow(); });
        QTest::newRow("transcription window")
            << MakeWindow([] { return CreateTranscriptionWindow(); });
        QTest::newRow("microphone check") << MakeWindow([] {
            ShowMainMenu();
            return CreateMicrophoneCheckWindow();
        });
        QTest::newRow("options window") << MakeWindow([] { return CreateOptionsWindow(); });
        QTest::newRow("network setup") << MakeWindow([] {
            auto* options = static_cast<OptionsWindow*>(CreateOptionsWindow());
            return new NetworkSetupWindow(options);
        });
        QTest::newRow("organiser") << MakeWindow([] { return new PictureOrganiser; });
        QTest::newRow("teacher's guide") << MakeWindow([] { return ShowTeachersGuide(); });
        QTest::newRow("password prompt") << MakeWindow([] { return new PasswordPrompt; });
        QTest::newRow("naming window") << MakeWindow([] {
            auto* naming = new NamingWindow;
            naming->setAttribute(Qt::WA_DeleteOnClose);
            return naming;
        });
    }
    void everyWindowLiesOnTheScreen() {
        QFETCH(MakeWindow, make);
        ScopedDialogs seam;
        QWidget* w = make();
        w->show();
        // Lets the event loop deal with showing and placing before the frame is read.
        QTest::qWait(100);
        checkOnScreen(w);
        test::closeAllWindows();
    }

    // The modal boxes and the standard dialogs the program opens.
    void everyDialogLiesOnTheScreen_data() {
        QTest::addColumn<OpenDialog>("open");
        QTest::newRow("plain box") << OpenDialog([] {
            dialogs().messageBox(nullptr, "Parlara", "A message.", MsgIcon::Exclamation,
                                 MsgButtons::Ok);
        });
        QTest::newRow("the program's own box") << OpenDialog([] {
            MyMessageBox("Stop recording?", "Are you sure you want to stop?", true, true, false);
        });
        QTest::newRow("font dialog")
            << OpenDialog([] { dialogs().getFont(nullptr, QFont("Arial", 14)); });
        QTest::newRow("colour dialog")
            << OpenDialog([] { dialogs().getColor(nullptr, Qt::white); });
        QTest::newRow("save dialog") << OpenDialog(
            [] { dialogs().getSaveFileName(nullptr, "Save", QDir::tempPath(), "Text (*.txt)"); });
        QTest::newRow("print dialog") << OpenDialog([] {
            // Lives on the stack, which is enough because the modal call returns before the lambda
            // ends.
            QPrinter printer;
            dialogs().choosePrinter(nullptr, &printer);
        });
    }
    void everyDialogLiesOnTheScreen() {
        // Unlike the window test, this one sets up no ScopedDialogs: placeOfModal() needs a real
        // modal dialog to appear.
        QFETCH(OpenDialog, open);
        QString name;
        const QRect place = placeOfModal(open, &name);
        // Comes first because a null place has width and height 0 and would pass the size check
        // below.
        QVERIFY2(place.isValid(), "the dialog did not show");
        QVERIFY2(place.width() <= 800 && place.height() <= 600, qPrintable(name));
        QVERIFY2(kScreen.contains(place), qPrintable(name));
    }
};

int main(int argc, char* argv[]) {
    test::XorgDummy server({"1024x768", "800x600"}, true);
    if (!server.running()) {
        fprintf(stderr, "FAIL: %s\n", qPrintable(server.problem()));
        return 1;
    }
    // Qt reads both variables when QApplication is constructed, so they are set before it.
    qputenv("DISPLAY", server.display());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int rc = 0;
    {
        // The inner block destroys the test and the application while the server is still running.
        QApplication application(argc, argv);
        TestWindows800x600 test;
        rc = QTest::qExec(&test, argc, argv);
    }
    return rc;
}

#include "xtest_windows_800x600.moc"
