// The network share's files: its room, the write check's probe, a capture saved on it, and the
// options read while a teacher saves them (see support/ShareRoom.h).
#include <signal.h>

#include "core/Password.h"
#include "recording/KeptRecordings.h"
#include "support/ShareRoom.h"

using namespace parlara;
using namespace parlara::test;

class TestSmbFiles : public QObject, public test::ShareRoom {
    Q_OBJECT

  private slots:
    void initTestCase() {
        openRoom(4);
        PARLARA_REQUIRE_SHARE(*share_);
        QVERIFY(furnish());
    }
    void init() { freshAdminFolder(); }
    void cleanupTestCase() { share_.reset(); }

    // The share tells no size (0 total, 0 free): its room is unknown, and a recording may start.
    void roomOfTheShare() {
        QByteArray out;
        QCOMPARE(share_->run(1, PARLARA_SHARE_ACTOR, {app_, "room", saved()}, &out), 0);
        QCOMPARE(test::Said(out, "ROOM"), QString("yes"));
    }

    // The write check's probe goes at once, on the share too; one left by an earlier program is
    // cleared by a later start once it is old, and nothing that is not such a probe is touched.
    void writeCheckLeavesNoProbe() {
        QByteArray out;
        QCOMPARE(share_->run(1, PARLARA_SHARE_ACTOR, {app_, "write-check", saved(), "60"}, &out),
                 0);
        QCOMPARE(test::Said(out, "WRITABLE"), QString("60"));
        QCOMPARE(test::entries(serverSaved()), QStringList{});

        const QDateTime old = QDateTime::currentDateTime().addSecs(-300);
        const QStringList kept{"ttoFresh1", "ttoFull12", "ttoolong12"};
        for (const QString& name : QStringList{"ttoAbC123"} + kept) {
            test::writeFile(serverSaved() + "/" + name, name == "ttoFull12" ? "words" : "");
            QFile f(serverSaved() + "/" + name);
            QVERIFY(f.open(QIODevice::ReadWrite));
            if (name != "ttoFresh1") QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        QCOMPARE(startOn(2, &out), 0);
        COMPARE_SEEN(out, (QStringList{}));
        QCOMPARE(test::entries(serverSaved()), kept);
    }

    // A recording saved on the share, and one closed unsaved: the stream is renamed and removed
    // with every handle closed, and nothing of it stays behind.
    void captureOnTheShare() {
        PARLARA_REQUIRE_PULSE();
        QVERIFY(mic_.tone(440));
        QVERIFY(QDir().mkpath(serverSaved() + "/kjnsirug.story"));
        QByteArray out;
        QCOMPARE(share_->run(1, PARLARA_SHARE_ACTOR,
                             {app_, "capture", saved() + "/kjnsirug.story", "2"}, &out),
                 0);
        QCOMPARE(test::Said(out, "SAVE"), QString("ok "));
        QVERIFY(out.contains("CLOSED"));
        QCOMPARE(test::entries(serverSaved() + "/kjnsirug.story"), QStringList{"story.wav"});
        const test::SoundInfo info = test::soundInfo(serverSaved() + "/kjnsirug.story/story.wav");
        QVERIFY2(info.ok && info.lengthMs() > 1000, qPrintable(QString::number(info.lengthMs())));
    }

    // Computers start again and again while a teacher saves the options: each finds the teacher's
    // options, none says they are missing or writes defaults over them, and every save succeeds.
    // Saves in quick succession meet many starts at the moment of the rename over the file.
    void optionsWhileTeacherSaves_data() {
        QTest::addColumn<int>("saves");
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<int>("starts");
        QTest::newRow("a save every 10 ms") << 200 << 10 << 150;
        QTest::newRow("saves one after the other") << 600 << 0 << 400;
    }

    void optionsWhileTeacherSaves() {
        QFETCH(int, saves);
        QFETCH(int, pauseMs);
        QFETCH(int, starts);
        auto teacher = actor(1, {"teacher", QString::number(saves), QString::number(pauseMs)});
        std::vector<std::unique_ptr<QProcess>> pupils;
        for (int computer = 2; computer <= 4; ++computer) {
            pupils.push_back(actor(computer, {"load-options", QString::number(starts)}));
        }
        for (auto& p : pupils) {
            const QByteArray out = finish(*p);
            QVERIFY2(out.contains("LOADED"), out.constData());
            COMPARE_SEEN(out, (QStringList{}));
            QVERIFY2(!out.contains("DEFAULTS"), out.constData());
        }
        const QByteArray out = finish(*teacher);
        QVERIFY2(out.contains("SAVED OPTIONS") && !out.contains("SAVE FAILED"), out.constData());
        COMPARE_SEEN(out, (QStringList{}));
        Options o;
        QCOMPARE(
            ParseOptions(test::readFile(serverAdmin() + "/parlara.options"), o, nullptr).number, 0);
        QVERIFY(o.KbdSupport);
        QCOMPARE(o.TypeFontSize, 10 + (saves - 1) % 20);
        QCOMPARE(leftovers(serverAdmin()), QStringList{});
    }
};

QTEST_MAIN(TestSmbFiles)
#include "test_smb_files.moc"
