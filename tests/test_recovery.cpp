// Recordings cut short: WAV headers repaired from the data on disk, the lease that keeps a
// recording in progress out of reach, and the start-up repair of unfinished recordings.
#include <sndfile.h>

#include <QDir>
#include <QProcess>
#include <QtTest>
#include <future>
#include <memory>
#include <thread>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "sound/Recovery.h"
#include "sound/WavStreamWriter.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"
#include "support/Unprivileged.h"

using namespace parlara;

namespace {

// A stream file as a crash leaves it: `frames` frames of a ramp on disk, but a header that only
// counts the frames of its last update, and half a frame (or block) trailing.
void writeCutShort(const QString& path, const WavFormat& format, qint64 frames,
                   qint64 framesInHeader) {
    WavStreamWriter writer;
    QVERIFY(writer.open(path, format));
    std::vector<int16_t> samples(size_t(frames * format.channels));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t((i * 37) % 20000 - 10000);
    QVERIFY(writer.write(samples.data(), framesInHeader));
    writer.flush();
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray header = f.read(4096);
    f.close();
    QVERIFY(
        writer.write(samples.data() + framesInHeader * format.channels, frames - framesInHeader));
    QVERIFY(writer.close());
    // Put the stale header back and leave a torn last frame.
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 dataAt = header.indexOf("data") + 8;
    QVERIFY(dataAt > 8);
    f.write(header.left(dataAt));
    f.seek(f.size());
    f.write("\x01", 1);
}

}  // namespace

class TestRecovery : public QObject {
    Q_OBJECT

  private slots:
    void repairHeader_data() {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<qint64>("expectedFrames");  // what a reader finds after the repair
        // 4-bit blocks hold 505 frames (the last one padded); one byte is a whole 8-bit frame.
        QTest::newRow("low (IMA ADPCM)") << 16000 << 1 << 4 << qint64(31 * 505);
        QTest::newRow("medium (8-bit)") << 44100 << 1 << 8 << qint64(15555);
        QTest::newRow("high (16-bit stereo)") << 44100 << 2 << 16 << qint64(15554);
    }
    void repairHeader() {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(qint64, expectedFrames);
        QTemporaryDir dir;
        const QString path = dir.filePath("capture-abcdef.wav");
        writeCutShort(path, {rate, channels, bits}, 15554, 4000);
        const test::SoundInfo before = test::soundInfo(path);
        QVERIFY(!before.ok || before.frames < expectedFrames);

        QString why;
        QVERIFY2(RepairWavHeader(path, &why), qPrintable(why));
        const test::SoundInfo after = test::soundInfo(path);
        QVERIFY(after.ok);
        QCOMPARE(after.rate, rate);
        QCOMPARE(after.channels, channels);
        QCOMPARE(after.frames, expectedFrames);
        // A repaired file stays repaired.
        QVERIFY(RepairWavHeader(path));
        QCOMPARE(test::soundInfo(path).frames, expectedFrames);
    }

    void repairRefusesOtherFiles() {
        QTemporaryDir dir;
        for (const QByteArray& bytes :
             {QByteArray(), QByteArray("RIFF\0\0\0\0WAVE", 12), QByteArray(200, 'x'),
              // A format chunk too short to hold a block size: none is read from beyond it
              // (found by the fuzzer).
              QByteArray::fromBase64(
                  "UklGRjQBAABXQVZFZm10IAEAAAARAGRhdGEBY3QGAAAAJMwyIhCZy72sUqo=")}) {
            test::writeFile(dir.filePath("x.wav"), bytes);
            QString why;
            QVERIFY(!RepairWavHeader(dir.filePath("x.wav"), &why));
            QVERIFY(!why.isEmpty());
            QCOMPARE(test::readFile(dir.filePath("x.wav")), bytes);
        }
    }

    // A chunk whose length (read as 32 bits) wraps its step to nothing: refused at once, not
    // read over and over (found by the fuzzer; a start would never have ended).
    void repairNeverHangs() {
        QTemporaryDir dir;
        QByteArray bytes = QByteArray("RIFF\x40\0\0\0WAVEjunk\xf7\xff\xff\xff", 20);
        bytes += QByteArray(40, '\0');
        const QString path = dir.filePath("x.wav");
        test::writeFile(path, bytes);
        auto done = std::make_shared<std::promise<QString>>();
        std::future<QString> repaired = done->get_future();
        std::thread([path, done] {
            QString why;
            RepairWavHeader(path, &why);
            done->set_value(why);
        }).detach();
        QVERIFY2(repaired.wait_for(std::chrono::seconds(5)) == std::future_status::ready,
                 "the repair still runs after 5 s");
        QCOMPARE(repaired.get(), QString("no sound data in the file"));
        QCOMPARE(test::readFile(path), bytes);
    }

    // Whose stream it is, by its lease: only a stream nobody writes any more is repaired.
    void leaseDecidesRepair_data() {
        QTest::addColumn<QString>("lease");   // "" none; else a template of the lease's fields
        QTest::addColumn<int>("ageSeconds");  // how long ago it was last renewed
        QTest::addColumn<bool>("repaired");
        const LeaseHolder self = ThisProgram();
        QTest::newRow("no lease") << QString() << 0 << true;
        QTest::newRow("this program, renewed") << "%self" << 0 << false;
        QTest::newRow("this program, not renewed for long") << "%self" << 300 << true;
        QTest::newRow("another computer, renewed") << "%other" << 5 << false;
        QTest::newRow("another computer, stale") << "%other" << 120 << true;
        QTest::newRow("a program of this computer that ended") << "%dead" << 0 << true;
        QTest::newRow("this computer before it started again") << "%oldboot" << 0 << true;
        QTest::newRow("unreadable lease text") << "garbage" << 0 << false;
    }
    void leaseDecidesRepair() {
        QFETCH(QString, lease);
        QFETCH(int, ageSeconds);
        QFETCH(bool, repaired);
        test::TempAppFolder folder;
        const QString saved = folder.file("parlara saved speech");
        const QString rec = saved + "/kjnsirug.story";
        QDir().mkpath(rec);
        const QString stream = rec + "/capture-aaaaaa.wav";
        writeCutShort(stream, {44100, 1, 16}, 4410, 441);
        LeaseHolder holder = ThisProgram();
        if (lease == "%other") holder.machine = "another computer";
        if (lease == "%oldboot") holder.boot = "an earlier start";
        if (lease == "%dead") {
            QProcess ended;
            ended.start("true");
            QVERIFY(ended.waitForFinished());
            holder.pid = ended.processId();
        }
        if (!lease.isEmpty()) {
            const QByteArray text =
                lease.startsWith('%')
                    ? QString("host=%1\nmachine=%2\nboot=%3\npid=%4\nstarted=%5\n")
                          .arg(holder.host, holder.machine, holder.boot)
                          .arg(holder.pid)
                          .arg(holder.started)
                          .toUtf8()
                    : lease.toUtf8();
            test::writeFile(LeaseFileOf(stream), text);
            QFile f(LeaseFileOf(stream));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                  QFileDevice::FileModificationTime));
        }
        const QByteArray before = test::readFile(stream);
        QCOMPARE(RecoverUnfinishedRecordings(saved),
                 repaired ? QStringList{"kjnsirug"} : QStringList{});
        if (repaired) {
            QCOMPARE(test::entries(rec), (QStringList{"kjnsirug.wav", "timing"}));
            QCOMPARE(test::soundInfo(rec + "/kjnsirug.wav").frames, 4410);
        } else {
            QCOMPARE(test::readFile(stream), before);
            QVERIFY(QFileInfo::exists(LeaseFileOf(stream)));
        }
        // Said once.
        QVERIFY(RecoverUnfinishedRecordings(saved).isEmpty());
    }

    // A stream made for a recording carries its lease from the first moment; both go together.
    void leasedStreamFile() {
        QTemporaryDir dir;
        const QString stream = MakeLeasedStreamFile(dir.path());
        QVERIFY(QFileInfo(stream).fileName().startsWith("capture-"));
        QVERIFY(stream.endsWith(".wav"));
        const LeaseHolder held = ReadLease(test::readFile(LeaseFileOf(stream)));
        QCOMPARE(held.pid, ThisProgram().pid);
        QCOMPARE(held.machine, ThisProgram().machine);
        QVERIFY(held.started > 0);
        QVERIFY(!KnownDeadHere(held));
        QVERIFY(StreamMayBeLive(stream, ShareClockNow(dir.path())));
        DropLease(stream);
        QVERIFY(!StreamMayBeLive(stream, ShareClockNow(dir.path())));
        QCOMPARE(MakeLeasedStreamFile(dir.filePath("missing")), QString());
        // Nothing is left of the clock's probe.
        QCOMPARE(test::entries(dir.path()), QStringList{QFileInfo(stream).fileName()});
    }

    // A repair that could not name the sound is not reported: it is tried again next time.
    void reportedOnlyWhenKept() {
        test::TempAppFolder folder;
        const QString saved = folder.file("parlara saved speech");
        const QString rec = saved + "/kjnsirug.story";
        QDir().mkpath(rec);
        writeCutShort(rec + "/capture-aaaaaa.wav", {44100, 1, 16}, 4410, 441);
        QFile::setPermissions(rec + "/capture-aaaaaa.wav", QFile::Permissions(0x6666));
        test::openToAll(folder.path());
        test::openToAll(saved);
        test::makeReadOnly(rec);
        const int reported =
            test::runUnprivileged([&] { return int(RecoverUnfinishedRecordings(saved).size()); });
        QCOMPARE(reported, 0);
        QFile::setPermissions(rec, QFile::Permissions(0x7755));
        QCOMPARE(RecoverUnfinishedRecordings(saved), QStringList{"kjnsirug"});
    }

    void startupKeepsUnfinishedRecordings() {
        test::TempAppFolder folder;
        const QString saved = folder.file("parlara saved speech");
        opts().SavedSpeechFolder = saved;
        // Cut short after one change of picture.
        const QString cut = saved + "/kjnsirug.story";
        QDir().mkpath(cut);
        writeCutShort(cut + "/capture-aaaaaa.wav", {44100, 1, 16}, 44100, 22050);
        test::writeFile(cut + "/picture01.gif", "GIF89a");
        test::writeFile(cut + "/picture02.jpg", "jpeg");
        test::writeFile(cut + "/timing", " 0.6 \r\n");
        // Cut short before its timing was ever written (an older program).
        const QString early = saved + "/lkjnsir.story";
        QDir().mkpath(early);
        writeCutShort(early + "/capture-bbbbbb.wav", {16000, 1, 4}, 5050, 505);
        // Being recorded right now (by this or another computer): never touched.
        const QString live = saved + "/hlarjnla.story";
        QDir().mkpath(live);
        const QString liveStream = MakeLeasedStreamFile(live);
        writeCutShort(liveStream, {44100, 1, 16}, 4410, 441);
        const QByteArray liveBytes = test::readFile(liveStream);
        // A finished recording.
        const QString done = saved + "/Holiday.story";
        test::writeFile(done + "/Holiday.wav", "RIFF");
        test::writeFile(done + "/timing", " \r\n");

        ScopedDialogs d;
        KeepUnfinishedRecordingsInBackground();  // as the program starts it
        QTRY_COMPARE(d->shown.size(), size_t(1));
        QCOMPARE(d->titles(), QStringList{"Unfinished recording kept"});
        QCOMPARE(d->texts().first(),
                 QString("Parlara found a recording that was not finished and kept it as "
                         "\"kjnsirug\".\nParlara found a recording that was not finished and "
                         "kept it as \"lkjnsir\"."));

        QCOMPARE(test::entries(cut),
                 (QStringList{"kjnsirug.wav", "picture01.gif", "picture02.jpg", "timing"}));
        QCOMPARE(test::soundInfo(cut + "/kjnsirug.wav").frames, 44100);
        QCOMPARE(RecordingSoundFile(cut), cut + "/kjnsirug.wav");
        QCOMPARE(test::readFile(cut + "/timing"), QByteArray(" 0.6 \r\n"));
        QCOMPARE(test::entries(early), (QStringList{"lkjnsir.wav", "timing"}));
        QCOMPARE(test::soundInfo(early + "/lkjnsir.wav").frames, 5050);
        QCOMPARE(test::readFile(early + "/timing"), QByteArray(" \r\n"));
        QCOMPARE(test::readFile(liveStream), liveBytes);
        QCOMPARE(test::entries(done), (QStringList{"Holiday.wav", "timing"}));
        QCOMPARE(ListRecordings(saved).size(), 4);

        // Said once: the next start finds nothing left to repair; the live one once its program
        // has let it go.
        QVERIFY(RecoverUnfinishedRecordings(saved).isEmpty());
        DropLease(liveStream);
        QCOMPARE(RecoverUnfinishedRecordings(saved), QStringList{"hlarjnla"});
        QVERIFY(RecoverUnfinishedRecordings(saved).isEmpty());
    }

    // Streams are left only in folders still under a temporary name: named recordings, however
    // many, are not looked into.
    void looksOnlyWhereStreamsCanBe() {
        QTemporaryDir saved;
        for (const char* name : {"kjnsirug", "ierjf", "Holiday", "kjnsirugxyz", "abc"}) {
            QDir().mkpath(saved.filePath(QString(name) + ".story"));
        }
        QDir().mkpath(saved.filePath("lkjnsir"));  // no recording
        QCOMPARE(TemporaryRecordingFolders(saved.path()),
                 (QStringList{saved.filePath("ierjf.story"), saved.filePath("kjnsirug.story")}));
    }
};

QTEST_MAIN(TestRecovery)
#include "test_recovery.moc"
