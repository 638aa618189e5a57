// Recordings left unfinished on the network share: leases that hold them back from repair, and a
// computer killed while its pupil records (see support/ShareRoom.h).
#include <signal.h>

#include "core/Password.h"
#include "recording/KeptRecordings.h"
#include "support/ShareRoom.h"

using namespace parlara;
using namespace parlara::test;

class TestSmbRepair : public QObject, public test::ShareRoom {
    Q_OBJECT

  private slots:
    void initTestCase() {
        openRoom(3);
        PARLARA_REQUIRE_SHARE(*share_);
        QVERIFY(furnish());
    }
    void init() { freshAdminFolder(); }
    void cleanupTestCase() { share_.reset(); }

    // Leases dated ahead of the share's clock: more than a minute ahead is junk and as stale as
    // one a minute old (the stream is kept); less is a clock a little ahead (left alone).
    void futureLeasesAreStale() {
        const QDateTime now = QDateTime::currentDateTime();
        leasedStream("kjnsirug", QDateTime(QDate(2099, 1, 1), QTime(8, 0)));
        leasedStream("lajnr", now.addSecs(90));
        leasedStream("ghlar", now.addSecs(20));
        QByteArray start;
        QCOMPARE(startOn(2, &start), 0);
        COMPARE_SEEN(start, (QStringList{kKept}));
        QVERIFY2(start.contains("\"kjnsirug\"") && start.contains("\"lajnr\"") &&
                     !start.contains("ghlar"),
                 start.constData());
        QCOMPARE(test::entries(serverSaved() + "/lajnr.story"),
                 (QStringList{"lajnr.wav", "timing"}));
        QCOMPARE(test::entries(serverSaved() + "/ghlar.story"),
                 (QStringList{"capture-AbCdEf.lease", "capture-AbCdEf.wav"}));
        QCOMPARE(test::soundInfo(serverSaved() + "/kjnsirug.story/kjnsirug.wav").lengthMs(),
                 1000.0);
    }

    // A computer is killed while its pupil records. Another computer starting meanwhile leaves
    // the recording alone while its lease is young; it is kept once, by the computer that knows
    // its program ended or by any other once the lease is stale, and never reported again.
    void killedComputerRecoveredOnce_data() {
        QTest::addColumn<int>("recoveredBy");
        QTest::addColumn<bool>("staleLease");
        QTest::newRow("its own computer") << 1 << false;
        QTest::newRow("another computer, after a minute") << 2 << true;
    }

    void killedComputerRecoveredOnce() {
        QFETCH(int, recoveredBy);
        QFETCH(bool, staleLease);
        PARLARA_REQUIRE_PULSE();
        QVERIFY(mic_.tone(330));
        auto lost = actor(1, {"pupil", "Lost", "60"});
        QByteArray out;
        QVERIFY2(waitForLine(*lost, &out, "RECORDING", 30000), out.constData());
        test::runFor(4000);
        ::kill(pid_t(lost->processId()), SIGKILL);
        lost->waitForFinished(5000);
        const QString folder = test::Said(out, "RECORDING").chopped(1);  // without its "/"
        const QString slice = RecordingName(folder);
        const QString serverFolder = serverSaved() + "/" + slice + ".story";
        const QStringList streams = QDir(serverFolder).entryList({"capture-*.wav"});
        QCOMPARE(streams.size(), 1);
        const QByteArray streamBytes = test::readFile(serverFolder + "/" + streams.first());

        // The teacher's computer starts at once: a young lease of another computer.
        QByteArray start;
        QCOMPARE(startOn(2, &start), 0);
        COMPARE_SEEN(start, (QStringList{}));
        QCOMPARE(test::readFile(serverFolder + "/" + streams.first()), streamBytes);

        if (staleLease) {
            QFile lease(serverFolder + "/" + QString(streams.first()).replace(".wav", ".lease"));
            QVERIFY(lease.open(QIODevice::ReadWrite));
            QVERIFY(lease.setFileTime(QDateTime::currentDateTime().addSecs(-90),
                                      QFileDevice::FileModificationTime));
        }
        QCOMPARE(startOn(recoveredBy, &start), 0);
        COMPARE_SEEN(start, (QStringList{kKept}));
        QVERIFY2(start.contains("kept it as \"" + slice.toUtf8() + "\"."), start.constData());
        for (int computer : {1, 2, 3}) {
            QCOMPARE(startOn(computer, &start), 0);
            COMPARE_SEEN(start, (QStringList{}));
        }
        const QStringList files = test::entries(serverFolder);
        QVERIFY2(files.contains(slice + ".wav") && files.contains("timing"),
                 qPrintable(files.join(", ")));
        QCOMPARE(leftovers(serverAdmin()), QStringList{});
        const double ms = test::soundInfo(serverFolder + "/" + slice + ".wav").lengthMs();
        QVERIFY2(ms > 2000 && ms < 6000, qPrintable(QString::number(ms)));
    }
};

QTEST_MAIN(TestSmbRepair)
#include "test_smb_repair.moc"
