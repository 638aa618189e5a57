// A classroom on a real network share: a Samba server and one SMB client per computer (see
// support/SmbShare.h), several computers at once, each running the program's own start, windows
// and files (smb/share_actor.cpp). What the server holds afterwards is checked on the server.
#include <signal.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QtTest>

#include "core/Globals.h"
#include "core/OptionsFile.h"
#include "core/Password.h"
#include "core/RecordingFolder.h"
#include "recording/KeptRecordings.h"
#include "support/ClassScenario.h"
#include "support/SmbShare.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"

using namespace parlara;

namespace {

// Ten pupils and a teacher for the class; the other cases use the first five.
constexpr int kComputers = 11;

const QString kStopRecording = "Stop recording?";
const QString kFinished = "You have finished recording!";
const QString kReplace = "Do you want to replace a recording?";
const QString kKept = "Unfinished recording kept";

// What the actor saw, with its whole output when it is not what was expected.
#define COMPARE_SEEN(output, expected) \
    QVERIFY2(test::Titles(output) == (expected), (output).constData())

// Files the program keeps only while it records.
QStringList leftovers(const QString& folder) {
    QStringList found;
    QDirIterator it(folder,
                    {"capture-*", ".replaced-*", ".claim-*", ".clock-*", "parlara.options.*",
                     "timing.*", "*.part-*"},
                    QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found << it.next().mid(folder.size() + 1);
    return found;
}

}  // namespace

class TestSmbShare : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SmbShare> share_;
    QString app_;
    test::MicFeeder mic_;

    // As every computer sees it, and as the server holds it.
    QString admin() const { return share_->path() + "/admin"; }
    QString saved() const { return admin() + "/parlara saved speech"; }
    QString serverAdmin() const { return share_->serverFolder() + "/admin"; }
    QString serverSaved() const { return serverAdmin() + "/parlara saved speech"; }

    // The administration folder a teacher set up on the share.
    void freshAdminFolder() { test::PrepareClassAdminFolder(*share_, app_, PARLARA_APP_DIR); }

    std::unique_ptr<QProcess> actor(int computer, const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Each computer keeps its own recordings ("kept recordings") on its own disk.
        env.insert("XDG_DATA_HOME", share_->scratch(QString("computer-%1/data").arg(computer)));
        return share_->start(computer, PARLARA_SHARE_ACTOR, QStringList{app_} + args, env);
    }

    // Its output once it has ended (it is killed when it takes longer).
    static QByteArray finish(QProcess& p, int timeoutMs = 90000) {
        if (!p.waitForFinished(timeoutMs)) p.kill();
        p.waitForFinished(5000);
        const QByteArray out = p.readAll();
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            qWarning("an actor ended with %d:\n%s", p.exitCode(), out.constData());
        }
        return out;
    }

    static bool waitForLine(QProcess& p, QByteArray* out, const QByteArray& word, int timeoutMs) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs && p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            *out += p.readAll();
            if (out->contains("\n" + word) || out->startsWith(word)) return true;
        }
        return false;
    }

    // A finished recording under a temporary name, as the recording window leaves it.
    void finishedRecording(const QString& slice, const QByteArray& sound) {
        const QString folder = serverSaved() + "/" + slice + ".story";
        test::writeFile(folder + "/story.wav", sound);
        test::writeFile(folder + "/timing", " \r\n");
        test::writeFile(folder + "/picture01.gif", "GIF89a " + sound);
    }

    // A stream left as a capture leaves it (its sizes not yet written), with a lease of another
    // computer beside it, renewed at `renewed`.
    void leasedStream(const QString& slice, const QDateTime& renewed) {
        const QString folder = serverSaved() + "/" + slice + ".story";
        QByteArray wav(
            "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0"
            "\x02\0\x10\0data\0\0\0\0",
            44);
        wav += QByteArray(16000, '\x10');
        test::writeFile(folder + "/capture-AbCdEf.wav", wav);
        test::writeFile(
            folder + "/capture-AbCdEf.lease",
            "Parlara is recording here\nhost=elsewhere\nmachine=0123\nboot=4567\npid=1\n");
        QFile lease(folder + "/capture-AbCdEf.lease");
        QVERIFY(lease.open(QIODevice::ReadWrite));
        QVERIFY(lease.setFileTime(renewed, QFileDevice::FileModificationTime));
    }

    void checkRecording(const QString& name, double lengthMs) {
        const QString folder = serverSaved() + "/" + name + ".story";
        QStringList files = test::entries(folder);
        QVERIFY2(files.contains(name + ".wav") && files.contains("timing") &&
                     files.contains("picture01.gif"),
                 qPrintable(folder + ": " + files.join(", ")));
        const test::SoundInfo info = test::soundInfo(folder + "/" + name + ".wav");
        QVERIFY(info.ok);
        QVERIFY2(
            qAbs(info.lengthMs() - lengthMs) < 300,
            qPrintable(
                QString("%1: %2 ms, recorded %3").arg(name).arg(info.lengthMs()).arg(lengthMs)));
        QVERIFY(test::rms(test::readMono(folder + "/" + name + ".wav")) > 0.05);
        const QStringList fields = ReadTimingFields(folder).value_or(QStringList());
        QCOMPARE(fields.size(), RecordingPictures(folder).size() + 1);
    }

  private slots:
    void initTestCase() {
        share_ = std::make_unique<test::SmbShare>(kComputers);
        PARLARA_REQUIRE_SHARE(*share_);
        // One application folder for every computer, as a network install has it.
        app_ = share_->scratch("app");
        QVERIFY(QDir().mkpath(app_));
        test::writeFile(app_ + "/stpath.stp", SerializePointerFile(admin()));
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
        QCOMPARE(share_->run(2, PARLARA_SHARE_ACTOR, {app_, "start"}, &out), 0);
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

    // Leases dated ahead of the share's clock: more than a minute ahead is junk and as stale as
    // one a minute old (the stream is kept); less is a clock a little ahead (left alone).
    void futureLeasesAreStale() {
        const QDateTime now = QDateTime::currentDateTime();
        leasedStream("kjnsirug", QDateTime(QDate(2099, 1, 1), QTime(8, 0)));
        leasedStream("lajnr", now.addSecs(90));
        leasedStream("ghlar", now.addSecs(20));
        QByteArray start;
        QCOMPARE(share_->run(2, PARLARA_SHARE_ACTOR, {app_, "start"}, &start), 0);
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
        QCOMPARE(share_->run(1, PARLARA_SHARE_ACTOR, {app_, "start"}, &start), 0);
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
        QByteArray seen;  // what it said but its signs of life
        for (const QByteArray& line : out.split('\n')) {
            if (!line.startsWith("ALIVE ")) seen += line + '\n';
        }
        QVERIFY2(kept, seen.constData());
        const QString notice = test::Said(out, "NOTICE");
        QVERIFY2(!notice.isEmpty() && notice.section(' ', 0, 0).toLongLong() - cutAt < 6000,
                 seen.constData());
        // No moment without an answer from the window while the link was cut.
        qint64 last = 0, longest = 0;
        for (const QByteArray& line : out.split('\n')) {
            if (!line.startsWith("ALIVE ")) continue;
            const qint64 at = line.mid(6).toLongLong();
            if (last > 0 && at > cutAt) longest = std::max(longest, at - last);
            last = at;
        }
        QVERIFY2(longest > 0 && longest < 1500, qPrintable(QString::number(longest)));

        const QString slice = RecordingName(test::Said(out, "RECORDING").chopped(1));
        const QString keptName = KeptName(slice);
        const QString keptFolder = share_->scratch(QString("computer-%1/data").arg(computer)) +
                                   "/parlara/kept recordings/" + keptName + ".story";
        const QStringList files = test::entries(keptFolder);
        QVERIFY2(files.contains(keptName + ".wav") && files.contains("picture01.gif") &&
                     files.contains("timing"),
                 qPrintable(files.join(", ")));
        // The whole recording, also what was said after the cut.
        const double ms = test::soundInfo(keptFolder + "/" + keptName + ".wav").lengthMs();
        QVERIFY2(ms > 20000, qPrintable(QString::number(ms)));
        QVERIFY(test::rms(test::readMono(keptFolder + "/" + keptName + ".wav", 15000)) > 0.05);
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
        QCOMPARE(share_->run(2, PARLARA_SHARE_ACTOR, {app_, "start"}, &start), 0);
        COMPARE_SEEN(start, (QStringList{}));
        QCOMPARE(test::readFile(serverFolder + "/" + streams.first()), streamBytes);

        if (staleLease) {
            QFile lease(serverFolder + "/" + QString(streams.first()).replace(".wav", ".lease"));
            QVERIFY(lease.open(QIODevice::ReadWrite));
            QVERIFY(lease.setFileTime(QDateTime::currentDateTime().addSecs(-90),
                                      QFileDevice::FileModificationTime));
        }
        QCOMPARE(share_->run(recoveredBy, PARLARA_SHARE_ACTOR, {app_, "start"}, &start), 0);
        COMPARE_SEEN(start, (QStringList{kKept}));
        QVERIFY2(start.contains("kept it as \"" + slice.toUtf8() + "\"."), start.constData());
        for (int computer : {1, 2, 3}) {
            QCOMPARE(share_->run(computer, PARLARA_SHARE_ACTOR, {app_, "start"}, &start), 0);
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

QTEST_MAIN(TestSmbShare)
#include "test_smb_share.moc"
