// Capture against the real private sound server: the virtual microphone is fed a known tone or
// speech, and what the capture writes is measured with libsndfile.
#include <sndfile.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "platform/AudioSettle.h"
#include "sound/Capture.h"
#include "sound/MediaPlayer.h"
#include "support/SoundFixtures.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// The fed tone: 440 Hz at amplitude 0.5, so RMS 0.354.
constexpr double kToneHz = 440;
// A sine's RMS is its peak divided by the square root of two, so 0.5 gives 0.3536.
constexpr double kToneRms = 0.5 / M_SQRT2;

// Returns bare names, without the folder. The tests save under names that do not start with
// "capture-", so an empty list means the stream file is gone even when a saved recording lies in
// the same folder.
QStringList streamFiles(const QString& folder) {
    return QDir(folder).entryList({"capture-*.wav"}, QDir::Files);
}

}  // namespace

// Each test makes its own temporary folder and its own Capture, and shares only the running tone.
// The folder is declared before the Capture, so the Capture is destroyed first, while its folder
// still exists.
class TestCapture : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void qualities_data();
    void qualities();
    void pauseSplicesCleanly();
    void streamsToTheGivenFolder();
    void twoCapturesAreIndependent();
    void saveReplacesAndKeepsOnFailure();
    void keepUnsavedOnRequest();
    void playsBackFromStart();

  private:
    // A member and not a local, because the tone has to go on from initTestCase() through every
    // test until cleanupTestCase() stops it.
    MicFeeder feeder_;
};

void TestCapture::initTestCase() {
    PARLARA_REQUIRE_PULSE();
    QVERIFY(feeder_.tone(kToneHz));
}

void TestCapture::cleanupTestCase() {
    feeder_.stop();
    platform::LetAudioSettle();
}

// The values after each row name must follow the order of the columns. qualities() fetches only
// the quality itself; QTEST looks up the other three by column name.
void TestCapture::qualities_data() {
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::newRow("1 low: IMA ADPCM 16 kHz mono")
        << 1 << int(SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM) << 16000 << 1;
    QTest::newRow("2 medium: 8-bit 44.1 kHz mono")
        << 2 << int(SF_FORMAT_WAV | SF_FORMAT_PCM_U8) << 44100 << 1;
    QTest::newRow("3 high: 16-bit 44.1 kHz stereo")
        << 3 << int(SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 44100 << 2;
    // 7 stands for any number without a format of its own. The expected result differs from
    // quality 3 only in having one channel.
    QTest::newRow("other: no format, 16-bit 44.1 kHz mono")
        << 7 << int(SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 44100 << 1;
}

void TestCapture::qualities() {
    QFETCH(int, quality);
    QTemporaryDir dir;
    Capture capture;
    QVERIFY2(capture.StartCapture(quality, dir.path()), qPrintable(capture.lastError()));
    QCOMPARE(capture.state(), Capture::State::Recording);
    runFor(2500);
    // Pausing comes before reading the position, so the number no longer moves and can be compared
    // with the length of the saved file.
    QVERIFY(capture.PauseCapture());
    const qint64 position = capture.CapturePosition();
    // Recording starts a little after the call; most of the time must be there.
    QVERIFY2(position > 2000 && position <= 2600, qPrintable(QString::number(position)));
    const QString target = dir.filePath("my story.wav");
    QVERIFY2(capture.SaveCapture(target), qPrintable(capture.lastError()));
    QCOMPARE(capture.state(), Capture::State::Closed);
    QVERIFY(streamFiles(dir.path()).isEmpty());

    const SoundInfo info = soundInfo(target);
    QVERIFY(info.ok);
    QTEST(info.format, "format");
    QTEST(info.rate, "rate");
    QTEST(info.channels, "channels");
    QVERIFY2(std::fabs(info.lengthMs() - position) <= 50,
             qPrintable(QString("file %1 ms, position %2 ms").arg(info.lengthMs()).arg(position)));
    int rate = 0;
    const QVector<float> sound = readMono(target, 100, position - 50, &rate);
    // The level may lie between about 0.324 and 0.384, the pitch between 435 and 445 Hz. The pitch
    // also exposes a wrong rate in the header: 16 kHz samples labelled 44.1 kHz would sound at
    // about 1213 Hz.
    QVERIFY2(std::fabs(rms(sound) - kToneRms) < 0.03, qPrintable(QString::number(rms(sound))));
    QVERIFY2(std::fabs(pitchHz(sound, rate) - kToneHz) < 5,
             qPrintable(QString::number(pitchHz(sound, rate))));
}

// Records 1.5 s, pauses for 2 s and records 1.5 s more, then checks the join twice: by the
// position counter and by the level of the saved sound.
void TestCapture::pauseSplicesCleanly() {
    QTemporaryDir dir;
    Capture capture;
    QVERIFY(capture.StartCapture(3, dir.path()));
    runFor(1500);
    QVERIFY(capture.PauseCapture());
    const qint64 atPause = capture.CapturePosition();
    runFor(2000);
    QCOMPARE(capture.CapturePosition(), atPause);  // frozen while paused
    QCOMPARE(capture.state(), Capture::State::Paused);
    QVERIFY(capture.ResumeCapture());
    runFor(1500);
    QVERIFY(capture.PauseCapture());
    const qint64 total = capture.CapturePosition();
    // The two seconds of pause are not in the recording.
    QVERIFY2(total - atPause > 1300 && total - atPause < 1700,
             qPrintable(QString("%1 then %2").arg(atPause).arg(total)));
    const QString target = dir.filePath("story.wav");
    QVERIFY(capture.SaveCapture(target));
    QVERIFY(std::fabs(soundInfo(target).lengthMs() - total) <= 50);

    // No silence anywhere, the splice included: every 10 ms carries the tone.
    int rate = 0;
    const QVector<float> sound = readMono(target, 0, -1, &rate);
    // One value for each 10 ms. At 440 Hz that holds 4.4 periods, so the level hardly depends on
    // where in the wave a window begins. More than 250 windows means over 2.5 s of the 3 s
    // recorded.
    const QVector<double> env = envelope(sound, rate, 10);
    QVERIFY(env.size() > 250);
    // Milliseconds to window number: a pause at 1450 ms falls in window 145. It is only used in
    // the failure message, to show whether a gap lies at the splice.
    const int spliceWindow = static_cast<int>(atPause / 10);
    // The first ten windows, 100 ms, are left out, so the onset of the recording is not judged.
    // The limit of 0.25 lies well under the tone's 0.354.
    for (int i = 10; i < env.size(); ++i) {
        QVERIFY2(env[i] > 0.25,
                 qPrintable(
                     QString("window %1 (splice at %2): %3").arg(i).arg(spliceWindow).arg(env[i])));
    }
}

void TestCapture::streamsToTheGivenFolder() {
    QTemporaryDir dir;
    Capture capture;
    QVERIFY(capture.StartCapture(2, dir.path()));
    runFor(1700);
    // While recording, the stream lies in the folder and is readable up to the last second.
    const QStringList streams = streamFiles(dir.path());
    // Must come before streams.first(), which needs a list that is not empty; a failed QCOMPARE
    // leaves the function here.
    QCOMPARE(streams.size(), 1);
    QCOMPARE(capture.streamFile(), dir.filePath(streams.first()));
    const SoundInfo midway = soundInfo(capture.streamFile());
    QVERIFY(midway.ok);
    // Of 1700 ms, 400 must be readable. The other 1300 allow for the late start and for the last
    // second, which may not be in the file yet.
    QVERIFY2(midway.lengthMs() >= 400, qPrintable(QString::number(midway.lengthMs())));
    QVERIFY(capture.CloseCapture());  // unsaved: discarded
    QVERIFY(streamFiles(dir.path()).isEmpty());

    // A folder that cannot hold it: the system's temporary folder serves.
    Capture elsewhere;
    // A missing folder is no error for the caller: the start succeeds, and streamFile() tells
    // where the sound really goes.
    QVERIFY(elsewhere.StartCapture(2, dir.filePath("no such folder")));
    QVERIFY(elsewhere.streamFile().startsWith(QDir::tempPath() + "/capture-"));
    QVERIFY(elsewhere.CloseCapture());
}

// Two captures of different quality run at once in one folder, so their stream files must not
// collide and closing one must not disturb the other.
void TestCapture::twoCapturesAreIndependent() {
    QTemporaryDir dir;
    Capture first, second;
    QVERIFY(first.StartCapture(1, dir.path()));
    QVERIFY(second.StartCapture(3, dir.path()));
    runFor(1000);
    QVERIFY(first.CloseCapture());  // the other window goes on
    QCOMPARE(second.state(), Capture::State::Recording);
    runFor(1500);
    QVERIFY(second.PauseCapture());
    const qint64 position = second.CapturePosition();
    // The second capture ran for about 2500 ms. Had it stopped when the first was closed, its
    // position would have stayed near 1000.
    QVERIFY2(position > 2000, qPrintable(QString::number(position)));
    const QString target = dir.filePath("second.wav");
    QVERIFY(second.SaveCapture(target));
    const SoundInfo info = soundInfo(target);
    QCOMPARE(info.channels, 2);
    QVERIFY(std::fabs(info.lengthMs() - position) <= 50);
    int rate = 0;
    QVERIFY(rms(readMono(target, 100, position - 50, &rate)) > 0.3);
    // Both stream files are gone: the first was discarded on closing, the second became the saved
    // file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"second.wav"});
}

void TestCapture::saveReplacesAndKeepsOnFailure() {
    QTemporaryDir dir;
    const QString target = dir.filePath("story.wav");
    {
        // The inner block closes the file, and so writes it out, before the capture saves over it.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older file of that name");
    }
    Capture capture;
    QVERIFY(capture.StartCapture(2, dir.path()));
    runFor(800);
    // Saved straight from recording, without a pause first.
    QVERIFY(capture.SaveCapture(target));
    QVERIFY(soundInfo(target).ok);  // replaced by the recording
    // Readable by others, like any file made in that folder (teachers open pupils' recordings).
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
    // With a umask of 022 this expects 0644. A file created with private 0600 rights and merely
    // renamed would fail here.
    QCOMPARE(st.st_mode & 0777, 0666 & ~mask);

    // A folder that is gone by the time of saving: the sound stays in its stream file.
    QVERIFY(capture.StartCapture(2, dir.path()));
    runFor(800);
    // Read while still recording, so the kept file may be longer than this but never shorter.
    const qint64 position = capture.CapturePosition();
    QVERIFY(!capture.SaveCapture(dir.filePath("gone/story.wav")));
    // A failed save still ends the capture, yet streamFile() goes on naming the file that holds
    // the sound, and the error text repeats that path.
    QCOMPARE(capture.state(), Capture::State::Closed);
    const QString kept = capture.streamFile();
    QVERIFY(capture.lastError().contains(kept));
    QVERIFY(QFile::exists(kept));
    QVERIFY(soundInfo(kept).lengthMs() >= position);
    // Nothing is open any more, so closing reports false, and it must not delete the kept file as
    // it would an unsaved recording.
    QVERIFY(!capture.CloseCapture());
    QVERIFY(QFile::exists(kept));

    // A folder in the way of the name.
    QVERIFY(QDir(dir.path()).mkdir("taken.wav"));
    QVERIFY(capture.StartCapture(2, dir.path()));
    runFor(500);
    QVERIFY(!capture.SaveCapture(dir.filePath("taken.wav")));
    QVERIFY(QFile::exists(capture.streamFile()));
}

void TestCapture::keepUnsavedOnRequest() {
    QTemporaryDir dir;
    Capture capture;
    capture.setKeepUnsaved(true);
    QVERIFY(capture.StartCapture(1, dir.path()));
    runFor(800);
    // The path is taken before closing, to look for the file afterwards. Without
    // setKeepUnsaved(true) closing would remove it, as streamsToTheGivenFolder() shows.
    const QString stream = capture.streamFile();
    QVERIFY(capture.CloseCapture());
    QVERIFY(soundInfo(stream).lengthMs() > 300);
}

void TestCapture::playsBackFromStart() {
    QTemporaryDir dir;
    SpeakerMonitor monitor(dir.filePath("heard.wav"));
    // Listening begins before there is anything to play, so the start of the playback cannot be
    // missed.
    QVERIFY(monitor.start());
    Capture capture;
    QVERIFY(capture.StartCapture(3, dir.path()));
    runFor(1200);
    QVERIFY(capture.PauseCapture());
    const qint64 recorded = capture.CapturePosition();
    QVERIFY(capture.StopCapture());
    QCOMPARE(capture.state(), Capture::State::Stopped);
    QVERIFY(std::abs(capture.CapturePosition() - recorded) <= 20);
    QVERIFY(capture.PlayCaptureFromStart());  // returns at once
    QCOMPARE(capture.state(), Capture::State::Playing);
    QCOMPARE(capture.player()->Mode(), MediaPlayer::kModePlaying);
    // Waits while events are handled, up to the length of the recording plus 3 s: for 1100 ms that
    // is 4100 ms.
    QTRY_COMPARE_WITH_TIMEOUT(capture.state(), Capture::State::Stopped, int(recorded) + 3000);
    monitor.stop();
    int rate = 0;
    const QVector<float> heard = readMono(monitor.path(), 0, -1, &rate);
    const double from = firstSoundMs(heard, rate), to = lastSoundMs(heard, rate);
    QVERIFY(from >= 0);
    // Measures from first to last sound, so the silence the monitor recorded before and after the
    // playback does not count.
    QVERIFY2(std::fabs((to - from) - recorded) < 80,
             qPrintable(QString("heard %1 ms of %2 ms").arg(to - from).arg(recorded)));
    QVERIFY(capture.CloseCapture());
    QVERIFY(streamFiles(dir.path()).isEmpty());
}

// Runs with a QCoreApplication: there is an event loop for the timers and waits, but no display is
// needed.
QTEST_GUILESS_MAIN(TestCapture)
#include "test_capture.moc"
