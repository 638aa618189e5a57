// Speech fed to the virtual microphone, recorded with a pause at every quality, and played back
// to the speakers: the same speech comes back at the same length.
#include <QProcess>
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

constexpr int kWindowMs = 20;

QVector<double> envelopeOf(const QString& path, double fromMs = 0, double toMs = -1) {
    int rate = 0;
    const QVector<float> s = readMono(path, fromMs, toMs, &rate);
    return envelope(s, rate, kWindowMs);
}

double soundSpanMs(const QString& path) {
    int rate = 0;
    const QVector<float> s = readMono(path, 0, -1, &rate);
    return lastSoundMs(s, rate) - firstSoundMs(s, rate);
}

// Feeds one file to the microphone and waits until it has been played.
void speak(MicFeeder& feeder, const QString& path, int lengthMs) {
    QVERIFY(feeder.file(path));
    runFor(lengthMs + 150);
    QTRY_VERIFY_WITH_TIMEOUT(!feeder.running(), 3000);
}

}  // namespace

class TestSoundRoundTrip : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void speechComesBack_data();
    void speechComesBack();

  private:
    QTemporaryDir dir_;
    MicFeeder quiet_;  // keeps the microphone's null sink running in real time
    QString first_, second_, reference_;
    int firstMs_ = 0, secondMs_ = 0;
};

void TestSoundRoundTrip::initTestCase() {
    PARLARA_REQUIRE_PULSE();
    first_ = dir_.filePath("first.wav");
    second_ = dir_.filePath("second.wav");
    QVERIFY(makeSpeech(first_, "Here is a dog in the park."));
    QVERIFY(makeSpeech(second_, "The dog is running after a red ball."));
    firstMs_ = static_cast<int>(soundInfo(first_).lengthMs());
    secondMs_ = static_cast<int>(soundInfo(second_).lengthMs());
    QVERIFY(firstMs_ > 500 && secondMs_ > 500);
    // What the recording should hold: the two sentences, one after the other.
    reference_ = dir_.filePath("reference.wav");
    QProcess sox;
    sox.start("sox", {first_, second_, reference_});
    QVERIFY(sox.waitForFinished(10000) && sox.exitCode() == 0);
    QVERIFY(quiet_.tone(440, 600, 0));
    // Earlier windows leave the speakers at their own volume (50 % is an eighth of the level):
    // the quiet ends of the speech would fall under the threshold and the spans would differ.
    QProcess pactl;
    pactl.start("pactl", {"set-sink-volume", "speakers", "100%"});
    QVERIFY(pactl.waitForFinished(5000) && pactl.exitCode() == 0);
}

void TestSoundRoundTrip::cleanupTestCase() {
    quiet_.stop();
    platform::LetAudioSettle();
}

void TestSoundRoundTrip::speechComesBack_data() {
    QTest::addColumn<int>("quality");
    QTest::newRow("low") << 1;
    QTest::newRow("medium") << 2;
    QTest::newRow("high") << 3;
}

void TestSoundRoundTrip::speechComesBack() {
    QFETCH(int, quality);
    MicFeeder voice;
    Capture capture;
    QVERIFY(capture.StartCapture(quality, dir_.path()));
    runFor(300);
    speak(voice, first_, firstMs_);
    QVERIFY(capture.PauseCapture());
    const qint64 atPause = capture.CapturePosition();
    runFor(1000);  // the pupil moves to the next picture
    QVERIFY(capture.ResumeCapture());
    speak(voice, second_, secondMs_);
    runFor(300);
    QVERIFY(capture.PauseCapture());
    const qint64 position = capture.CapturePosition();
    const QString recording = dir_.filePath(QString("story%1.wav").arg(quality));
    QVERIFY(capture.SaveCapture(recording));
    QVERIFY(std::fabs(soundInfo(recording).lengthMs() - position) <= 50);

    // Both sentences are there, back to back, without the paused second.
    const double spoken = soundSpanMs(recording);
    QVERIFY2(
        std::fabs(spoken - soundSpanMs(reference_)) < 250,
        qPrintable(QString("%1 ms of speech, fed %2 ms").arg(spoken).arg(soundSpanMs(reference_))));
    // Each sentence is recorded as it was fed (the pause lies between them).
    const double firstFed =
        envelopeCorrelation(envelopeOf(first_), envelopeOf(recording, 0, atPause), 40);
    const double secondFed =
        envelopeCorrelation(envelopeOf(second_), envelopeOf(recording, atPause), 40);
    QVERIFY2(firstFed > 0.85 && secondFed > 0.85,
             qPrintable(QString("%1 and %2").arg(firstFed).arg(secondFed)));

    // Played back, the speakers hear the same speech at the same length.
    SpeakerMonitor monitor(dir_.filePath(QString("heard%1.wav").arg(quality)));
    QVERIFY(monitor.start());
    MediaPlayer player;
    player.setTimeFormat(0);
    player.setFileName(recording);
    player.setWait(true);
    QVERIFY(player.Command("open"));
    QVERIFY(std::abs(player.Length() - position) <= 50);
    player.setWait(true);
    QVERIFY(player.Command("play"));
    QCOMPARE(player.Position(), player.Length());
    player.setWait(true);
    QVERIFY(player.Command("close"));
    monitor.stop();
    const double heard = soundSpanMs(monitor.path());
    QVERIFY2(std::fabs(heard - spoken) < 60,
             qPrintable(QString("heard %1 ms, recorded %2 ms").arg(heard).arg(spoken)));
    const double same = envelopeCorrelation(envelopeOf(recording), envelopeOf(monitor.path()), 50);
    QVERIFY2(same > 0.9, qPrintable(QString::number(same)));
}

QTEST_GUILESS_MAIN(TestSoundRoundTrip)
#include "test_sound_roundtrip.moc"
