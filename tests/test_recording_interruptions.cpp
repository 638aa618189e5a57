// The recording window when the recording stops by itself: the sound server goes away (killed
// while recording or while paused) or the disk fills up. Each case runs in a process of its own
// against a sound server of its own, which it may kill.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "platform/AudioSettle.h"
#include "recording/KeptRecordings.h"
#include "recording/MicrophoneCheckWindow.h"
#include "recording/NamingWindow.h"
#include "recording/RecordingWindow.h"
#include "support/NamingScript.h"
#include "support/PrivateSoundServer.h"
#include "support/SmallDisk.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"
#include "support/Windows.h"
#include "ui/PictureButton.h"

using namespace parlara;
using parlara::test::nameIt;

namespace {

// Whether this variable is set decides the role of the process: main starts a sound server only
// when it is, and runInOwnProcess sets it for the child.
constexpr const char* kChildVariable = "PARLARA_OWN_SOUND_SERVER";
// Does not own the server; main holds it and clears this pointer before letting it go. Null means
// parent process, which each test here asks first.
test::PrivateSoundServer* server = nullptr;  // in a child process only

void clickButton(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

}  // namespace

class TestRecordingInterruptions : public QObject {
    Q_OBJECT

    // Runs one row in a fresh process with a fresh server.
    void runInOwnProcess(const char* function) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kChildVariable, "1");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // QtTest takes "function:row" as an argument, for example "microphoneLost:while paused",
        // so the child runs that one row.
        child.start(QCoreApplication::applicationFilePath(),
                    {QString("%1:%2").arg(function, QTest::currentDataTag())});
        QVERIFY(child.waitForFinished(120000));
        const QString output = QString::fromUtf8(child.readAll());
        // The child's whole output, with its error channel merged in, becomes the failure message,
        // since the parent knows nothing else about what went wrong.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(output));
        // A row skipped in the child still ends with exit code 0, so the line of totals is checked
        // too; otherwise a case that did not run would count as passed.
        QVERIFY2(output.contains(" passed, 0 failed, 0 skipped"), qPrintable(output));
    }

    // Keeps what a started recording needs for as long as the test lasts. The folder is owned
    // here, so it must outlive the use of the window; the window is a plain pointer and is not
    // deleted by this struct.
    struct Recording {
        std::unique_ptr<test::TempAppFolder> dir;
        RecordingWindow* window = nullptr;
        QString temp;
    };

    // A recording window started on the sample set, recording into `saved`.
    void startRecording(Recording& r, const QString& saved, int quality) {
        r.dir = std::make_unique<test::TempAppFolder>();
        opts().PictureSetsFolder = QString(PARLARA_APP_DIR) + "/parlara picture sets";
        opts().SavedSpeechFolder = saved;
        opts().EndingsFolder = r.dir->file("endings");
        opts().RecordQuality = quality;
        opts().UseSequence = true;
        r.window = new RecordingWindow;
        r.window->show();
        const auto items =
            r.window->lstCurrentStoryPicFolders->findItems("In the kitchen", Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        r.window->lstCurrentStoryPicFolders->setCurrentItem(items.first());
        clickButton(r.window->imgOK_new_story);
        r.temp = app().CurrentRecordingFolder;
        QVERIFY(!r.temp.isEmpty());
        QTest::mouseClick(r.window->imgStartMessage, Qt::LeftButton);
        // Returns only after more than 500 ms of sound has come in, so what the caller breaks next
        // is a recording truly under way.
        QTRY_VERIFY_WITH_TIMEOUT(r.window->capture().CapturePosition() > 500, 5000);
    }

  private slots:
    void cleanupTestCase() { platform::LetAudioSettle(); }

    void microphoneLost_data() {
        QTest::addColumn<bool>("paused");
        QTest::newRow("while recording") << false;
        QTest::newRow("while paused") << true;
    }
    void microphoneLost() {
        if (!server) return runInOwnProcess("microphoneLost");
        QFETCH(bool, paused);
        QVERIFY(server->feedTone(500));
        ScopedDialogs d;
        Recording r;
        test::TempAppFolder savedDir;
        const QString saved = savedDir.file("parlara saved speech");
        startRecording(r, saved, 3);
        if (QTest::currentTestFailed()) return;
        RecordingWindow* w = r.window;
        QTRY_VERIFY_WITH_TIMEOUT(w->imgNextPicMessage->isVisible(), 3000);
        QTest::mouseClick(w->imgNextPicMessage, Qt::LeftButton);  // one change: paused now
        QVERIFY(w->Paused);
        if (!paused) clickButton(w->ImgRecord);
        test::runFor(1000);
        const qint64 before = w->capture().CapturePosition();
        QVERIFY(before > 800);

        d->answer(MsgAnswer::Ok).answer(nameIt("Cut short"));
        server->kill();
        test::runFor(1000);
        // While paused the loss may show only at the next Record.
        if (paused && d->shown.empty()) clickButton(w->ImgRecord);
        QTRY_VERIFY_WITH_TIMEOUT(!d->shown.empty(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(d->titles().contains("You have finished recording!"), 5000);
        QCOMPARE(d->titles().first(), QString("The microphone stopped"));
        QVERIFY(d->texts().first().contains("What you said until now has been kept"));
        QCOMPARE(d->titles(), (QStringList{"The microphone stopped", "Parlara",
                                           "You have finished recording!"}));

        const QString rec = saved + "/Cut short.story";
        QCOMPARE(test::entries(rec), (QStringList{"Cut short.wav", "picture set.txt",
                                                  "picture01.gif", "picture02.jpg", "timing"}));
        const test::SoundInfo info = test::soundInfo(rec + "/Cut short.wav");
        QVERIFY(info.ok);
        // All that was recorded before the server went away, but for its last moments.
        QVERIFY2(info.lengthMs() > before - 700 && info.lengthMs() < before + 1500,
                 qPrintable(QString("%1 of %2").arg(info.lengthMs()).arg(before)));
        QVERIFY(test::rms(test::readMono(rec + "/Cut short.wav")) > 0.05);
        const QStringList fields = ReadTimingFields(rec).value_or(QStringList());
        QCOMPARE(fields.size(), 3);
        for (QWidget* top : QApplication::topLevelWidgets()) top->close();
    }

    void diskFills_data() {
        QTest::addColumn<int>("quality");
        QTest::newRow("low quality") << 1;
        QTest::newRow("high quality") << 3;
    }
    void diskFills() {
        if (!server) return runInOwnProcess("diskFills");
        QFETCH(int, quality);
        QVERIFY(server->feedTone(500));
        qint64 needed = 0;
        RoomToRecord("/", quality, &needed);
        // The disk is made a little larger than the room asked for at this quality, so the
        // recording can start before the disk is filled. A need of 10485760 bytes gives 10240 +
        // 256 = 10496.
        test::SmallDisk disk(int(needed / 1024) + 256);
        PARLARA_REQUIRE_SMALL_DISK(disk);
        const QString saved = disk.file("parlara saved speech");
        QDir().mkpath(saved);
        ScopedDialogs d;
        Recording r;
        startRecording(r, saved, quality);
        if (QTest::currentTestFailed()) return;

        // A second of sound on disk before the disk fills up.
        QTRY_VERIFY_WITH_TIMEOUT(r.window->capture().CapturePosition() > 1500, 5000);
        // Both answers must be waiting before the disk is filled, because the window reports the
        // full disk by itself.
        d->answer(MsgAnswer::Ok).answer(nameIt("Full"));
        QVERIFY(disk.fill());
        QTRY_VERIFY_WITH_TIMEOUT(!d->shown.empty(), 5000);
        QCOMPARE(d->titles().first(), QString("The disk is full"));
        QVERIFY(d->texts().first().contains("What you said until now has been kept"));
        // Waits for all four boxes before looking at single ones: the full disk, the naming
        // window, the notice that not all was saved, and the error text. The checks below pick
        // them by position, counted from 0.
        QTRY_VERIFY_WITH_TIMEOUT(d->shown.size() >= 4, 5000);
        // Never the success text when the sound could not all be saved.
        QVERIFY2(!d->titles().contains("You have finished recording!"),
                 qPrintable(d->titles().join(" | ")));
        QCOMPARE(d->titles().at(2), QString("Not all of your recording was saved"));
        QVERIFY2(d->texts().at(3).endsWith(
                     "in procedure imgFinishedStoryMessage_Click of Form frmTellYourStoryHere"),
                 qPrintable(d->texts().at(3)));

        // What was written is kept, readable, under the pupil's name.
        const QString rec = saved + "/Full.story";
        const test::SoundInfo info = test::soundInfo(rec + "/Full.wav");
        QVERIFY2(info.ok,
                 qPrintable(test::entries(rec).join(", ") + ": " +
                            test::readFile(rec + "/Full.wav").left(64).toHex(' ') + " size " +
                            QString::number(QFileInfo(rec + "/Full.wav").size())));
        // More than 1500 ms had been captured, but what had not reached the disk may be lost, so
        // just 300 ms are demanded.
        QVERIFY2(info.lengthMs() > 300, qPrintable(QString::number(info.lengthMs())));
        QVERIFY(test::entries(rec).contains("timing"));
        QVERIFY(test::entries(rec).contains("picture01.gif"));
        for (QWidget* top : QApplication::topLevelWidgets()) top->close();
    }

    // The microphone check says in one line when the sound server goes away under it.
    void microphoneCheckLosesTheSound_data() {
        QTest::addColumn<bool>("playing");
        QTest::newRow("while recording") << false;
        QTest::newRow("while playing") << true;
    }
    void microphoneCheckLosesTheSound() {
        if (!server) return runInOwnProcess("microphoneCheckLosesTheSound");
        QFETCH(bool, playing);
        QVERIFY(server->feedTone(500));
        ScopedDialogs d;
        MicrophoneCheckWindow w;
        w.show();
        w.Command1->click();
        QTRY_VERIFY_WITH_TIMEOUT(w.capture().CapturePosition() > 1500, 5000);
        if (playing) {
            // Plays back what has just been recorded. The state is checked so that the server is
            // killed during playback and not after it.
            w.Command2->click();
            QCOMPARE(w.capture().state(), Capture::State::Playing);
            test::runFor(300);
        }
        // The status line must be empty at this point, so that the text awaited after the kill can
        // only come from the loss.
        QCOMPARE(w.lblStatus->text(), QString());
        server->kill();
        const QString line = playing ? MicrophoneCheckWindow::kSpeakersStopped
                                     : MicrophoneCheckWindow::kMicrophoneStopped;
        QTRY_COMPARE_WITH_TIMEOUT(w.lblStatus->text(), line, 5000);
        // The window must stay usable after the loss.
        QVERIFY(w.isEnabled());
        QVERIFY(d->shown.empty());  // a line in the window, no box
    }

    // The drive of the recordings folder is pulled out while a pupil records, or while the
    // recording is being named: the recording is kept on this computer (sound, the pictures
    // shown, timing), the pupil is told where, and the window ends in the main menu.
    void drivePulledOut_data() {
        QTest::addColumn<bool>("whileNaming");
        QTest::newRow("while recording") << false;
        QTest::newRow("while naming") << true;
    }
    void drivePulledOut() {
        if (!server) return runInOwnProcess("drivePulledOut");
        QFETCH(bool, whileNaming);
        QVERIFY(server->feedTone(500));
        QTemporaryDir dataHome;
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        test::TempAppFolder savedDir;
        const QString drive = savedDir.file("drive");
        const QString saved = drive + "/parlara saved speech";
        QDir().mkpath(saved);
        // The drive's folder goes away from its place; what is open on it stays reachable, as on
        // a drive unmounted while in use.
        auto pull = [&] { QVERIFY(QDir().rename(drive, savedDir.file("pulled"))); };
        ScopedDialogs d;
        Recording r;
        startRecording(r, saved, 1);
        if (QTest::currentTestFailed()) return;
        RecordingWindow* w = r.window;
        QPointer<RecordingWindow> alive(w);
        const QString slice = RecordingName(CleanPath(r.temp + "/").chopped(1));
        QTRY_VERIFY_WITH_TIMEOUT(w->imgNextPicMessage->isVisible(), 3000);
        test::runFor(1000);
        QTest::mouseClick(w->imgNextPicMessage, Qt::LeftButton);
        clickButton(w->ImgRecord);
        test::runFor(1500);
        if (whileNaming) {
            d->answer(0);  // "Stop recording?" Yes
            d->answer(ScriptedDialogs::DialogScript([&](QDialog* dialog) {
                pull();
                return nameIt("Lost drive")(dialog);
            }));
            clickButton(w->imgEndNow);
        } else {
            pull();
        }
        QTRY_VERIFY_WITH_TIMEOUT(d->titles().contains("Your recording was kept"), 5000);
        // Named as the pupil typed it, when the drive went during the naming, and apart from the
        // recording that the pulled drive still holds (and said so).
        const QString keptName = KeptName(whileNaming ? QString("Lost drive") : slice);
        QVERIFY(keptName != slice);
        const QString kept = dataHome.path() + "/parlara/kept recordings/" + keptName + ".story";
        const ShownMessage& m = d->shown.back();
        QCOMPARE(m.title, QString("Your recording was kept"));
        QCOMPARE(m.text, "Your recording was kept on this computer in " + kept +
                             ". Please tell your teacher. The recordings folder may also still "
                             "hold it, as \"" +
                             slice + "\".");
        for (const QString& title : d->titles())
            QVERIFY2(!title.startsWith("Error"), qPrintable(title));
        for (const QString& text : d->texts()) QVERIFY2(!text.contains("Error "), qPrintable(text));
        QTRY_VERIFY(!alive || !alive->isVisible());
        QVERIFY(test::visibleWindow("frmSplash"));

        QStringList expected{"picture set.txt", "picture01.gif", "picture02.jpg",
                             keptName + ".wav", "timing"};
        expected.sort();
        QCOMPARE(test::entries(kept), expected);
        const test::SoundInfo info = test::soundInfo(kept + "/" + keptName + ".wav");
        QVERIFY(info.ok);
        QVERIFY2(info.lengthMs() > 2000, qPrintable(QString::number(info.lengthMs())));
        QVERIFY(test::rms(test::readMono(kept + "/" + keptName + ".wav")) > 0.05);
        const QStringList fields = ReadTimingFields(kept).value_or(QStringList());
        QCOMPARE(fields.size(), 3);
        QVERIFY(TimingFieldSeconds(fields[1]) >= 1);

        // The next start lists it once for the teacher, and only once.
        app().StartupProblems.clear();
        ListKeptRecordingsOnce();
        QVERIFY2(app().StartupProblems.contains(kept), qPrintable(app().StartupProblems));
        app().StartupProblems.clear();
        ListKeptRecordingsOnce();
        QCOMPARE(app().StartupProblems, QString());
        for (QWidget* top : QApplication::topLevelWidgets()) top->close();
    }
};

// Serves as parent and as child. The child starts its server and sets the address before QtTest
// runs, as the tests open sound devices; the parent goes straight to the tests with no server.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    std::unique_ptr<test::PrivateSoundServer> own;
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        own = std::make_unique<test::PrivateSoundServer>();
        // Exit code 3 makes the parent's check fail, and the message printed here appears in its
        // report.
        if (!own->start()) {
            fprintf(stderr, "no private sound server: %s\n", qPrintable(own->problem()));
            return 3;
        }
        // Before anything asks Qt for sound devices.
        qputenv("PULSE_SERVER", own->address().toUtf8());
        server = own.get();
    }
    TestRecordingInterruptions test;
    const int code = QTest::qExec(&test, argc, argv);
    // Cleared before own goes out of scope and destroys the server, so the global does not point
    // to a dead object.
    server = nullptr;
    return code;
}

#include "test_recording_interruptions.moc"
