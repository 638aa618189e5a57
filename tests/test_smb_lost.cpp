// The network share lost while a pupil records: its client killed, its link cut (see
// support/ShareRoom.h).
#include <signal.h>

#include "core/Password.h"
#include "recording/KeptRecordings.h"
#include "support/ShareRoom.h"

using namespace parlara;
using namespace parlara::test;

class TestSmbLost : public QObject, public test::ShareRoom {
    Q_OBJECT

    // The computer's client reaches the share again after its link came back.
    bool answersAgain(int computer) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000) {
            if (share_->run(computer, "/usr/bin/test", {"-d", saved()}, nullptr, 5000) == 0) {
                return true;
            }
            test::runFor(500);
        }
        return false;
    }

    // A pupil on `computer` records for a few seconds and ends; the link is cut as the sound is
    // saved ("end") or as the name is confirmed ("naming"). What the pupil saw, and when the
    // link was cut.
    QByteArray cutAtTheEnd(int computer, const QString& holdAt, qint64* cutAt) {
        QProcessEnvironment env;
        env.insert("PARLARA_ACTOR_HOLD", "400");
        env.insert("PARLARA_ACTOR_HOLD_AT", holdAt);
        auto pupil = actor(computer, {"pupil", "Ending", "8"}, env);
        QByteArray out;
        const bool held =
            waitForLine(*pupil, &out, holdAt == "naming" ? "NAMING" : "ENDING", 60000);
        if (held) share_->cutLink(computer);
        *cutAt = QDateTime::currentMSecsSinceEpoch();
        const bool ended = held && waitForLine(*pupil, &out, "SAVED", 60000);
        share_->restoreLink(computer);
        out += finish(*pupil, 30000);
        if (!answersAgain(computer)) return "NOT BACK\n" + out;
        return ended ? out : "NOT ENDED\n" + out;
    }

    // The recording kept whole on the computer under `keptName`: all its sound, pictures, timing.
    void checkKept(int computer, const QString& keptName, double lengthMs) {
        const QString kept = keptFolder(computer) + "/" + keptName + ".story";
        const QStringList files = test::entries(kept);
        QVERIFY2(files.contains(keptName + ".wav") && files.contains("picture01.gif") &&
                     files.contains("timing"),
                 qPrintable(kept + ": " + files.join(", ")));
        const double ms = test::soundInfo(kept + "/" + keptName + ".wav").lengthMs();
        QVERIFY2(qAbs(ms - lengthMs) < 300,
                 qPrintable(QString("%1 of %2 ms").arg(ms).arg(lengthMs)));
        QVERIFY(test::rms(test::readMono(kept + "/" + keptName + ".wav")) > 0.05);
        QCOMPARE(ReadTimingFields(kept).value_or(QStringList()).size(),
                 RecordingPictures(kept).size() + 1);
        QCOMPARE(test::entries(keptFolder(computer) + "/.being recorded"), QStringList{});
    }

  private slots:
    void initTestCase() {
        openRoom(4);
        PARLARA_REQUIRE_SHARE(*share_);
        QVERIFY(furnish());
    }
    void init() { freshAdminFolder(); }
    void cleanupTestCase() { share_.reset(); }

    // The SMB client of a pupil's computer dies while the pupil records: the recording is kept on
    // that computer with its whole sound and its pictures, under a name of its own, and the pupil
    // is told truthfully where it is; the share's stream is repaired there later under the first
    // name, so the two are told apart.
    void clientKilledWhileRecording() {
        PARLARA_REQUIRE_PULSE();
        QVERIFY(mic_.tone(330));
        const int computer = 3;
        auto pupil = actor(computer, {"pupil", "Lost", "40"});
        QByteArray out;
        QVERIFY2(waitForLine(*pupil, &out, "RECORDING", 30000), out.constData());
        test::runFor(7000);  // past the first change of picture
        share_->killClient(computer);
        out += finish(*pupil, 30000);
        QVERIFY(share_->restartClient(computer));
        QVERIFY2(out.contains("\nLEFT"), out.constData());
        const QString slice = RecordingName(test::Said(out, "RECORDING").chopped(1));
        const QString keptName = KeptName(slice);
        const QString kept = share_->scratch(QString("computer-%1/data").arg(computer)) +
                             "/parlara/kept recordings/" + keptName + ".story";
        COMPARE_SEEN(out, (QStringList{"Your recording was kept"}));
        const QString text = test::Said(out, "MESSAGE").section('|', 1);
        QCOMPARE(text, "Your recording was kept on this computer in " + kept +
                           ". Please tell your teacher. The recordings folder may also still hold "
                           "it, as \"" +
                           slice + "\".");
        const QStringList files = test::entries(kept);
        QVERIFY2(files.contains(keptName + ".wav") && files.contains("picture01.gif") &&
                     files.contains("timing"),
                 qPrintable(files.join(", ")));
        const double ms = test::soundInfo(kept + "/" + keptName + ".wav").lengthMs();
        QVERIFY2(ms > 6000 && ms < 9000, qPrintable(QString::number(ms)));
        QVERIFY(test::rms(test::readMono(kept + "/" + keptName + ".wav")) > 0.05);
        QCOMPARE(test::entries(QFileInfo(kept).path() + "/.being recorded"), QStringList{});

        // The share's own stream, once its lease is stale, is kept there under the first name.
        const QString serverFolder = serverSaved() + "/" + slice + ".story";
        const QStringList leases = QDir(serverFolder).entryList({"capture-*.lease"});
        for (const QString& lease : leases) {
            QFile f(serverFolder + "/" + lease);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-90),
                                  QFileDevice::FileModificationTime));
        }
        QByteArray start;
        QCOMPARE(startOn(1, &start), 0);
        COMPARE_SEEN(start, (QStringList{kKept}));
        QVERIFY(test::entries(serverFolder).contains(slice + ".wav"));
        QVERIFY(keptName != slice);
    }

    // The network link of a pupil's computer is cut while the pupil records: the window answers
    // throughout, says within a few seconds that the network does not answer, goes on recording
    // on this computer and keeps the whole recording there under a name of its own.
    void linkCutWhileRecording() {
        PARLARA_REQUIRE_PULSE();
        QVERIFY(mic_.tone(330));
        const int computer = 4;
        auto pupil = actor(computer, {"pupil", "Cut", "24"});
        QByteArray out;
        QVERIFY2(waitForLine(*pupil, &out, "RECORDING", 30000), out.constData());
        test::runFor(6000);
        share_->cutLink(computer);
        const qint64 cutAt = QDateTime::currentMSecsSinceEpoch();
        const bool kept = waitForLine(*pupil, &out, "MESSAGE Your recording was kept", 60000);
        share_->restoreLink(computer);
        out += finish(*pupil, 30000);
        const QByteArray seen = test::WithoutSignsOfLife(out);
        QVERIFY2(kept, seen.constData());
        const QString notice = test::Said(out, "NOTICE");
        QVERIFY2(!notice.isEmpty() && notice.section(' ', 0, 0).toLongLong() - cutAt < 6000,
                 seen.constData());
        // No moment without an answer from the window while the link was cut.
        const qint64 longest = test::LongestGap(out, cutAt);
        QVERIFY2(longest > 0 && longest < 1500, qPrintable(QString::number(longest)));

        const QString slice = RecordingName(test::Said(out, "RECORDING").chopped(1));
        const QString keptName = KeptName(slice);
        const QString keptFolder = this->keptFolder(computer) + "/" + keptName + ".story";
        const QStringList files = test::entries(keptFolder);
        QVERIFY2(files.contains(keptName + ".wav") && files.contains("picture01.gif") &&
                     files.contains("timing"),
                 qPrintable(files.join(", ")));
        // The whole recording, also what was said after the cut.
        const double ms = test::soundInfo(keptFolder + "/" + keptName + ".wav").lengthMs();
        QVERIFY2(ms > 20000, qPrintable(QString::number(ms)));
        QVERIFY(test::rms(test::readMono(keptFolder + "/" + keptName + ".wav", 15000)) > 0.05);
    }

    // The link is cut as the pupil ends the recording, or as the pupil names it: the window
    // answers throughout, saying that it saves, and within seconds the whole recording is kept
    // on this computer under its kept name (of the temporary name, or of the name typed), the
    // pupil told where. The share keeps what it had under the temporary name.
    void linkCutAtTheEnd_data() {
        QTest::addColumn<QString>("holdAt");
        QTest::newRow("as its sound is saved") << "end";
        QTest::newRow("as it is named") << "naming";
    }
    void linkCutAtTheEnd() {
        QFETCH(QString, holdAt);
        PARLARA_REQUIRE_PULSE();
        QVERIFY(mic_.tone(330));
        const int computer = 2;
        qint64 cutAt = 0;
        const QByteArray out = cutAtTheEnd(computer, holdAt, &cutAt);
        const QByteArray seen = test::WithoutSignsOfLife(out);
        COMPARE_SEEN(seen, (QStringList{kStopRecording, "Your recording was kept"}));
        const qint64 longest = test::LongestGap(out, cutAt);
        qInfo("the longest moment without an answer after the cut: %lld ms", longest);
        QVERIFY2(longest > 0 && longest < 1500, qPrintable(QString::number(longest)));
        // It said at once that it saves, and kept talking to the pupil.
        const qint64 saving = test::Said(out, "SAVING").toLongLong();
        QVERIFY2(saving > 0 && saving - cutAt < 2000, seen.constData());

        const QString slice = RecordingName(test::Said(out, "RECORDING").chopped(1));
        const QString keptName = KeptName(holdAt == "naming" ? "Ending" : slice);
        const QString kept = keptFolder(computer) + "/" + keptName + ".story";
        QString told;
        for (const QByteArray& line : out.split('\n')) {
            if (line.startsWith("MESSAGE Your recording was kept|")) {
                told = QString::fromUtf8(line).section('|', 1);
            }
        }
        QCOMPARE(told, "Your recording was kept on this computer in " + kept +
                           ". Please tell your teacher. The recordings folder may also still hold "
                           "it, as \"" +
                           slice + "\".");
        checkKept(computer, keptName, test::Said(out, "POSITION").toDouble());
        // Named nowhere on the share: what it holds stays under the temporary name.
        QStringList named = QDir(serverSaved()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        named.removeAll(slice + ".story");
        QCOMPARE(named, QStringList{});
        QVERIFY(QDir().rename(kept, kept + " " + holdAt));  // out of the next row's way
    }

    // A recording kept on this computer because the share stopped answering goes back at the
    // computer's next start, whole, under its kept name claimed as a pupil's is (a name in use,
    // also in another letter case, gives the next free one); it goes from this computer only
    // once the share's copy is checked, and the start says so.
    void keptRecordingGoesBack() {
        PARLARA_REQUIRE_PULSE();
        QVERIFY(mic_.tone(330));
        const int computer = 3;
        qint64 cutAt = 0;
        const QByteArray out = cutAtTheEnd(computer, "naming", &cutAt);
        const QString keptName = KeptName("Ending");
        const QString kept = keptFolder(computer) + "/" + keptName + ".story";
        checkKept(computer, keptName, test::Said(out, "POSITION").toDouble());
        const QByteArray sound = test::readFile(kept + "/" + keptName + ".wav");
        const QStringList keptFiles = test::entries(kept);
        // A recording of that name in another letter case is there already.
        finishedRecording(keptName.toUpper(), "RIFF another pupil");

        QByteArray start;
        QCOMPARE(startOn(computer, &start), 0);
        const QString back = keptName + " (2)";
        QVERIFY2(test::Said(start, "PROBLEMS")
                     .contains("is back in the recordings folder, as \"" + back + "\"."),
                 start.constData());
        QVERIFY2(!QFileInfo::exists(kept), qPrintable(kept));
        const QString there = serverSaved() + "/" + back + ".story";
        QCOMPARE(test::readFile(there + "/" + back + ".wav"), sound);
        QStringList expected = keptFiles;
        expected.replaceInStrings(keptName + ".wav", back + ".wav");
        QCOMPARE(test::entries(there), expected);
        QCOMPARE(test::readFile(serverSaved() + "/" + keptName.toUpper() + ".story/story.wav"),
                 QByteArray("RIFF another pupil"));
        QCOMPARE(leftovers(serverAdmin()), QStringList{});
        // Once only: the next start has nothing to put back.
        QCOMPARE(startOn(computer, &start), 0);
        QCOMPARE(test::Said(start, "PROBLEMS"), QString());
    }
};

QTEST_MAIN(TestSmbLost)
#include "test_smb_lost.moc"
