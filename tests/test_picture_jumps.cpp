// The picture row's rules: where each picture begins (from good, short and damaged timing), the
// previous and next picture, the tooltips; and the jump to a picture's time on the real player,
// playing, paused and before Play.
#include <QTemporaryDir>
#include <QtTest>

#include "core/RecordingFolder.h"
#include "playback/PictureJumps.h"
#include "playback/StoryFollower.h"
#include "playback/TypingPlayback.h"
#include "sound/MediaPlayer.h"
#include "support/SoundFixtures.h"
#include "support/TypingFixtures.h"

using namespace parlara;
using namespace parlara::test;

using Starts = QList<qint64>;

class TestPictureJumps : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void starts_data();
    void starts();
    void neighbours_data();
    void neighbours();
    void tips_data();
    void tips();
    void jumpOnTheRealPlayer_data();
    void jumpOnTheRealPlayer();

  private:
    QTemporaryDir dir_;
    QString sound_;
    std::unique_ptr<SpeakerMonitor> listener_;
};

void TestPictureJumps::initTestCase() {
    sound_ = makeRecording(dir_.path(), "Long", 40, 0, nullptr) + "/Long.wav";
    QVERIFY(QFile::exists(sound_));
    if (pulseProblem().isEmpty()) {
        // A listener keeps the null "speakers" sink playing in real time.
        listener_ = std::make_unique<SpeakerMonitor>(dir_.filePath("listener.wav"));
        QVERIFY(listener_->start());
        runFor(500);
    }
}

void TestPictureJumps::cleanupTestCase() {
    listener_.reset();
}

void TestPictureJumps::starts_data() {
    QTest::addColumn<QString>("line");  // the timing line; "-": no timing file
    QTest::addColumn<int>("files");
    QTest::addColumn<Starts>("starts");
    QTest::newRow("three pictures") << " 12.345 30 " << 3 << Starts{0, 12345, 30000};
    QTest::newRow("one picture") << " " << 1 << Starts{0};
    QTest::newRow("no timing file, three files") << "-" << 3 << Starts{0};
    QTest::newRow("no picture files") << " 5 10 " << 0 << Starts{0};
    QTest::newRow("fewer files than times") << " 5 10 15 " << 2 << Starts{0, 5000};
    QTest::newRow("more files than times") << " 5 " << 4 << Starts{0, 5000};
    QTest::newRow("two equal times") << " 5 5 9 " << 4 << Starts{0, 5000, 5000, 9000};
    QTest::newRow("comma as the separator") << " 7,5 " << 2 << Starts{0, 7500};
    // Damaged: a time that cannot be read, or one that goes back, begins with the one before.
    QTest::newRow("later time not a number") << " 4 x 9 " << 4 << Starts{0, 4000, 4000, 9000};
    QTest::newRow("first time not a number") << " soon 9 " << 3 << Starts{0, 0, 9000};
    QTest::newRow("a time that goes back") << " 20 8 30 " << 4 << Starts{0, 20000, 20000, 30000};
    QTest::newRow("no fields at all") << "" << 2 << Starts{0};
    // The next whole ms, so the position rounds to the field's whole second or later.
    QTest::newRow("more than three decimals") << " 2.5004 " << 2 << Starts{0, 2501};
}

void TestPictureJumps::starts() {
    QFETCH(QString, line);
    QFETCH(int, files);
    QFETCH(Starts, starts);
    const QStringList fields =
        line == "-" ? QStringList{"0", "0"} : ParseTimingFields(line.toUtf8() + "\r\n");
    const Starts got = PictureStarts(fields, files);
    QCOMPARE(got, starts);
    // From each beginning the pictures follow the sound as from the start: at a picture's own
    // time the follower finds that picture (or a later one of the same time).
    PictureFollower follower;
    follower.reset(fields);
    for (qsizetype j = 0; j < got.size(); ++j) {
        QVERIFY2(follower.jumpTo(got.at(j)) >= j, qPrintable(QString("picture %1").arg(j + 1)));
    }
}

void TestPictureJumps::neighbours_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("to");  // -1: none
    QTest::newRow("next from the first") << 0 << 5 << 1 << 1;
    QTest::newRow("previous from the third") << 2 << 5 << -1 << 1;
    QTest::newRow("next from the last") << 4 << 5 << 1 << -1;
    QTest::newRow("previous from the first") << 0 << 5 << -1 << -1;
    QTest::newRow("one picture, next") << 0 << 1 << 1 << -1;
    QTest::newRow("one picture, previous") << 0 << 1 << -1 << -1;
    QTest::newRow("none marked, next") << -1 << 5 << 1 << 1;
    QTest::newRow("none marked, previous") << -1 << 5 << -1 << -1;
    QTest::newRow("next of 100 at 99") << 98 << 100 << 1 << 99;
}

void TestPictureJumps::neighbours() {
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(int, step);
    QFETCH(int, to);
    QCOMPARE(NeighbourPicture(current, count, step).value_or(-1), to);
}

void TestPictureJumps::tips_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("tip");
    QTest::newRow("start") << 1 << qint64(0) << "Go to where picture 1 was shown (0:00)";
    QTest::newRow("seconds") << 3 << qint64(12345) << "Go to where picture 3 was shown (0:12)";
    QTest::newRow("halves to even")
        << 2 << qint64(2500) << "Go to where picture 2 was shown (0:02)";
    QTest::newRow("a minute on") << 7 << qint64(59600) << "Go to where picture 7 was shown (1:00)";
    QTest::newRow("long") << 100 << qint64(4503000) << "Go to where picture 100 was shown (75:03)";
}

void TestPictureJumps::tips() {
    QFETCH(int, number);
    QFETCH(qint64, ms);
    QFETCH(QString, tip);
    QCOMPARE(PictureTip(number, ms), tip);
}

void TestPictureJumps::jumpOnTheRealPlayer_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("playing") << "playing";
    QTest::newRow("paused") << "paused";
    QTest::newRow("paused, then back 10 (the sound plays)") << "paused back";
    QTest::newRow("before Play") << "ready";
}

void TestPictureJumps::jumpOnTheRealPlayer() {
    PARLARA_REQUIRE_PULSE();
    QFETCH(QString, state);
    MediaPlayer mp;
    TypingTransport t(mp);
    QVERIFY(t.load(sound_) > 39000);
    if (state != "ready") {
        QCOMPARE(t.play(), TypingTransport::Start::Started);
        runFor(300);
    }
    if (state.startsWith("paused")) QCOMPARE(t.pauseOrResume(), TypingTransport::Start::Nothing);
    if (state == "paused back") QCOMPARE(t.back(10), TypingTransport::Start::Started);
    const bool plays = state == "playing" || state == "paused back";

    const qint64 target = 21000;
    QCOMPARE(t.jump(target),
             plays ? TypingTransport::Start::Started : TypingTransport::Start::Nothing);
    QCOMPARE(t.Paused(), state.startsWith("paused"));
    QCOMPARE(t.Playing(), state != "ready");
    const qint64 at = mp.Position();
    if (plays) {
        QCOMPARE(mp.Mode(), MediaPlayer::kModePlaying);
        QVERIFY2(at >= target && at < target + 400, qPrintable(QString::number(at)));
    } else {
        // The sound stays stopped, already standing at the picture's time.
        QCOMPARE(mp.Mode(), MediaPlayer::kModeStopped);
        QCOMPARE(at, target);
    }
    if (state == "paused") {
        QCOMPARE(t.ResumePoint(), target);
        QCOMPARE(t.pauseOrResume(), TypingTransport::Start::Started);
        QVERIFY2(mp.Position() >= target && mp.Position() < target + 400,
                 qPrintable(QString::number(mp.Position())));
    }
    // Stop still goes back to the start.
    t.stop();
    QCOMPARE(mp.Position(), qint64(0));
}

QTEST_GUILESS_MAIN(TestPictureJumps)
#include "test_picture_jumps.moc"
