// The teacher's spoken answer when the sound server goes away mid-recording: the window says so,
// what was recorded stays in the window, and it is saved whole. On a sound server of the test's
// own, which it kills.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "playback/AnswerWindow.h"
#include "support/PrivateSoundServer.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"
#include "support/VideoFixtures.h"

using namespace parlara;
using namespace parlara::test;

namespace {
PrivateSoundServer* server = nullptr;
}  // namespace

class TestAnswerSoundLost : public QObject {
    Q_OBJECT

  private slots:
    void recordingKeptWhenTheServerGoes() {
        QVERIFY2(server, "no private sound server");
        QVERIFY(server->feedTone(500));
        TempAppFolder app;
        opts().SavedSpeechFolder = app.path() + "/speech";
        opts().RecordQuality = 3;
        const QString tom = makeRecording(opts().SavedSpeechFolder, "Tom", 2);
        ScopedDialogs d;
        AnswerWindow w(tom);
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.show();
        QTest::mouseClick(w.cmdRecord, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.capture().CapturePosition() >= 1200, 5000);
        server->kill();
        QTRY_VERIFY_WITH_TIMEOUT(w.lblStatus->text().startsWith("The recording stopped by itself"),
                                 5000);
        QVERIFY(w.cmdRecord->isEnabled());
        QVERIFY(w.cmdListen->isEnabled());
        QVERIFY2(w.lblSpoken->text().startsWith("New spoken answer (0:0"),
                 qPrintable(w.lblSpoken->text()));
        QVERIFY(!QFileInfo::exists(tom + "/" + kAnswerSoundName));
        w.Save();
        QVERIFY(w.saving());  // away from the window's thread
        QTRY_VERIFY(!w.saving());
        QVERIFY2(w.lblStatus->text().startsWith("Your answer is saved"),
                 qPrintable(w.lblStatus->text()));
        const SoundInfo saved = soundInfo(tom + "/" + kAnswerSoundName);
        QVERIFY2(saved.ok && saved.lengthMs() >= 1100,
                 qPrintable(QString::number(saved.lengthMs())));
        QCOMPARE(d->texts(), QStringList());
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    PrivateSoundServer own;
    if (!own.start()) {
        fprintf(stderr, "no private sound server: %s\n", qPrintable(own.problem()));
        return 3;
    }
    // Before anything asks for sound devices.
    qputenv("PULSE_SERVER", own.address().toUtf8());
    server = &own;
    TestAnswerSoundLost test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_answer_sound_lost.moc"
