// Slower and faster sound through the media player control against the real private sound server:
// what the speakers play (their monitor, recorded with parecord) keeps its pitch and takes the
// time the speed says, and every position stays in the recording's own time, across changes of
// speed and go-backs.
#include <sndfile.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "platform/AudioSettle.h"
#include "playback/TypingPlayback.h"
#include "sound/MediaPlayer.h"
#include "support/PrivateSoundServer.h"
#include "support/SoundFixtures.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// Seconds of tones, 44.1 kHz mono: second k holds baseHz + k * stepHz.
bool writeSteps(const QString& path, int seconds, double baseHz, double stepHz) {
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f) return false;
    double phase = 0;
    for (int i = 0; i < 44100 * seconds; ++i) {
        phase += 2 * M_PI * (baseHz + (i / 44100) * stepHz) / 44100;
        const float v = static_cast<float>(0.5 * std::sin(phase));
        sf_writef_float(f, &v, 1);
    }
    return sf_close(f) == 0;
}

double peak(const QVector<float>& s) {
    double p = 0;
    for (float v : s) p = std::max(p, double(std::fabs(v)));
    return p;
}

// The sound heard from `fromMs` on: its first and last moments above a tenth of its peak.
struct Heard {
    double start = -1, end = -1;
    double length() const { return end - start; }
};
Heard heardSpan(const QVector<float>& s, int rate) {
    const double level = 0.1 * peak(s);
    return {firstSoundMs(s, rate, level), lastSoundMs(s, rate, level)};
}

// Times (ms) where the pitch, over windows of 20 ms every 5 ms, first is near `hz` for 30 ms on
// end, from `fromMs` on; -1 if never.
double firstTimeAt(const QVector<float>& s, int rate, double hz, double fromMs) {
    const int window = rate / 50, hop = rate / 200;
    int run = 0;
    for (int i = int(fromMs * rate / 1000); i + window <= s.size(); i += hop) {
        const QVector<float> w = s.mid(i, window);
        const bool near = rms(w) > 0.02 && std::fabs(pitchHz(w, rate) - hz) < 60;
        run = near ? run + 1 : 0;
        if (run == 6) return (i - 5 * hop) * 1000.0 / rate;
    }
    return -1;
}

}  // namespace

class TestPlayerSpeed : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void toneKeepsItsPitch_data();
    void toneKeepsItsPitch();
    void steadyToneStaysSteady_data();
    void steadyToneStaysSteady();
    void draggedSpeedGoesOnWithoutABreak_data();
    void draggedSpeedGoesOnWithoutABreak();
    void speechAtThreeQuarters();
    void positionFollowsTheRecordingAcrossChanges();
    void backTenAtHalfSpeedLandsOnTheMark();
    void serverGoneWhileStretching();

  private:
    QTemporaryDir dir_;
    std::unique_ptr<SpeakerMonitor> listener_;
};

void TestPlayerSpeed::initTestCase() {
    PARLARA_REQUIRE_PULSE();
    // A listener for the whole run keeps the null "speakers" sink playing in real time.
    listener_ = std::make_unique<SpeakerMonitor>(dir_.filePath("listener.wav"));
    QVERIFY(listener_->start());
    runFor(700);
}

void TestPlayerSpeed::cleanupTestCase() {
    listener_.reset();
    platform::LetAudioSettle();
}

void TestPlayerSpeed::toneKeepsItsPitch_data() {
    QTest::addColumn<QStringList>("format");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("percent");
    QTest::newRow("50 %, 44.1 kHz stereo")
        << QStringList{"-r", "44100", "-c", "2", "-b", "16"} << 2 << 50;
    QTest::newRow("50 %, 16 kHz ADPCM (what pupils record)")
        << QStringList{"-r", "16000", "-c", "1", "-e", "ima-adpcm"} << 2 << 50;
    QTest::newRow("150 %, 44.1 kHz mono")
        << QStringList{"-r", "44100", "-c", "1", "-b", "16"} << 3 << 150;
}

// A 440 Hz tone is heard at 440 Hz (within 2 %), for its length at the speed (within 0.3 s).
void TestPlayerSpeed::toneKeepsItsPitch() {
    QFETCH(QStringList, format);
    QFETCH(int, seconds);
    QFETCH(int, percent);
    const QString tone = dir_.filePath(QString("tone%1.wav").arg(QTest::currentDataTag()));
    QVERIFY(makeSound(tone, format, {QString::number(seconds), "sine", "440", "vol", "0.5"}));
    SpeakerMonitor monitor(dir_.filePath("heard.wav"));
    QVERIFY(monitor.start());
    MediaPlayer player;
    player.setFileName(tone);
    QVERIFY(player.Command("open"));
    player.setSpeed(percent);
    QCOMPARE(player.Speed(), percent);
    player.setWait(true);
    QVERIFY(player.Command("play"));
    QCOMPARE(player.Position(), player.Length());
    runFor(200);
    monitor.stop();

    int rate = 0;
    const QVector<float> heard = readMono(monitor.path(), 0, -1, &rate);
    const Heard span = heardSpan(heard, rate);
    const double expected = seconds * 1000.0 * 100 / percent;
    QVERIFY2(span.start >= 0 && std::fabs(span.length() - expected) < 300,
             qPrintable(QString("heard %1 ms, expected %2 ms").arg(span.length()).arg(expected)));
    const QVector<float> middle =
        heard.mid(int((span.start + 300) * rate / 1000), int((span.length() - 600) * rate / 1000));
    const double hz = pitchHz(middle, rate);
    QVERIFY2(std::fabs(hz - 440) <= 440 * 0.02, qPrintable(QString::number(hz)));
}

void TestPlayerSpeed::steadyToneStaysSteady_data() {
    QTest::addColumn<QStringList>("format");
    QTest::addColumn<int>("percent");
    QTest::newRow("50 %, 16 kHz ADPCM")
        << QStringList{"-r", "16000", "-c", "1", "-e", "ima-adpcm"} << 50;
    QTest::newRow("150 %, 44.1 kHz mono")
        << QStringList{"-r", "44100", "-c", "1", "-b", "16"} << 150;
}

// A steady tone slowed or hurried is heard as steady: no dip of its level below -3 dB.
void TestPlayerSpeed::steadyToneStaysSteady() {
    QFETCH(QStringList, format);
    QFETCH(int, percent);
    const QString tone = dir_.filePath(QString("steady%1.wav").arg(percent));
    QVERIFY(makeSound(tone, format, {"6", "sine", "440", "vol", "0.5"}));
    SpeakerMonitor monitor(dir_.filePath("steady-heard.wav"));
    QVERIFY(monitor.start());
    MediaPlayer player;
    player.setFileName(tone);
    QVERIFY(player.Command("open"));
    player.setSpeed(percent);
    player.setWait(true);
    QVERIFY(player.Command("play"));
    monitor.stop();

    int rate = 0;
    const QVector<float> heard = readMono(monitor.path(), 0, -1, &rate);
    const Heard span = heardSpan(heard, rate);
    QVERIFY(span.length() > 3000);
    const LevelDips dips = levelDips(
        heard.mid(int((span.start + 300) * rate / 1000), int((span.length() - 600) * rate / 1000)),
        rate);
    QVERIFY2(dips.count == 0, qPrintable(QString("%1 dips in %2 s, the deepest %3 dB")
                                             .arg(dips.count)
                                             .arg(dips.seconds)
                                             .arg(dips.deepestDb)));
}

// The speed slider dragged down to 50 % and back up to 100 % while a steady tone plays, a 5 %
// step every 60 ms as a child drags it: the speakers hear the tone go on without a gap and
// without a jump in its waveform (a 440 Hz tone at 0.5 moves at most 0.031 a sample at 44.1 kHz),
// and the position still follows the recording. (A stream started again broke off for 11 to
// 22 ms with a jump of up to 0.5; the stretcher itself may dip smoothly for a few ms when its
// ratio changes.)
void TestPlayerSpeed::draggedSpeedGoesOnWithoutABreak_data() {
    QTest::addColumn<bool>("adjustable");
    QTest::newRow("as the transcription window's") << true;
    QTest::newRow("as the story player's (at 100 % as it is)") << false;
}

void TestPlayerSpeed::draggedSpeedGoesOnWithoutABreak() {
    QFETCH(bool, adjustable);
    const QString tone = dir_.filePath("drag.wav");
    QVERIFY(makeSound(tone, {"-r", "44100", "-c", "1", "-b", "16"},
                      {"12", "sine", "440", "vol", "0.5"}));
    SpeakerMonitor monitor(dir_.filePath("drag-heard.wav"));
    QVERIFY(monitor.start());
    MediaPlayer player;
    player.setSpeedAdjustable(adjustable);
    player.setFileName(tone);
    QVERIFY(player.Command("open"));
    QVERIFY(player.Command("play"));
    runFor(800);
    QList<int> steps;
    for (int p = 95; p >= 50; p -= 5) steps << p;
    for (int p = 55; p <= 100; p += 5) steps << p;
    for (int p : steps) {
        player.setSpeed(p);
        QCOMPARE(player.Mode(), MediaPlayer::kModePlaying);
        runFor(60);
    }
    const qint64 before = player.Position();
    runFor(1000);
    const qint64 after = player.Position();
    QVERIFY2(std::abs(after - before - 1000) < 80,
             qPrintable(QString("at 100 %% the position moved %1 ms in 1 s").arg(after - before)));
    player.Command("stop");
    runFor(200);
    monitor.stop();

    int rate = 0;
    const QVector<float> heard = readMono(monitor.path(), 0, -1, &rate);
    const Heard span = heardSpan(heard, rate);
    QVERIFY2(span.length() > 2000, qPrintable(QString("heard from %1 to %2 ms, positions %3 %4")
                                                  .arg(span.start)
                                                  .arg(span.end)
                                                  .arg(before)
                                                  .arg(after)));
    const Breaks b = breaks(
        heard.mid(int((span.start + 100) * rate / 1000), int((span.length() - 200) * rate / 1000)),
        rate, 0.02);
    QVERIFY2(
        b.longestQuietMs < 10 && b.largestStep < 0.05,
        qPrintable(
            QString("quiet for %1 ms, a step of %2").arg(b.longestQuietMs).arg(b.largestStep)));
}

// Speech at 75 % lasts 4/3 of its length, and it is the same speech: its loud and quiet parts
// come in the same order at the stretched times.
void TestPlayerSpeed::speechAtThreeQuarters() {
    const QString speech = dir_.filePath("speech.wav");
    QVERIFY(makeSpeech(speech, "Here is a dog in the park. The dog is running after a red ball."));
    int ownRate = 0;
    const QVector<float> own = readMono(speech, 0, -1, &ownRate);
    const Heard ownSpan = heardSpan(own, ownRate);
    QVERIFY(ownSpan.length() > 2000);

    SpeakerMonitor monitor(dir_.filePath("speech-heard.wav"));
    QVERIFY(monitor.start());
    MediaPlayer player;
    player.setFileName(speech);
    QVERIFY(player.Command("open"));
    player.setSpeed(75);
    player.setWait(true);
    QVERIFY(player.Command("play"));
    runFor(200);
    monitor.stop();

    int rate = 0;
    const QVector<float> heard = readMono(monitor.path(), 0, -1, &rate);
    const Heard span = heardSpan(heard, rate);
    const double expected = ownSpan.length() * 4 / 3;
    QVERIFY2(std::fabs(span.length() - expected) < std::max(150.0, expected * 0.05),
             qPrintable(QString("heard %1 ms, expected %2 ms").arg(span.length()).arg(expected)));
    // Windows of 15 ms of the recording are 20 ms when heard at 75 %.
    const QVector<double> ownShape = envelope(
        own.mid(int(ownSpan.start * ownRate / 1000), int(ownSpan.length() * ownRate / 1000)),
        ownRate, 15);
    const QVector<double> heardShape = envelope(
        heard.mid(int(span.start * rate / 1000), int(span.length() * rate / 1000)), rate, 20);
    const double likeness = envelopeCorrelation(ownShape, heardShape, 5);
    QVERIFY2(likeness > 0.8, qPrintable(QString::number(likeness)));
}

// The position is the recording's: at 50 % it moves half as fast as the clock, a change of speed
// goes on from there, and the end is heard when the position says so.
void TestPlayerSpeed::positionFollowsTheRecordingAcrossChanges() {
    const QString steps = dir_.filePath("steps6.wav");
    QVERIFY(writeSteps(steps, 6, 300, 100));
    SpeakerMonitor monitor(dir_.filePath("changes.wav"));
    QVERIFY(monitor.start());
    MediaPlayer player;
    player.setFileName(steps);
    QVERIFY(player.Command("open"));
    player.setSpeed(50);
    QVERIFY(player.Command("play"));
    QElapsedTimer clock;
    clock.start();
    runFor(2000);
    const qint64 atHalf = player.Position();
    const qint64 wall = clock.elapsed();
    QVERIFY2(std::abs(atHalf - wall / 2) < 150,
             qPrintable(QString("position %1 ms after %2 ms").arg(atHalf).arg(wall)));

    player.setSpeed(150);
    QCOMPARE(player.Mode(), MediaPlayer::kModePlaying);
    const qint64 changedAt = player.Position();
    QVERIFY2(changedAt >= atHalf && changedAt < atHalf + 100,
             qPrintable(QString::number(changedAt)));
    QElapsedTimer rest;
    rest.start();
    QSignalSpy finished(&player, &MediaPlayer::finished);
    QVERIFY(finished.wait(8000));
    const double expected = (player.Length() - changedAt) / 1.5;
    QVERIFY2(std::fabs(rest.elapsed() - expected) < 350,
             qPrintable(QString("rest took %1 ms, expected %2").arg(rest.elapsed()).arg(expected)));
    QCOMPARE(player.Position(), player.Length());
    monitor.stop();

    // The speakers heard the last second's tone (800 Hz) to the end.
    int rate = 0;
    const QVector<float> heard = readMono(monitor.path(), 0, -1, &rate);
    const Heard span = heardSpan(heard, rate);
    const QVector<float> last = heard.mid(int((span.end - 300) * rate / 1000), rate / 4);
    QVERIFY2(std::fabs(pitchHz(last, rate) - 800) < 20,
             qPrintable(QString::number(pitchHz(last, rate))));
}

// Back 10 at 50 % goes back 10 seconds of the recording: the sound heard next is the one of that
// moment, and the next tone comes when the recording's time says, at half speed.
void TestPlayerSpeed::backTenAtHalfSpeedLandsOnTheMark() {
    const QString steps = dir_.filePath("steps16.wav");
    QVERIFY(writeSteps(steps, 16, 300, 200));  // second k: 300 + 200 k Hz
    MediaPlayer player;
    TypingTransport transport(player);
    QVERIFY(transport.load(steps) == 16000);
    player.setSpeed(50);
    QCOMPARE(transport.play(), TypingTransport::Start::Started);
    player.setWait(true);
    player.Command("stop");
    player.setFrom(12000);
    QVERIFY(player.Command("play"));
    SpeakerMonitor monitor(dir_.filePath("back.wav"));
    QVERIFY(monitor.start());
    runFor(700);
    QCOMPARE(transport.back(10), TypingTransport::Start::Started);
    const qint64 landed = player.Position();
    runFor(2200);
    player.Command("stop");
    monitor.stop();

    // Back 10 from 12.3 s or so: second 2 (700 Hz), then second 3 (900 Hz) at 3 s.
    QVERIFY2(landed > 2200 && landed < 2900, qPrintable(QString::number(landed)));
    int rate = 0;
    const QVector<float> heard = readMono(monitor.path(), 0, -1, &rate);
    const double back = firstTimeAt(heard, rate, 700, 0);
    QVERIFY(back >= 0);
    const double next = firstTimeAt(heard, rate, 900, back);
    QVERIFY(next >= 0);
    const double expected = (3000 - landed) * 2.0;
    QVERIFY2(std::fabs(next - back - expected) < 80,
             qPrintable(QString("the next tone came %1 ms after the go-back, expected %2 ms")
                            .arg(next - back)
                            .arg(expected)));
}

// The sound server dies while a slowed play runs: the player stops where the speakers were,
// says why, and a later change of speed or Play neither crashes nor claims to play.
void TestPlayerSpeed::serverGoneWhileStretching() {
    PrivateSoundServer server;
    QVERIFY2(server.start(), qPrintable(server.problem()));
    const QProcessEnvironment own = server.environment();
    const QStringList names = {"XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_SERVER"};
    QHash<QString, QByteArray> before;
    for (const QString& n : names) {
        before[n] = qgetenv(qPrintable(n));
        qputenv(qPrintable(n), own.value(n).toUtf8());
    }
    const QString steps = dir_.filePath("steps8.wav");
    QVERIFY(writeSteps(steps, 8, 300, 100));
    {
        MediaPlayer player;
        player.setFileName(steps);
        QVERIFY(player.Command("open"));
        player.setSpeed(50);
        QVERIFY(player.Command("play"));
        // This server has no listener of its own to keep it in real time: the play is let run
        // until some of it was heard.
        QTRY_VERIFY_WITH_TIMEOUT(player.Position() > 400, 6000);
        const qint64 heard = player.Position();
        server.kill();
        QTRY_VERIFY_WITH_TIMEOUT(player.Mode() != MediaPlayer::kModePlaying, 5000);
        QVERIFY(player.Position() >= heard - 100 && player.Position() <= player.Length());
        player.setSpeed(150);
        QVERIFY(!player.Command("play"));
        QVERIFY(player.Mode() != MediaPlayer::kModePlaying);
        QVERIFY(!player.lastError().isEmpty());
    }
    for (const QString& n : names) qputenv(qPrintable(n), before[n]);
}

QTEST_GUILESS_MAIN(TestPlayerSpeed)
#include "test_player_speed.moc"
