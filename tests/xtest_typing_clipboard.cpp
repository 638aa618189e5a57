// The transcription window's copy button on a real X server: another program (xclip) reads the
// whole typed text from the clipboard, also when the box is empty.
#include <QClipboard>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "core/Admin.h"
#include "core/Globals.h"
#include "playback/AccentKeys.h"
#include "playback/TranscriptionWindow.h"
#include "support/TestEnv.h"
#include "support/TypingFixtures.h"
#include "ui/PictureButton.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// What another X client reads from the clipboard; the event loop runs meanwhile, so that this
// program can answer it.
QByteArray readClipboard() {
    QProcess xclip;
    xclip.start("xclip", {"-o", "-selection", "clipboard", "-t", "UTF8_STRING"});
    if (!xclip.waitForStarted(3000)) return "<xclip did not start>";
    QElapsedTimer clock;
    clock.start();
    while (xclip.state() != QProcess::NotRunning && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return xclip.readAllStandardOutput();
}

}  // namespace

class XTestTypingClipboard : public QObject {
    Q_OBJECT

  private slots:
    void copyReachesOtherPrograms() {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X display of scripts/test.sh");
        TempAppFolder folder;
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        opts().SavedSpeechFolder = folder.file("parlara saved speech");
        opts().PictureSetsFolder = folder.file("parlara picture sets");
        app().ExtraKeys = DefaultExtraKeys();
        const QString rec = makeRecording(opts().SavedSpeechFolder, "Trip", 2, 1, " ");

        TranscriptionWindow w;
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.ConfirmRecording(rec);
        TypeIntoBox(w.txtTypeMe, QString::fromUtf8("Ich heiße Łukasz.\nÇa va „gut”"));
        // Something else on the clipboard first: the copy replaces it.
        QGuiApplication::clipboard()->setText("old");
        QTest::mouseClick(w.imgCopy, Qt::LeftButton);
        QCOMPARE(QString::fromUtf8(readClipboard()),
                 QString::fromUtf8("Ich heiße Łukasz.\nÇa va „gut”"));

        w.txtTypeMe->clear();
        QTest::mouseClick(w.imgCopy, Qt::LeftButton);
        QCOMPARE(readClipboard(), QByteArray());
    }
};

QTEST_MAIN(XTestTypingClipboard)
#include "xtest_typing_clipboard.moc"
