// Saving the teacher's answer: two teachers answering one recording at once, a recording still
// being made, and folders that refuse. Neither teacher's answer is ever lost or mixed with the
// other's.
#include <sys/time.h>

#include <QtTest>
#include <atomic>
#include <thread>

#include "core/Files.h"
#include "core/RecordingFolder.h"
#include "playback/ClassList.h"
#include "playback/TeacherAnswer.h"
#include "sound/Recovery.h"
#include "support/TestEnv.h"
#include "support/Unprivileged.h"
#include "support/VideoFixtures.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// A teacher's draft: a "sound" of their own bytes (only copied, never played here) and a note.
struct Teacher {
    QString name;
    QString sound;
    QString note;
};

Teacher teacher(const QString& scratch, const QString& name, int size) {
    const QString sound = scratch + "/" + name + ".wav";
    writeFile(sound, QByteArray("RIFF" + name.toUtf8()).leftJustified(size, name.at(0).toLatin1()));
    return {name, sound, "Well done, from " + name};
}

QByteArray answerSound(const QString& folder) {
    return readFile(folder + "/" + kAnswerSoundName);
}
QByteArray answerNote(const QString& folder) {
    return readFile(folder + "/" + kAnswerNoteName);
}

// The answer on disk is that teacher's whole pair.
bool answeredBy(const QString& folder, const Teacher& t) {
    return answerSound(folder) == readFile(t.sound) && answerNote(folder) == t.note.toUtf8();
}

}  // namespace

class TestTeacherAnswer : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_;
    QString folder_;
    Teacher ann_, bob_;

  private slots:
    void init() {
        QDir(scratch_.path()).removeRecursively();
        QDir().mkpath(scratch_.path());
        folder_ = makeRecording(scratch_.path() + "/speech", "Tom", 1);
        ann_ = teacher(scratch_.path(), "Ann", 3000);
        bob_ = teacher(scratch_.path(), "Bob", 5000);
    }

    // Both teachers open the same recording. The first to save has the answer; the second is
    // told and nothing of theirs reaches the folder until they choose to replace it, and then
    // their whole answer does.
    void secondSaveIsToldNotSilent() {
        const AnswerStamp seenByAnn = ReadTeacherAnswer(folder_).stamp;
        const AnswerStamp seenByBob = ReadTeacherAnswer(folder_).stamp;
        AnswerStamp afterAnn;
        QCOMPARE(SaveTeacherAnswer(folder_, {ann_.sound, ann_.note}, seenByAnn, nullptr, &afterAnn),
                 AnswerSaved::Saved);
        QVERIFY(answeredBy(folder_, ann_));
        QCOMPARE(afterAnn, ReadAnswerStamp(folder_));

        QCOMPARE(SaveTeacherAnswer(folder_, {bob_.sound, bob_.note}, seenByBob),
                 AnswerSaved::ChangedMeanwhile);
        QVERIFY(answeredBy(folder_, ann_));
        std::optional<QDateTime> shareNow;
        QVERIFY(ReadClassRow(folder_, &shareNow).answered);

        // Bob chose to replace Ann's answer, having been told of it.
        QCOMPARE(SaveTeacherAnswer(folder_, {bob_.sound, bob_.note}, ReadAnswerStamp(folder_)),
                 AnswerSaved::Saved);
        QVERIFY(answeredBy(folder_, bob_));
        // Ann, still in her window, saves a new note over what she saw: told again.
        QCOMPARE(SaveTeacherAnswer(folder_, {{}, "Another note"}, afterAnn),
                 AnswerSaved::ChangedMeanwhile);
        QVERIFY(answeredBy(folder_, bob_));
        // A note alone changed in place of the same size still reads as a change.
        QByteArray same = bob_.note.toUtf8();
        same[0] = 'w';
        const AnswerStamp seen = ReadAnswerStamp(folder_);
        writeFile(folder_ + "/" + kAnswerNoteName, same);
        QCOMPARE(SaveTeacherAnswer(folder_, {{}, "x"}, seen), AnswerSaved::ChangedMeanwhile);
        QCOMPARE(entries(folder_).filter("answer").size(), 2);  // no part file or lock left
    }

    // Saves at the very same moment: each round exactly one teacher's whole answer stands, the
    // other is told (never a sound of one with the note of the other).
    void savesAtTheSameMoment() {
        for (int round = 0; round < 25; ++round) {
            const AnswerStamp seen = ReadAnswerStamp(folder_);
            std::atomic<int> ready{0};
            AnswerSaved results[2];
            // New answers each round, neither what is there already.
            const Teacher ann = teacher(scratch_.path(), QString("Ann%1").arg(round), 3000);
            const Teacher bob = teacher(scratch_.path(), QString("Bob%1").arg(round), 5000);
            const Teacher* drafts[2] = {round % 2 ? &ann : &bob, round % 2 ? &bob : &ann};
            auto save = [&](int i) {
                ++ready;
                while (ready < 2) {
                }
                results[i] = SaveTeacherAnswer(folder_, {drafts[i]->sound, drafts[i]->note}, seen);
            };
            std::thread first(save, 0), second(save, 1);
            first.join();
            second.join();
            const int saved =
                int(results[0] == AnswerSaved::Saved) + int(results[1] == AnswerSaved::Saved);
            QVERIFY2(saved == 1, qPrintable(QString("round %1: %2 saves").arg(round).arg(saved)));
            const Teacher& winner = results[0] == AnswerSaved::Saved ? *drafts[0] : *drafts[1];
            const AnswerSaved loser = results[0] == AnswerSaved::Saved ? results[1] : results[0];
            QVERIFY(loser == AnswerSaved::ChangedMeanwhile || loser == AnswerSaved::Busy);
            QVERIFY2(answeredBy(folder_, winner), qPrintable(QString("round %1").arg(round)));
            QVERIFY(!QFileInfo::exists(folder_ + "/" + kAnswerLockName));
        }
    }

    // A lock a vanished computer left behind is taken over once stale; a fresh one is waited
    // for, then the teacher is told, nothing written.
    void leftLocks_data() {
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("saved");
        QTest::newRow("stale") << kAnswerLockStaleSeconds * 4 << true;
        QTest::newRow("held") << 0 << false;
    }
    void leftLocks() {
        QFETCH(int, ageSeconds);
        QFETCH(bool, saved);
        const QString lock = folder_ + "/" + kAnswerLockName;
        QVERIFY(QDir().mkdir(lock));  // as another computer holds it
        const qint64 when = QDateTime::currentSecsSinceEpoch() - ageSeconds;
        const timeval times[2] = {{when, 0}, {when, 0}};
        QVERIFY(::utimes(QFile::encodeName(lock).constData(), times) == 0);
        QElapsedTimer clock;
        clock.start();
        const AnswerSaved result =
            SaveTeacherAnswer(folder_, {ann_.sound, ann_.note}, ReadAnswerStamp(folder_));
        QCOMPARE(result, saved ? AnswerSaved::Saved : AnswerSaved::Busy);
        QCOMPARE(answeredBy(folder_, ann_), saved);
        QCOMPARE(QFileInfo::exists(lock), !saved);
        if (!saved) QVERIFY(clock.elapsed() >= kAnswerLockWaitMs - 100);
        // A lock left behind never keeps the recording from being deleted.
        QVERIFY(DiscardRecordingFolder(folder_));
        QVERIFY(!QFileInfo::exists(folder_));
    }

    // What may not be answered, or cannot be: nothing written, the answer there kept whole, the
    // teacher's draft untouched (it stays in the window).
    void refused_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("being recorded") << "lease";
        QTest::newRow("being named") << "naming";
        QTest::newRow("folder vanished") << "gone";
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("note is a link") << "link";
    }
    void refused() {
        QFETCH(QString, what);
        // Under a name of the temporary pool until its pupil names it.
        if (what == "naming") folder_ = makeRecording(scratch_.path() + "/speech", "rxznvplml", 1);
        QCOMPARE(SaveTeacherAnswer(folder_, {ann_.sound, ann_.note}, ReadAnswerStamp(folder_)),
                 AnswerSaved::Saved);
        const QString outside = scratch_.path() + "/outside.txt";
        writeFile(outside, "not the school's");
        AnswerSaved expected = AnswerSaved::Failed;
        FolderLease naming;
        if (what == "lease") {
            QVERIFY(!MakeLeasedStreamFile(folder_).isEmpty());
            expected = AnswerSaved::BeingRecorded;
        } else if (what == "naming") {
            QVERIFY(naming.take(folder_));
            expected = AnswerSaved::BeingRecorded;
        } else if (what == "gone") {
            QVERIFY(QDir(folder_).removeRecursively());
        } else if (what == "link") {
            QVERIFY(QFile::remove(folder_ + "/" + kAnswerNoteName));
            QVERIFY(QFile::link(outside, folder_ + "/" + kAnswerNoteName));
        }
        const AnswerStamp seen = ReadAnswerStamp(folder_);
        QString why;
        AnswerSaved result;
        if (what == "read-only") {
            openToAll(scratch_.path());
            makeReadOnly(folder_);
            const QString draft = bob_.sound, note = bob_.note, folder = folder_;
            QCOMPARE(runUnprivileged([&] {
                         return int(SaveTeacherAnswer(folder, {draft, note}, seen, &why));
                     }),
                     int(AnswerSaved::Failed));
            result = AnswerSaved::Failed;
        } else {
            result = SaveTeacherAnswer(folder_, {bob_.sound, bob_.note}, seen, &why);
            if (result == AnswerSaved::Failed) QVERIFY(!why.isEmpty());
        }
        QCOMPARE(result, expected);
        if (what != "gone") QCOMPARE(answerSound(folder_), readFile(ann_.sound));
        if (what == "lease" || what == "read-only")
            QCOMPARE(answerNote(folder_), ann_.note.toUtf8());
        QCOMPARE(readFile(outside), QByteArray("not the school's"));
        QCOMPARE(readFile(bob_.sound).left(7), QByteArray("RIFFBob"));
        QVERIFY(!QFileInfo::exists(folder_ + "/" + kAnswerLockName));
    }
};

QTEST_MAIN(TestTeacherAnswer)
#include "test_teacher_answer.moc"
