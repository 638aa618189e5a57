// Naming recordings on the network share: names claimed at the same moment on two computers,
// names that differ only by letter case, and a program ended while naming (see
// support/ShareRoom.h).
#include <signal.h>

#include "core/Password.h"
#include "recording/KeptRecordings.h"
#include "support/ShareRoom.h"

using namespace parlara;
using namespace parlara::test;

class TestSmbNames : public QObject, public test::ShareRoom {
    Q_OBJECT

  private slots:
    void initTestCase() {
        openRoom(2);
        PARLARA_REQUIRE_SHARE(*share_);
        QVERIFY(furnish());
    }
    void init() { freshAdminFolder(); }
    void cleanupTestCase() { share_.reset(); }

    // Two pupils name their recordings alike at the same moment: one gets the name, the other
    // is told it is taken, and both recordings are whole. Names that differ only by letter case
    // are one name.
    void sameNameAtOnce_data() {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("secondName");
        QTest::newRow("the same name") << "Sam"
                                       << "Sam";
        QTest::newRow("in another case") << "Joël"
                                         << "joël";
        QTest::newRow("in another case, not ASCII") << "ÉMILIE"
                                                    << "émilie";
    }

    void sameNameAtOnce() {
        QFETCH(QString, firstName);
        QFETCH(QString, secondName);
        for (int attempt = 0; attempt < 4; ++attempt) {
            freshAdminFolder();
            finishedRecording("kjnsirug", "RIFF first pupil");
            finishedRecording("lajnr", "RIFF second pupil");
            const QString at = QString::number(QDateTime::currentMSecsSinceEpoch() + 1500);
            auto first = actor(1, {"claim", saved() + "/kjnsirug.story", firstName, at});
            auto second = actor(2, {"claim", saved() + "/lajnr.story", secondName, at});
            const QStringList results{test::Said(finish(*first), "RESULT"),
                                      test::Said(finish(*second), "RESULT")};
            QCOMPARE(results.count("saved"), 1);
            QCOMPARE(results.count("taken"), 1);
            const bool firstWon = results.at(0) == "saved";
            const QString name = firstWon ? firstName : secondName;
            const QString other = firstWon ? "lajnr" : "kjnsirug";
            QCOMPARE(test::readFile(serverSaved() + "/" + name + ".story/" + name + ".wav"),
                     ("RIFF " + QString(firstWon ? "first" : "second") + " pupil").toUtf8());
            QCOMPARE(test::entries(serverSaved() + "/" + other + ".story"),
                     (QStringList{"picture01.gif", "story.wav", "timing"}));
            QStringList expected{name + ".story", other + ".story"};
            expected.sort();
            QCOMPARE(test::entries(serverSaved()), expected);
        }
    }

    // A name taken earlier in another letter case is the same name: the pupil is asked, and a
    // Yes replaces that recording.
    void nameTakenInAnotherCase() {
        finishedRecording("Joël", "RIFF old");
        test::writeFile(serverSaved() + "/Joël.story/Joël.wav", "RIFF old");
        finishedRecording("lajnr", "RIFF new");
        const QString at = QString::number(QDateTime::currentMSecsSinceEpoch());
        QByteArray out;
        QCOMPARE(share_->run(1, PARLARA_SHARE_ACTOR,
                             {app_, "claim", saved() + "/lajnr.story", "JOËL", at}, &out),
                 0);
        QCOMPARE(test::Said(out, "RESULT"), QString("taken"));
        QCOMPARE(
            share_->run(1, PARLARA_SHARE_ACTOR,
                        {app_, "claim", saved() + "/lajnr.story", "JOËL", at, "replace"}, &out),
            0);
        QCOMPARE(test::Said(out, "RESULT"), QString("saved"));
        QCOMPARE(test::entries(serverSaved()), QStringList{"JOËL.story"});
        QCOMPARE(test::readFile(serverSaved() + "/JOËL.story/JOËL.wav"), QByteArray("RIFF new"));
    }

    // Two pupils confirm the same name at the same moment: one is asked whether to replace,
    // says no, and saves under another name; both recordings stay.
    void twoPupilsOneName() {
        PARLARA_REQUIRE_PULSE();
        QVERIFY(mic_.tone(330));
        const QString at = QString::number(QDateTime::currentMSecsSinceEpoch() + 12000);
        auto first = actor(1, {"pupil", "Sam", "3", at});
        auto second = actor(2, {"pupil", "Sam", "3", at});
        const QByteArray a = finish(*first), b = finish(*second);
        const QStringList asked{kStopRecording, kReplace, kFinished};
        const QStringList notAsked{kStopRecording, kFinished};
        QVERIFY2((test::Titles(a) == notAsked && test::Titles(b) == asked) ||
                     (test::Titles(a) == asked && test::Titles(b) == notAsked),
                 (a + b).constData());
        const QByteArray& other = test::Titles(a) == asked ? a : b;
        QCOMPARE(test::Said(other, "SAVED"), saved() + "/Sam too.story");
        checkRecording("Sam", test::Said(test::Titles(a) == asked ? b : a, "POSITION").toDouble());
        checkRecording("Sam too", test::Said(other, "POSITION").toDouble());
    }

    // The program is told to end (SIGTERM) while the pupil types the name: the recording stays
    // whole under its temporary name, its sound named after the folder.
    void endedWhileNaming() {
        PARLARA_REQUIRE_PULSE();
        QVERIFY(mic_.tone(330));
        auto pupil = actor(1, {"pupil", "-", "3"});
        const QByteArray out = finish(*pupil);
        QCOMPARE(test::Said(out, "ENDED"), QString("yes"));
        COMPARE_SEEN(out, (QStringList{kStopRecording}));
        const QString slice = RecordingName(test::Said(out, "RECORDING").chopped(1));
        QVERIFY2(!slice.isEmpty(), out.constData());
        const QString folder = serverSaved() + "/" + slice + ".story";
        const QStringList files = test::entries(folder);
        QVERIFY2(files.contains(slice + ".wav") && !files.contains("story.wav") &&
                     files.contains("timing") && files.contains("picture01.gif"),
                 qPrintable(files.join(", ")));
        QVERIFY(test::soundInfo(folder + "/" + slice + ".wav").lengthMs() > 2000);
        QCOMPARE(leftovers(serverAdmin()), QStringList{});
    }
};

QTEST_MAIN(TestSmbNames)
#include "test_smb_names.moc"
