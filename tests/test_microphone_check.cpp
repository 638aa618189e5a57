// The microphone check against the private sound server: the test sound reaches the speakers,
// test recordings replace each other and play back from the start, the level meter follows the
// microphone, and the recording window's own recording is left alone.
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "platform/AudioSettle.h"
#include "ui/LevelMeterBar.h"
#include "recording/MicrophoneCheckWindow.h"
#include "recording/RecordingWindow.h"
#include "sound/Capture.h"
#include "sound/MediaPlayer.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"
#include "ui/PictureButton.h"

using namespace parlara;
using namespace parlara::test;

namespace {

const QString kAppDir = PARLARA_APP_DIR;

QVector<double> envelopeOf(const QString& path, double fromMs = 0, double toMs = -1) {
    int rate = 0;
    const QVector<float> s = readMono(path, fromMs, toMs, &rate);
    return envelope(s, rate, 20);
}

double soundSpanMs(const QString& path) {
    int rate = 0;
    const QVector<float> s = readMono(path, 0, -1, &rate);
    return lastSoundMs(s, rate) - firstSoundMs(s, rate);
}

// Counts paint events of a window while it is disabled.
struct PaintWatch : QObject {
    QWidget* window;
    int paintsWhileDisabled = 0;
    explicit PaintWatch(QWidget* w) : window(w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !window->isEnabled()) ++paintsWhileDisabled;
        return false;
    }
};

}  // namespace

class TestMicrophoneCheck : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        PARLARA_REQUIRE_PULSE();
        QVERIFY(quiet_.tone(440, 900, 0));  // keeps the microphone running in real time
        // An earlier test's player leaves the speakers at 50 % (an eighth of the level): the quiet
        // ends of the speech would fall under the threshold and less would seem heard.
        QProcess pactl;
        pactl.start("pactl", {"set-sink-volume", "speakers", "100%"});
        QVERIFY(pactl.waitForFinished(5000) && pactl.exitCode() == 0);
    }
    void cleanupTestCase() {
        quiet_.stop();
        platform::LetAudioSettle();
    }
    void init() {
        resetAppState();
        app().ApplicationFolder = kAppDir;
        opts().RecordQuality = 1;
    }

    void windowTexts() {
        MicrophoneCheckWindow w;
        QCOMPARE(w.objectName(), QString("frmCheckMic"));
        QCOMPARE(w.windowTitle(), QString("Check your microphone"));
        QVERIFY(w.windowFlags().testFlag(Qt::Tool));  // not in the task bar
        QCOMPARE(w.Command3->text(), QString("Check speakers"));
        QCOMPARE(w.Command1->text(), QString("Record"));
        QCOMPARE(w.Command2->text(), QString("Play"));
        QCOMPARE(w.Label1->text(), QString("Press the record button and say a few words."));
        QCOMPARE(w.Label2->text(),
                 QString("Press the play button to listen back to what you recorded."));
        QCOMPARE(w.Label3->text(),
                 QString("First check that your speakers are working. Click this button, if you "
                         "hear nothing you need to check leads,volume etc."));
        for (QPushButton* b : {w.Command1, w.Command2, w.Command3}) {
            QCOMPARE(b->font().pointSize(), 12);
            QVERIFY(b->font().family().startsWith("Comic Sans MS"));
        }
    }

    // The test sound plays to its end, heard at the speakers, while the window is disabled
    // and still painted.
    void checkSpeakers() {
        const QString sound = kAppDir + "/speakers work.wav";
        const double lengthMs = soundInfo(sound).lengthMs();
        QVERIFY(lengthMs > 300);
        QTemporaryDir dir;
        SpeakerMonitor monitor(dir.filePath("heard.wav"));
        QVERIFY(monitor.start());
        ScopedDialogs seam;
        MicrophoneCheckWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        PaintWatch paints(&w);
        QTimer repaint;
        connect(&repaint, &QTimer::timeout, &w, [&w] { w.update(); });
        repaint.start(100);
        QElapsedTimer clock;
        clock.start();
        w.Command3->click();
        const qint64 took = clock.elapsed();
        repaint.stop();
        QVERIFY(w.isEnabled());
        QVERIFY2(took >= lengthMs - 60 && took <= lengthMs + 1500,
                 qPrintable(QString("disabled %1 ms for a %2 ms sound").arg(took).arg(lengthMs)));
        QVERIFY(paints.paintsWhileDisabled > 0);
        runFor(300);
        monitor.stop();
        QVERIFY(seam->shown.empty());
        const double heard = soundSpanMs(monitor.path());
        QVERIFY2(std::fabs(heard - soundSpanMs(sound)) < 150,
                 qPrintable(QString("heard %1 ms of %2").arg(heard).arg(soundSpanMs(sound))));
        const double same = envelopeCorrelation(envelopeOf(sound), envelopeOf(monitor.path()), 60);
        QVERIFY2(same > 0.9, qPrintable(QString::number(same)));
    }

    // Without its test sound the window plays nothing, says nothing and is usable again at once.
    void missingTestSound() {
        TempAppFolder folder(false);
        ScopedDialogs seam;
        MicrophoneCheckWindow w;
        w.show();
        QElapsedTimer clock;
        clock.start();
        w.Command3->click();
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(w.isEnabled());
        QVERIFY(seam->shown.empty());
        QCOMPARE(w.MMControlPlayOnly->Mode(), MediaPlayer::kModeNotOpen);
    }

    // By keys alone: after the test sound the focus is back on "Check speakers", so Tab still
    // reaches Record (disabling the window had taken the focus away).
    void keysKeepTheirPlaceAfterTestSound() {
        TempAppFolder folder(false);  // no test sound: the window is disabled only briefly
        ScopedDialogs seam;
        MicrophoneCheckWindow w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Command3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.Command3, Qt::Key_Space);
        QVERIFY(w.isEnabled());
        QCOMPARE(QApplication::focusWidget(), w.Command3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.Command1);
    }

    // Record shows that it records (the button stays down, the sign blinks), as the recording
    // window does; a second press stops, and what was said can be played. Record once more: the
    // first test recording is thrown away and a new one starts from zero.
    void recordPressedAgainStops() {
        MicrophoneCheckWindow w;
        w.show();
        const auto looksRecording = [&w] {
            return w.Command1->isChecked() && w.lblRecordingSign->isVisible() &&
                   w.timSign->isActive();
        };
        QVERIFY(!w.Command1->isChecked() && !w.lblRecordingSign->isVisible());
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Command3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.Command3, Qt::Key_Tab);  // by keys, as a pupil without a mouse
        QCOMPARE(QApplication::focusWidget(), w.Command1);
        QTest::keyClick(w.Command1, Qt::Key_Space);
        QCOMPARE(w.capture().state(), Capture::State::Recording);
        QVERIFY(looksRecording());
        const QString sign = w.lblRecordingSign->text();
        QTRY_VERIFY(w.lblRecordingSign->text() != sign);  // it blinks
        const QString first = w.capture().streamFile();
        QVERIFY(QFile::exists(first));
        runFor(1200);
        QVERIFY(w.capture().CapturePosition() >= 900);
        QTest::keyClick(w.Command1, Qt::Key_Space);
        QCOMPARE(w.capture().state(), Capture::State::Stopped);
        QVERIFY(!w.Command1->isChecked() && !w.lblRecordingSign->isVisible());
        QVERIFY(!w.timLevel->isActive());
        const double kept = soundInfo(first).lengthMs();
        QVERIFY2(kept >= 1000, qPrintable(QString::number(kept)));
        w.Command2->click();
        QCOMPARE(w.capture().state(), Capture::State::Playing);
        QCOMPARE(w.capture().streamFile(), first);
        w.Command1->click();
        QCOMPARE(w.capture().state(), Capture::State::Recording);
        QVERIFY(looksRecording());
        QVERIFY(!QFile::exists(first));
        QVERIFY(w.capture().streamFile() != first);
        QVERIFY(w.capture().CapturePosition() < 500);
        // Play while recording stops it: the look goes with it.
        w.Command2->click();
        QVERIFY(!w.Command1->isChecked() && !w.lblRecordingSign->isVisible());
    }

    // Play during a recording stops it and plays back from the start what was said.
    void playDuringRecordingPlaysItBack_data() {
        QTest::addColumn<int>("quality");
        QTest::newRow("low") << 1;
        QTest::newRow("standard") << 0;
    }
    void playDuringRecordingPlaysItBack() {
        QFETCH(int, quality);
        opts().RecordQuality = quality;
        QTemporaryDir dir;
        const QString speech = dir.filePath("speech.wav");
        QVERIFY(makeSpeech(speech, "Hello, can you hear me? I am testing my microphone."));
        const int speechMs = static_cast<int>(soundInfo(speech).lengthMs());
        MicrophoneCheckWindow w;
        w.show();
        w.Command1->click();
        runFor(300);
        MicFeeder voice;
        QVERIFY(voice.file(speech));
        runFor(speechMs + 150);
        QTRY_VERIFY_WITH_TIMEOUT(!voice.running(), 3000);
        runFor(300);

        SpeakerMonitor monitor(dir.filePath("heard.wav"));
        QVERIFY(monitor.start());
        w.Command2->click();  // still recording
        QCOMPARE(w.capture().state(), Capture::State::Playing);
        const QString recording = w.capture().streamFile();
        QTRY_COMPARE_WITH_TIMEOUT(w.capture().state(), Capture::State::Stopped, speechMs + 5000);
        runFor(300);
        monitor.stop();

        const double recorded = soundSpanMs(recording);
        QVERIFY2(
            std::fabs(recorded - soundSpanMs(speech)) < 250,
            qPrintable(QString("%1 ms recorded of %2").arg(recorded).arg(soundSpanMs(speech))));
        const double heard = soundSpanMs(monitor.path());
        QVERIFY2(std::fabs(heard - recorded) < 100,
                 qPrintable(QString("heard %1 ms of %2").arg(heard).arg(recorded)));
        const double same = envelopeCorrelation(envelopeOf(speech), envelopeOf(monitor.path()), 80);
        QVERIFY2(same > 0.85, qPrintable(QString::number(same)));

        // Play again: from the start again.
        w.Command2->click();
        QCOMPARE(w.capture().state(), Capture::State::Playing);
        runFor(200);
        QVERIFY(w.capture().player()->Position() < 400);
    }

    // The bar follows the microphone: a tone at half scale reads about -6 dBFS and shows green;
    // silence brings it down to nothing, grey.
    void meterFollowsMicrophone() {
        MicrophoneCheckWindow w;
        w.show();
        QCOMPARE(w.levelMeter->levelDbfs(), kSilenceDbfs);
        MicFeeder tone;
        QVERIFY(tone.tone(440, 30, 0.5));
        w.Command1->click();
        runFor(800);
        const double level = w.levelMeter->levelDbfs();
        QVERIFY2(std::fabs(level - -6.02) <= 1.0, qPrintable(QString::number(level)));
        QVERIFY(w.levelMeter->showsLoudEnough());
        QVERIFY(w.levelMeter->peakDbfs() >= level);
        QVERIFY(w.timLevel->isActive());

        tone.stop();  // the quiet feed keeps the microphone going: silence
        runFor(3500);
        QVERIFY2(MeterFraction(w.levelMeter->levelDbfs()) < 0.02,
                 qPrintable(QString::number(w.levelMeter->levelDbfs())));
        QVERIFY(!w.levelMeter->showsLoudEnough());

        // Play ends the meter until the next Record.
        w.Command2->click();
        QVERIFY(!w.timLevel->isActive());
        QCOMPARE(w.levelMeter->levelDbfs(), kSilenceDbfs);
    }

    // The meter reads the samples exactly as they are written: the recording is unchanged.
    void meterSeesWhatIsRecorded() {
        QTemporaryDir dir;
        Capture capture;
        QByteArray seen;
        int seenChannels = 0;
        capture.setSampleTap([&](const int16_t* samples, qint64 frames, int channels) {
            seen.append(reinterpret_cast<const char*>(samples),
                        static_cast<int>(frames * channels * 2));
            seenChannels = channels;
        });
        MicFeeder tone;
        QVERIFY(tone.tone(523, 30, 0.3));
        QVERIFY(capture.StartCapture(0, dir.path()));
        runFor(1000);
        QVERIFY(capture.PauseCapture());
        QVERIFY(capture.SaveCapture(dir.filePath("tapped.wav")));
        QFile f(dir.filePath("tapped.wav"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll().mid(44);  // the canonical 44-byte header
        QCOMPARE(seenChannels, 1);
        QVERIFY(seen.size() > 44100);
        QCOMPARE(data.size(), seen.size());
        QVERIFY(data == seen);
    }

    // A test recording here never touches the recording window's recording.
    void recordingWindowUnaffected() {
        TempAppFolder folder;
        app().ApplicationFolder = kAppDir;
        ScopedDialogs seam;
        auto* story = new RecordingWindow;
        QPointer<QWidget> guard(story);
        QVERIFY(story->capture().StartCapture(1, folder.path()));
        const QString storyFile = story->capture().streamFile();
        runFor(500);
        {
            MicrophoneCheckWindow w;
            w.show();
            w.Command1->click();
            runFor(500);
            w.Command1->click();
            runFor(300);
            w.Command2->click();
            runFor(300);
            w.close();
        }
        QCOMPARE(story->capture().state(), Capture::State::Recording);
        QCOMPARE(story->capture().streamFile(), storyFile);
        const qint64 before = story->capture().CapturePosition();
        QVERIFY(before >= 1300);
        runFor(500);
        QVERIFY(story->capture().CapturePosition() >= before + 300);
        QVERIFY(QFile::exists(storyFile));
        story->capture().CloseCapture();
        delete guard.data();
    }

    // Closing the window ends the test recording, whether recording or playing; nothing stays.
    void closingEndsTestRecording_data() {
        QTest::addColumn<bool>("playing");
        QTest::newRow("while recording") << false;
        QTest::newRow("while playing") << true;
    }
    void closingEndsTestRecording() {
        QFETCH(bool, playing);
        auto* w = new MicrophoneCheckWindow;
        QPointer<MicrophoneCheckWindow> guard(w);
        w->show();
        w->Command1->click();
        runFor(600);
        if (playing) {
            w->Command2->click();
            QCOMPARE(w->capture().state(), Capture::State::Playing);
        }
        const QString file = w->capture().streamFile();
        QVERIFY(QFile::exists(file));
        QVERIFY(w->close());
        QCOMPARE(w->capture().state(), Capture::State::Closed);
        QVERIFY(!QFile::exists(file));
        QTRY_VERIFY(guard.isNull());  // deleted on close
    }

    // A test recording stops by itself at its limit (a minute), says so in its line, can still
    // be played, and is removed when the window closes.
    void testRecordingStopsAtItsLimit() {
        auto* w = new MicrophoneCheckWindow;
        QPointer<MicrophoneCheckWindow> guard(w);
        w->RecordingLimitMs = 1500;
        w->show();
        w->Command1->click();
        const QString file = w->capture().streamFile();
        QTRY_VERIFY_WITH_TIMEOUT(w->capture().state() != Capture::State::Recording, 5000);
        QCOMPARE(w->capture().state(), Capture::State::Stopped);
        QCOMPARE(w->lblStatus->text(), QString(MicrophoneCheckWindow::kMinuteIsUp));
        QVERIFY(!w->timLevel->isActive());
        QVERIFY(!w->Command1->isChecked() && !w->lblRecordingSign->isVisible());
        const double kept = soundInfo(file).lengthMs();
        QVERIFY2(kept >= 1400 && kept < 2200, qPrintable(QString::number(kept)));
        const qint64 bytes = QFileInfo(file).size();
        runFor(1000);
        QCOMPARE(QFileInfo(file).size(), bytes);  // no longer growing
        QCOMPARE(soundInfo(file).lengthMs(), kept);
        w->Command2->click();
        QCOMPARE(w->capture().state(), Capture::State::Playing);
        QCOMPARE(w->lblStatus->text(), QString());
        w->Command1->click();  // a new test recording starts from nothing
        QVERIFY(!QFile::exists(file));
        const QString second = w->capture().streamFile();
        QVERIFY(w->close());
        QVERIFY(!QFile::exists(second));
        QTRY_VERIFY(guard.isNull());
    }

    // The menu button shows the one window again rather than a second one (and a second test
    // recording); "Finished" and Escape close it.
    void oneWindowLeftByFinishedOrEscape() {
        QPointer<QWidget> first = CreateMicrophoneCheckWindow();
        first->show();
        QCOMPARE(CreateMicrophoneCheckWindow(), first.data());
        auto* check = qobject_cast<MicrophoneCheckWindow*>(first.data());
        QVERIFY(check);
        QVERIFY(check->width() <= 800 && check->height() <= 600);
        QTest::mouseClick(check->imgFinished, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(first.isNull());
        QPointer<QWidget> second = CreateMicrophoneCheckWindow();
        QVERIFY(second);
        second->show();
        QTest::keyClick(second, Qt::Key_Escape);
        QTRY_VERIFY(second.isNull());
    }

  private:
    MicFeeder quiet_;
};

QTEST_MAIN(TestMicrophoneCheck)
#include "test_microphone_check.moc"
