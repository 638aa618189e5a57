// parlara-soundcheck as a black box: its output, the files it writes, the volume it sets, and
// its clear failure without a sound server.
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "support/PrivateSoundServer.h"
#include "support/SoundFixtures.h"

using namespace parlara::test;

namespace {

// What one run of the program left behind. `lines` is standard output cut at newlines without the
// empty parts, so a silent run gives an empty list. `ms` runs from just before the start until the
// process ended, so it includes the program's own start-up time.
struct Run {
    int exitCode = -1;
    bool finished = false;
    QStringList lines;
    QString errors;
    qint64 ms = 0;
};

// An empty `env` means the program inherits the test's environment.
Run soundcheck(const QStringList& args, const QProcessEnvironment& env = {},
               int timeoutMs = 20000) {
    QProcess p;
    if (!env.isEmpty()) p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(PARLARA_APP_DIR "/parlara-soundcheck", args);
    Run r;
    // Also false when the program could not be started at all, so `finished` covers both that and
    // a hang.
    r.finished = p.waitForFinished(timeoutMs);
    if (!r.finished) {
        p.kill();
        p.waitForFinished(2000);
    }
    r.ms = clock.elapsed();
    r.exitCode = p.exitCode();
    // Output ends in a newline, which would leave an empty last part; recordWithPause() reads the
    // last line as a number.
    r.lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    r.errors = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Keeps the rest of the environment and points PulseAudio clients at a socket in a folder that
// does not exist, so connecting fails even on a machine whose sound server is running.
QProcessEnvironment withoutServer() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", "unix:/nonexistent/parlara-no-server");
    return env;
}

}  // namespace

class TestSoundcheck : public QObject {
    Q_OBJECT

  private slots:
    void usage_data();
    void usage();
    void noServer_data();
    void noServer();
    void recordWithPause();
    void playReportsPositions();
    void volume();
    void serverLost_data();
    void serverLost();

  private:
    // Shared by all tests and rows of the run and removed with the test object. File names must
    // therefore differ between tests, and none.wav must not be created by any of them, since
    // noServer() checks for its absence.
    QTemporaryDir dir_;
};

// Each row breaks one rule of the command line. 101 is the first value past the top: volume()
// shows that 100 is accepted.
void TestSoundcheck::usage_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("unknown") << QStringList{"dance"};
    QTest::newRow("record without file") << QStringList{"record", "2", "3"};
    QTest::newRow("record bad seconds") << QStringList{"record", "x", "3", "a.wav"};
    QTest::newRow("volume too high") << QStringList{"volume", "101"};
    QTest::newRow("play two files") << QStringList{"play", "a.wav", "b.wav"};
}

// Exit code 2 is kept for wrong arguments; a missing server gives 3 and a failure during the work
// gives 1.
void TestSoundcheck::usage() {
    QFETCH(QStringList, args);
    const Run r = soundcheck(args);
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.errors.contains("usage:"));
}

void TestSoundcheck::noServer_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("record") << QStringList{"record", "2", "3", dir_.filePath("none.wav")};
    QTest::newRow("play") << QStringList{"play", PARLARA_APP_DIR "/speakers work.wav"};
    QTest::newRow("volume") << QStringList{"volume", "50"};
}

void TestSoundcheck::noServer() {
    QFETCH(QStringList, args);
    if (args.first() == "play" && !QFile::exists(args.last())) {
        // Any readable sound serves when the application folder has none yet.
        QVERIFY(
            makeSound(dir_.filePath("tone.wav"), {"-r", "8000", "-c", "1"}, {"1", "sine", "300"}));
        args.last() = dir_.filePath("tone.wav");
    }
    const Run r = soundcheck(args, withoutServer());
    QVERIFY2(r.finished, "hung without a sound server");
    // Well under the 20 s limit of soundcheck(): the program has to give up by itself.
    QVERIFY2(r.ms < 8000, qPrintable(QString::number(r.ms)));
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.errors.contains("no sound server"), qPrintable(r.errors));
    QVERIFY(!QFile::exists(dir_.filePath("none.wav")));
}

void TestSoundcheck::recordWithPause() {
    PARLARA_REQUIRE_PULSE();
    MicFeeder feeder;
    QVERIFY(feeder.tone(600));
    const QString out = dir_.filePath("with pause.wav");
    const Run r =
        soundcheck({"record", "3", "2", out, "--pause-at", "1500", "--pause-for", "2000"});
    QCOMPARE(r.exitCode, 0);
    // 3000 + 2000 = 5000 ms, less 100 ms of tolerance.
    QVERIFY2(r.ms > 4900, qPrintable(QString::number(r.ms)));  // 3 s recorded, 2 s paused
    // "paused at P ms, after the pause P ms": frozen while paused.
    QVERIFY(!r.lines.isEmpty());
    // Cut at spaces, the line has the first position as word 2 and the second as word 7.
    const QStringList paused = r.lines.first().split(' ');
    QCOMPARE(paused.value(0), QString("paused"));
    QCOMPARE(paused.value(2), paused.value(7));
    bool ok = false;
    const qint64 position = r.lines.last().toLongLong(&ok);
    QVERIFY(ok);
    // Had the pause been counted, the position would be near 5000.
    QVERIFY2(position > 2500 && position < 3100, qPrintable(QString::number(position)));
    const SoundInfo info = soundInfo(out);
    QCOMPARE(info.rate, 44100);
    QCOMPARE(info.channels, 1);
    QVERIFY(std::fabs(info.lengthMs() - position) <= 50);
    int rate = 0;
    const QVector<float> s = readMono(out, 100, position - 50, &rate);
    // 1 % either way. Sound taken at 48000 Hz but labelled 44100 would be off by about 9 % and
    // fail.
    QVERIFY(std::fabs(pitchHz(s, rate) - 600) < 6);
}

void TestSoundcheck::playReportsPositions() {
    PARLARA_REQUIRE_PULSE();
    SpeakerMonitor listener(dir_.filePath("listener.wav"));
    QVERIFY(listener.start());
    const QString file = dir_.filePath("two seconds.wav");
    QVERIFY(makeSound(file, {"-r", "22050", "-c", "1", "-b", "16"}, {"2", "sine", "500"}));
    const Run r = soundcheck({"play", file});
    QCOMPARE(r.exitCode, 0);
    // The lower bound shows that the program stays until the sound has been played, not just
    // handed over.
    QVERIFY2(r.ms > 1900 && r.ms < 6000, qPrintable(QString::number(r.ms)));
    QCOMPARE(r.lines.value(0), QString("length 2000"));
    // 2000 / 250 gives about 8 positions, plus the length line; 7 leaves room for a late one.
    QVERIFY(r.lines.size() >= 7);  // every 250 ms over two seconds
    // Starting at -1 lets a first position of 0 pass. Equal neighbours are accepted, a step back
    // is not.
    qint64 last = -1;
    for (const QString& line : r.lines.mid(1)) {
        QVERIFY2(line.startsWith("position "), qPrintable(line));
        const qint64 p = line.mid(9).toLongLong();
        QVERIFY(p >= last);
        last = p;
    }
    QCOMPARE(last, 2000);
    const Run missing = soundcheck({"play", dir_.filePath("missing.wav")});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(missing.errors.contains("cannot open"));
}

void TestSoundcheck::volume() {
    PARLARA_REQUIRE_PULSE();
    const Run r = soundcheck({"volume", "50"});
    QCOMPARE(r.exitCode, 0);
    // PulseAudio counts 65536 as 100 %, so 50 % is 32768.
    QCOMPARE(r.lines.value(0), QString("speakers 32768"));
    const QString pactl = runTool("pactl", {"get-sink-volume", "@DEFAULT_SINK@"});
    QVERIFY2(pactl.contains("32768 /  50%"), qPrintable(pactl));
    QCOMPARE(soundcheck({"volume", "100"}).exitCode, 0);
}

void TestSoundcheck::serverLost_data() {
    QTest::addColumn<QStringList>("pause");  // the pause arguments
    QTest::addColumn<int>("killAtMs");
    QTest::addColumn<int>("keptMs");  // about how much sound was recorded before the kill
    QTest::newRow("while recording") << QStringList{} << 2000 << 2000;
    // The pause lasts from 1000 to 4000 ms and the kill at 2500 falls inside it, so about 1000 ms
    // are kept. The upper limit of 1000 + 400 would catch paused time written to the file.
    QTest::newRow("while paused") << QStringList{"--pause-at", "1000", "--pause-for", "3000"}
                                  << 2500 << 1000;
}

void TestSoundcheck::serverLost() {
    QFETCH(QStringList, pause);
    QFETCH(int, killAtMs);
    QFETCH(int, keptMs);
    // A server of the test's own: killing it leaves the shared one to the other tests.
    PrivateSoundServer server;
    QVERIFY2(server.start(), qPrintable(server.problem()));
    QVERIFY(server.feedTone(500));
    const QString out = dir_.filePath("cut short.wav");
    // Both rows use this name; a file left by the first must not pass for the second's recording.
    QFile::remove(out);

    // Not run through soundcheck(), which returns after the end: here the server is killed while
    // the program works. The 6 s asked for outlast both kill times.
    QProcess p;
    p.setProcessEnvironment(server.environment());
    p.start(PARLARA_APP_DIR "/parlara-soundcheck", QStringList{"record", "6", "2", out} + pause);
    QVERIFY(p.waitForStarted(5000));
    runFor(killAtMs);
    server.kill();
    QVERIFY2(p.waitForFinished(20000), "hung after the sound server went away");
    const QString errors = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);  // no crash
    QCOMPARE(p.exitCode(), 1);
    QVERIFY2(errors.contains("the sound server went away"), qPrintable(errors));
    QVERIFY2(errors.contains(out), qPrintable(errors));

    // What was recorded before is kept, readable, with the tone in it.
    const SoundInfo info = soundInfo(out);
    QVERIFY(info.ok);
    QCOMPARE(info.rate, 44100);
    // (A fresh server may swallow the start of the first recording.)
    QVERIFY2(info.lengthMs() > 300 && info.lengthMs() < keptMs + 400,
             qPrintable(QString::number(info.lengthMs())));
    int rate = 0;
    const QVector<float> s = readMono(out, 0, -1, &rate);
    // Tells a real tone from a file of the right length filled with silence.
    QVERIFY2(rms(s) > 0.05, qPrintable(QString::number(rms(s))));
}

QTEST_GUILESS_MAIN(TestSoundcheck)
#include "test_soundcheck.moc"
