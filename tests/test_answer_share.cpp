// Two teachers on two computers answer the same recording on the school's share at the same
// moment, round after round: each time one teacher's whole answer arrives (never the sound of one
// with the note of the other), the other is told, and nothing is left half-written. Checked on the
// server.
#include <QDir>
#include <QProcess>
#include <QtTest>

#include "core/RecordingFolder.h"
#include "playback/ClassList.h"
#include "playback/TeacherAnswer.h"
#include "support/SmbShare.h"
#include "support/TestEnv.h"
#include "support/VideoFixtures.h"

using namespace parlara;

namespace {

// The actor's result, -1 when it printed none.
int resultOf(const QByteArray& output) {
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("RESULT ")) return line.mid(7).split(' ').first().toInt();
    }
    return -1;
}

QByteArray finish(QProcess& p) {
    if (!p.waitForFinished(60000)) p.kill();
    p.waitForFinished(5000);
    return p.readAll();
}

}  // namespace

class TestAnswerShare : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SmbShare> share_;

  private slots:
    void initTestCase() {
        share_ = std::make_unique<test::SmbShare>(2);
        PARLARA_REQUIRE_SHARE(*share_);
    }
    void cleanupTestCase() { share_.reset(); }

    void twoTeachersAtOnce() {
        const QString onServer =
            test::makeRecording(share_->serverFolder() + "/parlara saved speech", "Tom", 1);
        QVERIFY(!onServer.isEmpty());
        const QString recording = share_->path() + onServer.mid(share_->serverFolder().size());
        for (int round = 0; round < 12; ++round) {
            const QString ann = QString("Ann%1").arg(round), bob = QString("Bob%1").arg(round);
            const QString at = QString::number(QDateTime::currentMSecsSinceEpoch() + 2000);
            const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            auto first = share_->start(1, PARLARA_ANSWER_ACTOR, {"save", recording, ann, at}, env);
            auto second = share_->start(2, PARLARA_ANSWER_ACTOR, {"save", recording, bob, at}, env);
            const QByteArray one = finish(*first), two = finish(*second);
            const int a = resultOf(one), b = resultOf(two);
            const QString both = QString("round %1: %2 | %3").arg(round).arg(one, two);
            const int saved = int(a == int(AnswerSaved::Saved)) + int(b == int(AnswerSaved::Saved));
            QVERIFY2(saved == 1, qPrintable(both));
            const int told = a == int(AnswerSaved::Saved) ? b : a;
            QVERIFY2(told == int(AnswerSaved::ChangedMeanwhile) || told == int(AnswerSaved::Busy),
                     qPrintable(both));
            const QString winner = a == int(AnswerSaved::Saved) ? ann : bob;
            QCOMPARE(test::readFile(onServer + "/" + kAnswerNoteName), ("From " + winner).toUtf8());
            QCOMPARE(test::readFile(onServer + "/" + kAnswerSoundName),
                     ("RIFF" + winner.toUtf8()).leftJustified(200000, '.'));
            const QStringList answerFiles =
                QDir(onServer).entryList({"answer*"}, QDir::Files | QDir::Hidden);
            QCOMPARE(answerFiles, (QStringList{kAnswerNoteName, kAnswerSoundName}));
        }
        // The story itself is untouched.
        QCOMPARE(RecordingSoundFile(onServer), onServer + "/Tom.wav");
    }
};

QTEST_MAIN(TestAnswerShare)
#include "test_answer_share.moc"
