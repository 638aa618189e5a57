// The real program on the X display, recording from the test sound server, is ended mid-recording:
// killed outright (SIGKILL) at three moments, or asked to end (SIGTERM, SIGHUP). What the pupil
// said, the pictures and their timing must be there afterwards.
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "core/Globals.h"
#include "core/OptionsFile.h"
#include "core/RecordingFolder.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"

using namespace parlara;

namespace {

QString xdotool(const QStringList& args) {
    return test::runTool("xdotool", args, 5000).trimmed();
}

// The first visible window whose name matches; empty when none came in time.
QString waitWindow(const QString& name, int timeoutMs = 15000) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        const QString ids = xdotool({"search", "--onlyvisible", "--name", name});
        if (!ids.isEmpty()) return ids.split('\n').first();
        test::runFor(100);
    }
    return {};
}

QRect geometry(const QString& window) {
    QRect r;
    for (const QString& line : xdotool({"getwindowgeometry", "--shell", window}).split('\n')) {
        const QStringList kv = line.split('=');
        if (kv.size() != 2) continue;
        const int v = kv[1].toInt();
        if (kv[0] == "X") r.moveLeft(v);
        if (kv[0] == "Y") r.moveTop(v);
        if (kv[0] == "WIDTH") r.setWidth(v);
        if (kv[0] == "HEIGHT") r.setHeight(v);
    }
    return r;
}

void click(QPoint at) {
    xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// Clicks a point of the window (in its own coordinates).
void clickIn(const QString& window, QPoint at) {
    click(geometry(window).topLeft() + at);
}

// Where the recording window's controls are.
const QPoint kFirstSet{370, 199};
const QPoint kUseThese{501, 460};
const QPoint kStartPrompt{392, 493};
const QPoint kNextPicturePrompt{512, 509};
const QPoint kRecordButton{59, 502};

}  // namespace

class TestCrashRecovery : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString app_;
    std::unique_ptr<QProcess> program_;
    test::MicFeeder mic_;

    QString saved() const { return app_ + "/parlara saved speech"; }

    // A fresh application folder with a one-set picture collection and options that show the
    // recording window with a caption (so it can be found by name).
    void makeAppFolder() {
        dir_ = std::make_unique<QTemporaryDir>();
        app_ = dir_->path() + "/app";
        QProcess cp;
        cp.start("cp", {"-r", PARLARA_APP_DIR, app_});
        QVERIFY(cp.waitForFinished(30000) && cp.exitCode() == 0);
        QDir(app_ + "/parlara picture sets/A day at the park.storypics").removeRecursively();
        QVERIFY(QFileInfo(app_ + "/parlara picture sets/In the kitchen.storypics").isDir());
        Options o;
        o.PictureSetsFolder = app_ + "/parlara picture sets";
        o.SymbolsFolder = app_ + "/symbols";
        o.EndingsFolder = app_ + "/endings";
        o.SavedSpeechFolder = saved();
        o.MovingWindows = true;
        o.RecordQuality = 3;
        o.Password = "quince";
        test::writeFile(app_ + "/parlara.options", SerializeOptions(o));
        test::writeFile(app_ + "/stpath.stp", SerializePointerFile(app_));
        QDir().mkpath(saved());
    }

    void startProgram() {
        program_ = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        program_->setProcessEnvironment(env);
        program_->setProcessChannelMode(QProcess::MergedChannels);
        program_->start(app_ + "/parlara", {});
        QVERIFY(program_->waitForStarted(5000));
    }

    void endProgram() {
        if (program_ && program_->state() != QProcess::NotRunning) {
            program_->kill();
            program_->waitForFinished(5000);
        }
    }

    // From the introduction to a running recording of "In the kitchen"; returns the window.
    QString startRecording() {
        const QString intro = waitWindow("^Parlara introduction$");
        if (intro.isEmpty()) return {};
        click(geometry(intro).center());
        test::runFor(500);
        const QString menu = waitWindow("^Parlara$");
        if (menu.isEmpty()) return {};
        const QRect m = geometry(menu);
        click({m.x() + m.width() / 2, m.y() + 184 + 35});  // "Tell your story"
        const QString window = waitWindow("^Here's where you record things$");
        if (window.isEmpty()) return {};
        test::runFor(500);
        clickIn(window, kFirstSet);
        test::runFor(300);
        clickIn(window, kUseThese);
        test::runFor(800);
        clickIn(window, kStartPrompt);
        return window;
    }

    // The one recording folder in the saved speech folder.
    QString recordingFolder() const {
        const QStringList all = ListRecordings(saved());
        return all.size() == 1 ? all.first() : QString();
    }

  private slots:
    void initTestCase() {
        PARLARA_REQUIRE_PULSE();
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X display of the tests");
        QVERIFY(mic_.tone(440));
    }
    void cleanup() { endProgram(); }

    void killedMidRecording_data() {
        QTest::addColumn<int>("changes");  // changes of picture before the kill
        QTest::addColumn<bool>("paused");  // killed while paused
        QTest::newRow("before the first change") << 0 << false;
        QTest::newRow("after two changes") << 2 << false;
        QTest::newRow("while paused") << 1 << true;
    }
    void killedMidRecording() {
        QFETCH(int, changes);
        QFETCH(bool, paused);
        makeAppFolder();
        startProgram();
        const QString window = startRecording();
        QVERIFY2(!window.isEmpty(), program_->readAll().constData());
        QElapsedTimer talking;
        talking.start();
        qint64 recordedMs = 0;
        for (int i = 0; i < changes; ++i) {
            test::runFor(1600);  // the next-picture prompt comes after a second
            recordedMs += talking.elapsed();
            clickIn(window, kNextPicturePrompt);  // next picture: paused
            test::runFor(300);
            if (paused && i == changes - 1) break;
            clickIn(window, kRecordButton);
            talking.restart();
        }
        if (!paused) {
            test::runFor(1800);
            recordedMs += talking.elapsed();
        } else {
            test::runFor(1000);
        }
        const QString folder = recordingFolder();
        QVERIFY(!folder.isEmpty());
        ::kill(pid_t(program_->processId()), SIGKILL);
        QVERIFY(program_->waitForFinished(5000));
        QVERIFY2(!RecordingSoundFile(folder).isEmpty() ||
                     !QDir(folder).entryList({"capture-*.wav"}).isEmpty(),
                 qPrintable(test::entries(folder).join(", ")));

        // The next start repairs it and says so once.
        startProgram();
        QVERIFY2(!waitWindow("^Unfinished recording kept$").isEmpty(),
                 program_->readAll().constData());
        const QString name = RecordingName(folder);
        QStringList expected{name + ".wav"};
        for (int p = 1; p <= changes + 1; ++p) expected << PictureCopyName(p, ".gif").left(9);
        QStringList found;
        for (const QString& e : test::entries(folder)) {
            found << (e.startsWith("picture") && e != "picture set.txt" ? e.left(9) : e);
        }
        expected << "timing"
                 << "picture set.txt";
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);
        const QStringList fields = ReadTimingFields(folder).value_or(QStringList());
        QCOMPARE(fields.size(), changes + 2);
        const test::SoundInfo info = test::soundInfo(folder + "/" + name + ".wav");
        QVERIFY(info.ok);
        qInfo("recorded about %lld ms, kept %.0f ms", recordedMs, info.lengthMs());
        // At most the last second is lost (and the server's first moments).
        QVERIFY2(info.lengthMs() > recordedMs - 1500 && info.lengthMs() < recordedMs + 500,
                 qPrintable(QString::number(info.lengthMs())));
        QVERIFY(info.lengthMs() / 1000.0 >= fields.at(changes).toDouble());
        QVERIFY(test::rms(test::readMono(folder + "/" + name + ".wav")) > 0.05);
        QCOMPARE(ListRecordings(saved()), QStringList{folder});
    }

    void askedToEnd_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void askedToEnd() {
        QFETCH(int, signal);
        makeAppFolder();
        startProgram();
        const QString window = startRecording();
        QVERIFY2(!window.isEmpty(), program_->readAll().constData());
        test::runFor(1600);
        clickIn(window, kNextPicturePrompt);
        test::runFor(300);
        clickIn(window, kRecordButton);
        test::runFor(1500);
        const QString folder = recordingFolder();
        QVERIFY(!folder.isEmpty());
        ::kill(pid_t(program_->processId()), signal);
        QVERIFY2(program_->waitForFinished(10000), "the program did not end");

        // Kept with its timing, the sound named after the folder as in every kept recording.
        const QString sound = RecordingName(folder) + ".wav";
        QStringList expected{"picture set.txt", "picture01.gif", "picture02.jpg", sound, "timing"};
        expected.sort();
        QCOMPARE(test::entries(folder), expected);
        QCOMPARE(ReadTimingFields(folder).value_or(QStringList()).size(), 3);
        const test::SoundInfo info = test::soundInfo(folder + "/" + sound);
        QVERIFY(info.ok);
        QVERIFY2(info.lengthMs() > 1500, qPrintable(QString::number(info.lengthMs())));
    }

    // Asked to end while a start-up question waits (the first start's warning): it ends.
    void askedToEndAtStart() {
        makeAppFolder();
        QFile::remove(app_ + "/parlara.options");
        QFile::remove(app_ + "/stpath.stp");
        startProgram();
        QVERIFY2(!waitWindow("^Parlara$").isEmpty(), program_->readAll().constData());
        ::kill(pid_t(program_->processId()), SIGTERM);
        QVERIFY2(program_->waitForFinished(10000), "the program did not end");
    }
};

QTEST_MAIN(TestCrashRecovery)
#include "xtest_crash_recovery.moc"
