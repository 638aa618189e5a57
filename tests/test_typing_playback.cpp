// Playback rules of the transcription window: the go-back table, pause and back 5, and the
// transport against the media player on the real private sound server.
#include <QTemporaryDir>
#include <QtTest>

#include "playback/TypingPlayback.h"
#include "sound/MediaPlayer.h"
#include "sound/StallWatch.h"
#include "support/SoundFixtures.h"
#include "support/TypingFixtures.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// The player's position just after a play started from `target` (what has been heard since).
bool startedNear(const MediaPlayer& mp, qint64 target) {
    const qint64 at = mp.Position();
    // The position is read once, so the check and the warning speak of the same moment. The bounds
    // are lopsided: 5 ms short of the target is let through, but 400 ms past it, since the sound
    // runs on before it is looked at. A target of 2000 accepts 1995 to 2400.
    const bool ok =
        mp.Mode() == MediaPlayer::kModePlaying && at >= target - 5 && at <= target + 400;
    if (!ok) qWarning("mode %d, position %lld, expected about %lld", mp.Mode(), at, target);
    return ok;
}

// Puts a playing transport's sound at about `ms` and returns the position it stopped at.
qint64 placeAt(MediaPlayer& mp, qint64 ms) {
    // Drives the player directly and not through the transport, which therefore still counts
    // itself as playing while the sound stands still. That is the state the pause and back calls
    // after it start from. The position returned can differ a little from the one asked for, so
    // exact targets must be worked out from it.
    mp.setWait(true);
    mp.Command("stop");
    mp.setFrom(ms);
    mp.Command("play");
    mp.setWait(true);
    mp.Command("stop");
    return mp.Position();
}

}  // namespace

// The tests that play sound skip themselves when there is no sound server; the two tables,
// nothingBeforePlay and missingAndDamagedSound run without one.
class TestTypingPlayback : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void backTargets_data();
    void backTargets();
    void stallWatch_data();
    void stallWatch();
    void backRulesOnTheRealPlayer_data();
    void backRulesOnTheRealPlayer();
    void backWhilePausedKeepsThePause();
    void nothingBeforePlay();
    void endOfSoundAfterBackWhilePausedFreesPlay();
    void missingAndDamagedSound();

  private:
    QTemporaryDir dir_;
    QString sound40_;
    QString sound3_;
    // Stays null when there is no sound server.
    std::unique_ptr<SpeakerMonitor> listener_;
};

void TestTypingPlayback::initTestCase() {
    // Forty seconds leaves room after the furthest position used, 30 s; the three-second sound is
    // for running into the end.
    sound40_ = makeRecording(dir_.path(), "Long", 40, 0, nullptr) + "/Long.wav";
    sound3_ = makeRecording(dir_.path(), "Short", 3, 0, nullptr) + "/Short.wav";
    QVERIFY(QFile::exists(sound40_));
    // Without a server the listener is left out and not reported as a failure, so the tests that
    // need no sound still run.
    if (pulseProblem().isEmpty()) {
        // A listener keeps the null "speakers" sink playing in real time.
        listener_ = std::make_unique<SpeakerMonitor>(dir_.filePath("listener.wav"));
        QVERIFY(listener_->start());
        runFor(500);
    }
}

void TestTypingPlayback::cleanupTestCase() {
    listener_.reset();
}

void TestTypingPlayback::backTargets_data() {
    QTest::addColumn<qint64>("position");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<qint64>("target");
    // The target is the position less the seconds, but never below 1: 12000 - 10000 = 2000, while
    // 10000 - 10000 = 0 is raised to 1. At 10001 the subtraction itself gives 1. The pause rows
    // use the same rule with 5 seconds.
    QTest::newRow("back 10 at 12 000") << qint64(12000) << 10 << qint64(2000);
    QTest::newRow("back 10 at 10 000") << qint64(10000) << 10 << qint64(1);
    QTest::newRow("back 10 at 10 001") << qint64(10001) << 10 << qint64(1);
    QTest::newRow("back 10 at 3 000") << qint64(3000) << 10 << qint64(1);
    QTest::newRow("back 20 at 25 000") << qint64(25000) << 20 << qint64(5000);
    QTest::newRow("back 20 at 20 000") << qint64(20000) << 20 << qint64(1);
    QTest::newRow("pause at 4 000") << qint64(4000) << 5 << qint64(1);
    QTest::newRow("pause at 5 000") << qint64(5000) << 5 << qint64(1);
    QTest::newRow("pause at 30 000") << qint64(30000) << 5 << qint64(25000);
    QTest::newRow("pause at 0") << qint64(0) << 5 << qint64(1);
}

void TestTypingPlayback::backTargets() {
    QFETCH(qint64, position);
    QFETCH(int, seconds);
    QFETCH(qint64, target);
    QCOMPARE(BackTarget(position, seconds), target);
}

// Steps on a scripted clock: "r<pos>@<ms>" restarts the watch, "s<pos>@<ms>=<0|1>" asks whether
// a sound at that position has stalled (give-up time 4000 ms).
void TestTypingPlayback::stallWatch_data() {
    QTest::addColumn<QString>("steps");
    // The limit is inclusive: 3999 ms without movement is not yet a stall, 4000 ms is.
    QTest::newRow("standing the whole time") << "r0@0 s0@1000=0 s0@3999=0 s0@4000=1";
    // The new position is first seen at 3000, so the count runs from there and ends at 3000 + 4000
    // = 7000.
    QTest::newRow("moving starts the count again") << "r0@0 s500@3000=0 s500@6999=0 s500@7000=1";
    // A restart begins a new count even at an unchanged position. Counted from 0, the look at 9500
    // would already report a stall; counted from 9000, it comes at 13000.
    QTest::newRow("a long pause, then resumed") << "r100@0 r100@9000 s100@9500=0 s100@13000=1";
    // With no restart before it, the first look only begins the count; otherwise a clock already
    // at 50000 would report a stall at once.
    QTest::newRow("first look without a start") << "s0@50000=0 s0@53999=0 s0@54000=1";
    QTest::newRow("moving back counts as moving")
        << "r9000@0 s2000@3999=0 s2000@7998=0 s2000@7999=1";
}

void TestTypingPlayback::stallWatch() {
    QFETCH(QString, steps);
    // The watch reads this variable through the lambda, so each step must set it before calling
    // the watch.
    qint64 now = 0;
    StallWatch watch([&now] { return now; });
    static const QRegularExpression step(R"(^([rs])(\d+)@(\d+)(?:=([01]))?$)");
    for (const QString& s : steps.split(' ')) {
        const auto m = step.match(s);
        // A mistyped step fails the row instead of being passed over.
        QVERIFY2(m.hasMatch(), qPrintable(s));
        now = m.captured(3).toLongLong();
        const qint64 position = m.captured(2).toLongLong();
        if (m.captured(1) == "r") {
            watch.restart(position);
        } else {
            QVERIFY2(watch.stalled(position, 4000) == (m.captured(4) == "1"), qPrintable(s));
        }
    }
}

void TestTypingPlayback::backRulesOnTheRealPlayer_data() {
    QTest::addColumn<qint64>("at");
    QTest::addColumn<int>("action");  // 10 or 20: back; 5: pause then resume
    QTest::newRow("back 10 from 12 s") << qint64(12000) << 10;
    QTest::newRow("back 10 from 8 s") << qint64(8000) << 10;
    QTest::newRow("back 20 from 25 s") << qint64(25000) << 20;
    QTest::newRow("back 20 from 15 s") << qint64(15000) << 20;
    QTest::newRow("pause at 4 s") << qint64(4000) << 5;
    QTest::newRow("pause at 30 s") << qint64(30000) << 5;
}

void TestTypingPlayback::backRulesOnTheRealPlayer() {
    PARLARA_REQUIRE_PULSE();
    QFETCH(qint64, at);
    QFETCH(int, action);
    MediaPlayer mp;
    TypingTransport t(mp);
    QVERIFY(t.load(sound40_) > 39000);
    QCOMPARE(t.play(), TypingTransport::Start::Started);
    const qint64 stoppedAt = placeAt(mp, at);
    QVERIFY(std::abs(stoppedAt - at) < 400);
    // The transport goes by the player's real position, not by what was asked.
    const qint64 target = BackTarget(stoppedAt, action);
    // The 5 doubles as the seconds given to BackTarget above, because a pause resumes five seconds
    // before where it stopped: stopped at 30000, it goes on from 25000.
    if (action == 5) {
        // Pausing starts no sound, hence Nothing; the second call resumes and reports Started.
        QCOMPARE(t.pauseOrResume(), TypingTransport::Start::Nothing);
        QVERIFY(t.Paused());
        QCOMPARE(mp.Mode(), MediaPlayer::kModeStopped);
        QCOMPARE(t.ResumePoint(), target);
        QCOMPARE(t.pauseOrResume(), TypingTransport::Start::Started);
        QVERIFY(!t.Paused());
    } else {
        bool beeped = false;
        QCOMPARE(t.back(action, [&] { beeped = true; }), TypingTransport::Start::Started);
        QVERIFY(beeped);
    }
    QVERIFY(startedNear(mp, target));
    QVERIFY(t.Playing());
    t.stop();
    QCOMPARE(mp.Position(), qint64(0));
}

void TestTypingPlayback::backWhilePausedKeepsThePause() {
    PARLARA_REQUIRE_PULSE();
    MediaPlayer mp;
    TypingTransport t(mp);
    t.load(sound40_);
    QCOMPARE(t.play(), TypingTransport::Start::Started);
    placeAt(mp, 30000);
    t.pauseOrResume();
    QVERIFY(t.Paused());
    // Back counts from where the player stopped, not from the resume point five seconds earlier:
    // from 30000 it must land near 20000, not 15000.
    const qint64 stopped = mp.Position();

    QCOMPARE(t.back(10), TypingTransport::Start::Started);
    QVERIFY(startedNear(mp, stopped - 10000));
    QVERIFY(t.Paused());
    // The next pause action only ends the pause: the sound plays on where it is.
    runFor(300);
    QCOMPARE(t.pauseOrResume(), TypingTransport::Start::Started);
    QVERIFY(!t.Paused());
    // Playing on from about 20000 stays well below 21000. A jump to the pause's resume point,
    // about 25000, would fail here.
    QVERIFY(mp.Position() < stopped - 9000);
    QCOMPARE(mp.Mode(), MediaPlayer::kModePlaying);
    // The one after that pauses.
    t.pauseOrResume();
    QVERIFY(t.Paused());
    QCOMPARE(mp.Mode(), MediaPlayer::kModeStopped);
}

void TestTypingPlayback::nothingBeforePlay() {
    MediaPlayer mp;
    TypingTransport t(mp);
    t.load(sound40_);
    QCOMPARE(mp.Mode(), MediaPlayer::kModeStopped);
    // Shows that a refused back does not call the beep either.
    bool beeped = false;
    QCOMPARE(t.pauseOrResume(), TypingTransport::Start::Nothing);
    QCOMPARE(t.back(10, [&] { beeped = true; }), TypingTransport::Start::Nothing);
    QCOMPARE(t.back(20, [&] { beeped = true; }), TypingTransport::Start::Nothing);
    QVERIFY(!beeped);
    QVERIFY(!t.Paused());
    QVERIFY(!t.Playing());
    QCOMPARE(mp.Mode(), MediaPlayer::kModeStopped);
    QCOMPARE(mp.Position(), qint64(0));
}

void TestTypingPlayback::endOfSoundAfterBackWhilePausedFreesPlay() {
    PARLARA_REQUIRE_PULSE();
    MediaPlayer mp;
    TypingTransport t(mp);
    t.load(sound3_);
    QCOMPARE(t.play(), TypingTransport::Start::Started);
    // Only half a second has been heard, so going back 10 lands on the lowest target, 1, and the
    // whole sound plays out.
    runFor(500);
    t.pauseOrResume();
    QCOMPARE(t.back(10), TypingTransport::Start::Started);
    QVERIFY(t.Paused());
    // Twice the length of the sound, so a slow server does not fail the test.
    QTRY_VERIFY_WITH_TIMEOUT(mp.Mode() != MediaPlayer::kModePlaying, 6000);
    QVERIFY(t.endIfFinished());
    QVERIFY(!t.Playing());
    // Without ending the pause too, Play would only try to resume a sound that is not playing.
    QVERIFY(!t.Paused());
    QCOMPARE(t.play(), TypingTransport::Start::Started);
    QVERIFY(startedNear(mp, 0));
    t.stop();
}

void TestTypingPlayback::missingAndDamagedSound() {
    MediaPlayer mp;
    TypingTransport t(mp);
    // Load gives 0 for a missing file and a damaged one alike; only the result of play tells them
    // apart. An empty path and a path with no file both give NoSoundFile.
    QCOMPARE(t.load(QString()), qint64(0));
    QCOMPARE(t.play(), TypingTransport::Start::NoSoundFile);
    QCOMPARE(t.load(dir_.filePath("gone.wav")), qint64(0));
    QCOMPARE(t.play(), TypingTransport::Start::NoSoundFile);
    // A file that exists but holds no bytes is the damaged case.
    QFile empty(dir_.filePath("empty.wav"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QCOMPARE(t.load(empty.fileName()), qint64(0));
    QCOMPARE(t.play(), TypingTransport::Start::Damaged);
    QVERIFY(!t.Playing());
    // Nothing open: the end check closes and ends, every tick.
    QVERIFY(t.endIfFinished());
}

QTEST_GUILESS_MAIN(TestTypingPlayback)
#include "test_typing_playback.moc"
