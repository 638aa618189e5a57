// The file that keeps the mode to restore while the display is switched: what a damaged or
// foreign file gives (nothing), where it lives, and whose it is.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/ComputerName.h"
#include "platform/DisplayModeRecord.h"

using namespace parlara::platform;

namespace {

DisplayModeRecord sample() {
    DisplayModeRecord r;
    r.pid = 4242;
    r.crtc = 63;
    r.mode = 66;
    r.switchedTo = 70;
    r.rotation = 1;
    r.x = 1024;
    r.y = 0;
    r.outputs = {64, 65};
    r.screenWidth = 2048;
    r.screenHeight = 768;
    return r;
}

// The sample's text with one line replaced (or removed when `line` is empty).
QByteArray withLine(const QByteArray& key, const QByteArray& line) {
    QByteArrayList lines = DisplayModeRecordText(sample()).split('\n');
    for (QByteArray& l : lines) {
        if (l.startsWith(key + " ")) l = line;
    }
    return lines.join('\n');
}

// A process id that no program has any more.
pid_t endedPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace

class TestDisplayModeRecord : public QObject {
    Q_OBJECT

  private slots:
    void textRoundTrip() {
        const QByteArray text = DisplayModeRecordText(sample());
        const auto back = ParseDisplayModeRecord(text);
        QVERIFY(back);
        QVERIFY(*back == sample());
    }

    // Anything but one whole record gives nothing, so no stray numbers reach the display.
    void damagedTextGivesNothing_data() {
        QTest::addColumn<QByteArray>("text");
        const QByteArray whole = DisplayModeRecordText(sample());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("other header")
            << "parlara display mode 2\n" + whole.mid(whole.indexOf('\n') + 1);
        QTest::newRow("cut short") << whole.left(whole.indexOf("switched"));
        QTest::newRow("no mode") << withLine("mode", "");
        QTest::newRow("mode not a number") << withLine("mode", "mode 66x");
        QTest::newRow("mode zero") << withLine("mode", "mode 0");
        QTest::newRow("negative pid") << withLine("pid", "pid -1");
        QTest::newRow("no outputs") << withLine("outputs", "outputs");
        QTest::newRow("output zero") << withLine("outputs", "outputs 64 0");
        QTest::newRow("rotation zero") << withLine("rotation", "rotation 0");
        QTest::newRow("one coordinate") << withLine("position", "position 1024");
        QTest::newRow("screen of no size") << withLine("screen", "screen 0 768");
        QTest::newRow("key twice") << whole + "mode 70\n";
        QTest::newRow("binary") << QByteArray("\x00\xff\x10parlara", 10);
    }
    void damagedTextGivesNothing() {
        QFETCH(QByteArray, text);
        QVERIFY(!ParseDisplayModeRecord(text));
    }

    void fileRoundTripAndBadFiles() {
        QTemporaryDir dir;
        const QString path = dir.filePath("record");
        QVERIFY(!ReadDisplayModeRecord(path));  // none yet
        QVERIFY(WriteDisplayModeRecord(path, sample()));
        const auto back = ReadDisplayModeRecord(path);
        QVERIFY(back && *back == sample());

        // A folder where the file should be, an oversized file, a missing folder.
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        QVERIFY(!ReadDisplayModeRecord(dir.filePath("folder")));
        QFile big(dir.filePath("big"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write(DisplayModeRecordText(sample()) + QByteArray(5000, '\n'));
        big.close();
        QVERIFY(!ReadDisplayModeRecord(big.fileName()));
        QVERIFY(!WriteDisplayModeRecord(dir.filePath("missing/record"), sample()));
        QVERIFY(!WriteDisplayModeRecord(QString(), sample()));
    }

    // One file per X server, inside the runtime folder whatever the display's name holds.
    void pathPerServer() {
        QTemporaryDir runtime;
        QVERIFY(QFile::setPermissions(runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        const QString zero = DisplayModeRecordPath(":0");
        QCOMPARE(QFileInfo(zero).absolutePath(), QFileInfo(runtime.path()).absoluteFilePath());
        QCOMPARE(DisplayModeRecordPath(":0.0"), zero);
        QVERIFY(DisplayModeRecordPath(":1") != zero);
        // Named by computer too: a runtime folder on a shared home never mixes two computers'.
        QVERIFY2(zero.contains(ComputerName()), qPrintable(zero));
        const QString odd = DisplayModeRecordPath("../../etc/x:3");
        QCOMPARE(QFileInfo(odd).absolutePath(), QFileInfo(runtime.path()).absoluteFilePath());
        qunsetenv("XDG_RUNTIME_DIR");
    }

    // A record is left to its program while that runs (this one too, or another Parlara); an
    // ended one's is free, and so is one whose number was given again to another program.
    void ownerRuns() {
        DisplayModeRecord r = sample();
        r.pid = ::getpid();
        QVERIFY(RecordOwnerRuns(r));
        r.pid = endedPid();
        QVERIFY(!RecordOwnerRuns(r));

        QTemporaryDir dir;
        const QString parlara = dir.filePath("parlara");
        QVERIFY(QFile::copy("/bin/sleep", parlara));
        QVERIFY(QFile::setPermissions(parlara, QFile::ReadOwner | QFile::ExeOwner));
        QProcess anotherParlara, browser;
        anotherParlara.start(parlara, {"60"});
        browser.start("/bin/sleep", {"60"});
        QVERIFY(anotherParlara.waitForStarted() && browser.waitForStarted());
        r.pid = anotherParlara.processId();
        QVERIFY(RecordOwnerRuns(r));
        r.pid = browser.processId();
        QVERIFY(!RecordOwnerRuns(r));
        anotherParlara.kill();
        browser.kill();
        anotherParlara.waitForFinished();
        browser.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestDisplayModeRecord)
#include "test_display_mode_record.moc"
