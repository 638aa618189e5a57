// A classroom on a real network share: a Samba server and one SMB client per computer (see
// support/ShareRoom.h), several computers at once, each running the program's own start, windows
// and files (smb/share_actor.cpp). What the server holds afterwards is checked on the server.
#include <signal.h>

#include "core/Password.h"
#include "recording/KeptRecordings.h"
#include "support/ShareRoom.h"

using namespace parlara;
using namespace parlara::test;

class TestSmbShare : public QObject, public test::ShareRoom {
    Q_OBJECT

  private slots:
    void initTestCase() {
        openRoom(11);
        PARLARA_REQUIRE_SHARE(*share_);
        QVERIFY(furnish());
    }
    void init() { freshAdminFolder(); }
    void cleanupTestCase() { share_.reset(); }

    // Four pupils record at once while a teacher starts the program and saves the options:
    // nothing is lost and nobody sees a false message.
    void classroom() {
        PARLARA_REQUIRE_PULSE();
        QVERIFY(mic_.tone(330));
        std::vector<std::unique_ptr<QProcess>> pupils;
        for (int n = 1; n <= 4; ++n) {
            pupils.push_back(actor(n, {"pupil", QString("Pupil %1").arg(n), "12"}));
            test::runFor(400);
        }
        test::runFor(3000);  // all are recording now
        auto teacher = actor(5, {"teacher", "15", "300"});
        const QByteArray teacherSaw = finish(*teacher);
        QVERIFY2(teacherSaw.contains("SAVED OPTIONS"), teacherSaw.constData());
        COMPARE_SEEN(teacherSaw, (QStringList{}));
        for (int n = 1; n <= 4; ++n) {
            const QByteArray out = finish(*pupils[size_t(n - 1)]);
            const QString name = QString("Pupil %1").arg(n);
            COMPARE_SEEN(out, (QStringList{kStopRecording, kFinished}));
            QCOMPARE(test::Said(out, "SAVED"), saved() + "/" + name + ".story");
            checkRecording(name, test::Said(out, "POSITION").toDouble());
        }
        QCOMPARE(QDir(serverSaved()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{"Pupil 1.story", "Pupil 2.story", "Pupil 3.story", "Pupil 4.story"}));
        QCOMPARE(leftovers(serverAdmin()), QStringList{});
        Options o;
        QCOMPARE(
            ParseOptions(test::readFile(serverAdmin() + "/parlara.options"), o, nullptr).number, 0);
        QVERIFY(o.KbdSupport);
        QCOMPARE(o.TypeFontSize, 10 + 14);
    }

    // A teacher manages the recordings while a pupil records: the recording being made is in no
    // list (the options window, a pupil's picker), and one listed since before it began is not
    // deleted, opened or exported. The pupil's recording is whole.
    void recordingBeingMadeIsNoRecording() {
        PARLARA_REQUIRE_PULSE();
        QVERIFY(mic_.tone(330));
        finishedRecording("Holiday", "RIFF an old one");
        auto pupil = actor(1, {"pupil", "Victim", "10"});
        QByteArray out;
        QVERIFY2(waitForLine(*pupil, &out, "RECORDING", 30000), out.constData());
        test::runFor(2000);
        const QString slice = RecordingName(test::Said(out, "RECORDING").chopped(1));
        auto teacher = actor(2, {"manage", slice});
        const QByteArray managed = finish(*teacher);
        QCOMPARE(test::Said(managed, "OPTIONS"), QString("Holiday"));
        QCOMPARE(test::Said(managed, "PICKER"), QString("Holiday"));
        const QString refused = "Still being recorded";
        COMPARE_SEEN(managed, (QStringList{"Delete Recording...", refused, refused, refused}));
        QVERIFY2(!managed.contains("OPENED"), managed.constData());
        out += finish(*pupil);
        COMPARE_SEEN(out, (QStringList{kStopRecording, kFinished}));
        checkRecording("Victim", test::Said(out, "POSITION").toDouble());
        QCOMPARE(leftovers(serverAdmin()), QStringList{});
    }

    // A class of ten on the share: all record at once with changes of picture, two confirm names
    // that differ only by case at the same moment, a teacher manages the recordings and saves the
    // options meanwhile, one pupil's client is killed and another's link cut. Every recording
    // arrives whole or is kept whole on its computer under a name of its own; nobody is told
    // anything false, and no window stops answering.
    void classOfTen() {
        PARLARA_REQUIRE_PULSE();
        QVERIFY(mic_.tone(330));
        test::ClassPlan plan;
        plan.pupils = 10;
        plan.seconds = 16;
        const test::ClassRun run = test::RunClass(*share_, PARLARA_SHARE_ACTOR, app_, plan);
        QVERIFY2(run.problem.isEmpty(), qPrintable(run.problem));
        // Recordings being made are in no list.
        QVERIFY2(run.managed.contains("\nPICKER "), run.managed.constData());
        for (const QString& list :
             {test::Said(run.managed, "OPTIONS"), test::Said(run.managed, "PICKER")}) {
            QVERIFY2(list.isEmpty(), run.managed.constData());
        }
        COMPARE_SEEN(run.managed, (QStringList{}));
        QVERIFY2(run.saved.contains("SAVED OPTIONS"), run.saved.constData());
        COMPARE_SEEN(run.saved, (QStringList{}));

        const QStringList asked{kStopRecording, kReplace, kFinished};
        const QStringList notAsked{kStopRecording, kFinished};
        QStringList expected;  // the recordings on the share
        int askedOnce = 0;
        for (const test::PupilRun& pupil : run.pupils) {
            const QByteArray& out = pupil.output;
            // (The killed client's pupil leaves at once: no wait to measure.)
            QVERIFY2((pupil.clientKilled || pupil.longestGapMs > 0) && pupil.longestGapMs < 1500,
                     qPrintable(QString("%1: %2 ms").arg(pupil.name).arg(pupil.longestGapMs)));
            if (pupil.clientKilled || pupil.linkCut) {
                COMPARE_SEEN(out, pupil.linkCut
                                      ? (QStringList{kStopRecording, "Your recording was kept"})
                                      : (QStringList{"Your recording was kept"}));
                if (pupil.linkCut) QVERIFY2(!test::Said(out, "NOTICE").isEmpty(), out.constData());
                const QString keptName = KeptName(pupil.slice);
                const QString kept =
                    share_->scratch(QString("computer-%1/data").arg(pupil.computer)) +
                    "/parlara/kept recordings/" + keptName + ".story";
                QVERIFY2(test::soundInfo(kept + "/" + keptName + ".wav").lengthMs() > 2000,
                         qPrintable(kept));
                QVERIFY(QFileInfo::exists(kept + "/picture01.gif"));
                continue;
            }
            const bool wasAsked = test::Titles(out) == asked;
            askedOnce += wasAsked;
            QVERIFY2(wasAsked || test::Titles(out) == notAsked, out.constData());
            const QString name = pupil.name + (wasAsked ? " too" : "");
            QCOMPARE(test::Said(out, "SAVED"), saved() + "/" + name + ".story");
            checkRecording(name, test::Said(out, "POSITION").toDouble());
            expected << name + ".story";
        }
        QCOMPARE(askedOnce, 1);  // "Sam" and "sam" are one name
        // The two streams left on the share, and nothing else of a recording being made.
        QStringList left;
        for (const QString& file : leftovers(serverAdmin())) {
            const QString folder = file.section('/', 1, 1).chopped(6);
            if (folder != run.pupils.back().slice && folder != run.pupils.at(8).slice) {
                left << file;
            }
        }
        QCOMPARE(left, QStringList{});
        QStringList present = QDir(serverSaved()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        present.removeAll(run.pupils.back().slice + ".story");
        present.removeAll(run.pupils.at(8).slice + ".story");
        expected.sort();
        present.sort();
        QCOMPARE(present, expected);
    }
};

QTEST_MAIN(TestSmbShare)
#include "test_smb_share.moc"
