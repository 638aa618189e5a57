// The media player control against the real private sound server: what it reports, and what
// reaches the speakers (their monitor, recorded with parecord).
#include <sndfile.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "platform/AudioSettle.h"
#include "sound/MediaPlayer.h"
#include "sound/WavStreamWriter.h"
#include "support/SoundFixtures.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// Writes seconds of tones with libsndfile: second k holds baseHz + k * stepHz.
bool writeSteps(const QString& path, int format, int rate, int channels, int seconds, double baseHz,
                double stepHz) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f) return false;
    std::vector<float> frame(channels);
    double phase = 0;
    for (int i = 0; i < rate * seconds; ++i) {
        phase += 2 * M_PI * (baseHz + (i / rate) * stepHz) / rate;
        std::fill(frame.begin(), frame.end(), static_cast<float>(0.5 * std::sin(phase)));
        sf_writef_float(f, frame.data(), 1);
    }
    return sf_close(f) == 0;
}

// Writes a tone through the capture's own writer (4-bit IMA ADPCM at 16 kHz).
bool writeAdpcm(const QString& path, int seconds) {
    WavStreamWriter w;
    if (!w.open(path, {16000, 1, 4})) return false;
    std::vector<int16_t> data(16000 * seconds);
    for (size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<int16_t>(16000 * std::sin(2 * M_PI * 440 * double(i) / 16000));
    }
    return w.write(data.data(), static_cast<int64_t>(data.size())) && w.close();
}

}  // namespace

class TestPlayer : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void lengthOfFiles_data();
    void lengthOfFiles();
    void playPauseStopSeekClose();
    void fromStartsThere();
    void waitPlaysToTheEnd();
    void failedOpenChangesNothing();

  private:
    QTemporaryDir dir_;
    std::unique_ptr<SpeakerMonitor> listener_;
    QString steps_;  // 8 s: 300, 400, ... 1000 Hz, one second each
};

void TestPlayer::initTestCase() {
    PARLARA_REQUIRE_PULSE();
    steps_ = dir_.filePath("steps.wav");
    QVERIFY(writeSteps(steps_, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 8, 300, 100));
    // A listener for the whole run keeps the null "speakers" sink playing in real time.
    listener_ = std::make_unique<SpeakerMonitor>(dir_.filePath("listener.wav"));
    QVERIFY(listener_->start());
    runFor(700);
}

void TestPlayer::cleanupTestCase() {
    listener_.reset();
    platform::LetAudioSettle();
}

void TestPlayer::lengthOfFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::newRow("16-bit stereo 44.1 kHz")
        << "hi.wav" << int(SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 44100 << 2;
    QTest::newRow("8-bit mono 44.1 kHz")
        << "mid.wav" << int(SF_FORMAT_WAV | SF_FORMAT_PCM_U8) << 44100 << 1;
    QTest::newRow("float 48 kHz") << "float.wav" << int(SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 48000
                                  << 1;
    QTest::newRow("IMA ADPCM 16 kHz (the low quality)") << "low.wav" << 0 << 16000 << 1;
}

void TestPlayer::lengthOfFiles() {
    QFETCH(QString, name);
    QFETCH(int, format);
    QFETCH(int, rate);
    QFETCH(int, channels);
    const QString path = dir_.filePath(name);
    QVERIFY(format ? writeSteps(path, format, rate, channels, 3, 440, 0) : writeAdpcm(path, 3));
    MediaPlayer player;
    player.setTimeFormat(0);
    player.setFileName(path);
    player.setWait(true);
    QVERIFY(player.Command("open"));
    // ADPCM pads its last block by up to 32 ms.
    QVERIFY2(player.Length() >= 3000 && player.Length() < 3032,
             qPrintable(QString::number(player.Length())));
    QCOMPARE(player.Position(), qint64(0));
    QCOMPARE(player.Mode(), MediaPlayer::kModeStopped);
    QVERIFY(player.Command("play"));
    QTRY_VERIFY_WITH_TIMEOUT(player.Position() > 200, 3000);
    QVERIFY(player.Command("close"));
    QCOMPARE(player.Length(), qint64(0));
}

void TestPlayer::playPauseStopSeekClose() {
    MediaPlayer player;
    player.setFileName(steps_);
    QVERIFY(player.Command("open"));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(player.Command("play"));
    QVERIFY(clock.elapsed() < 500);  // without Wait, "play" returns at once
    QCOMPARE(player.Mode(), MediaPlayer::kModePlaying);
    QTRY_VERIFY_WITH_TIMEOUT(player.Position() > 0, 2000);
    runFor(800);
    const qint64 before = player.Position();
    QVERIFY2(before > 400 && before < 1500, qPrintable(QString::number(before)));

    QVERIFY(player.Command("pause"));
    QCOMPARE(player.Mode(), MediaPlayer::kModePaused);
    const qint64 paused = player.Position();
    runFor(700);
    QVERIFY(std::abs(player.Position() - paused) <= 20);  // stands still while paused
    QVERIFY(player.Command("pause"));                     // toggles back
    QCOMPARE(player.Mode(), MediaPlayer::kModePlaying);
    QTRY_VERIFY_WITH_TIMEOUT(player.Position() > paused + 400, 3000);

    QVERIFY(player.Command("stop"));
    QCOMPARE(player.Mode(), MediaPlayer::kModeStopped);
    const qint64 stopped = player.Position();
    QVERIFY(stopped > paused + 400);
    runFor(300);
    QCOMPARE(player.Position(), stopped);  // "stop" keeps the position
    QVERIFY(player.Command("seek"));
    QCOMPARE(player.Position(), qint64(0));
    QCOMPARE(player.Length(), qint64(8000));
    QVERIFY(player.Command("close"));
    QCOMPARE(player.Mode(), MediaPlayer::kModeNotOpen);
    QCOMPARE(player.Length(), qint64(0));
    QCOMPARE(player.Position(), qint64(0));
}

void TestPlayer::fromStartsThere() {
    SpeakerMonitor monitor(dir_.filePath("from.wav"));
    QVERIFY(monitor.start());
    MediaPlayer player;
    player.setFileName(steps_);
    QVERIFY(player.Command("open"));
    player.setFrom(5000);
    QVERIFY(player.Command("play"));
    QVERIFY(player.Position() >= 5000 && player.Position() < 5200);
    QCOMPARE(player.From(), qint64(-1));  // From holds for one "play"
    runFor(700);
    QVERIFY(player.Command("stop"));
    const qint64 stopped = player.Position();
    QVERIFY2(stopped > 5300 && stopped < 6000, qPrintable(QString::number(stopped)));
    monitor.stop();

    // The speakers heard second 5 of the file: 800 Hz.
    int rate = 0;
    const QVector<float> heard = readMono(monitor.path(), 0, -1, &rate);
    const double start = firstSoundMs(heard, rate);
    QVERIFY(start >= 0);
    const QVector<float> first = readMono(monitor.path(), start + 50, start + 450);
    QVERIFY2(std::fabs(pitchHz(first, rate) - 800) < 15,
             qPrintable(QString::number(pitchHz(first, rate))));
    // The position is what was heard: the speakers heard as much as the position moved, and
    // the sound still waiting in the server when "stop" came was dropped, not played on.
    const double heardMs = lastSoundMs(heard, rate) - start;
    QVERIFY2(
        std::fabs(heardMs - (stopped - 5000)) < 60,
        qPrintable(QString("heard %1 ms, position moved %2 ms").arg(heardMs).arg(stopped - 5000)));

    // A "play" after "stop" goes on from the position kept.
    QVERIFY(player.Command("play"));
    QVERIFY(player.Position() >= stopped && player.Position() < stopped + 200);
    QVERIFY(player.Command("close"));
}

void TestPlayer::waitPlaysToTheEnd() {
    const QString path = dir_.filePath("two.wav");
    QVERIFY(writeSteps(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 2, 500, 0));
    SpeakerMonitor monitor(dir_.filePath("end.wav"));
    QVERIFY(monitor.start());
    MediaPlayer player;
    player.setFileName(path);
    QVERIFY(player.Command("open"));
    int ticks = 0;
    QTimer timer;  // stands for a window's timers and painting
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(100);
    QElapsedTimer clock;
    clock.start();
    player.setWait(true);
    QVERIFY(player.Command("play"));
    const qint64 took = clock.elapsed();
    QVERIFY2(took >= 1950 && took < 3500, qPrintable(QString::number(took)));
    QVERIFY(ticks >= 15);  // events ran during the wait
    QCOMPARE(player.Mode(), MediaPlayer::kModeStopped);
    QCOMPARE(player.Position(), player.Length());
    QVERIFY(!player.Wait());
    monitor.stop();

    // The end is heard whole.
    int rate = 0;
    const QVector<float> heard = readMono(monitor.path(), 0, -1, &rate);
    const double length = lastSoundMs(heard, rate) - firstSoundMs(heard, rate);
    QVERIFY2(std::fabs(length - 2000) < 40, qPrintable(QString::number(length)));

    // Once at the end, "play" starts again from the beginning.
    QVERIFY(player.Command("play"));
    QVERIFY(player.Position() < 200);
    QVERIFY(player.Command("close"));
}

void TestPlayer::failedOpenChangesNothing() {
    MediaPlayer player;
    player.setFileName(steps_);
    QVERIFY(player.Command("open"));
    QVERIFY(player.Command("play"));
    player.setFileName(dir_.filePath("no such file.wav"));
    QVERIFY(!player.Command("open"));
    QCOMPARE(player.Length(), qint64(8000));
    QCOMPARE(player.Mode(), MediaPlayer::kModePlaying);
    QVERIFY(player.Command("close"));
}

QTEST_GUILESS_MAIN(TestPlayer)
#include "test_player.moc"
