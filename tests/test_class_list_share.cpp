// The Class recordings window on a computer of a real SMB share (support/SmbShare.h) with a
// class of 1,000 recordings: the first rows show while the rest are still being read; every row
// comes; recordings that another computer deletes or renames after the list was read are named
// when the teacher makes their videos, and the others are made; and with a share that has
// stopped answering the window still answers keys and closes while its reader waits.
#include <QProcess>
#include <QtTest>

#include "support/ClassShareProbe.h"
#include "support/SmbShare.h"
#include "support/TestEnv.h"

using namespace parlara;
using namespace parlara::test;

namespace {

constexpr int kRecordings = 1000;

// The probe's lines up to the one that starts with `last` (or its end).
QStringList linesUntil(QProcess& p, const QString& last, int timeoutMs) {
    QStringList lines;
    QByteArray pending;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        p.waitForReadyRead(100);
        pending += p.readAllStandardOutput();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            lines << QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (lines.back().startsWith(last)) return lines;
        }
        if (p.state() == QProcess::NotRunning && p.bytesAvailable() == 0) break;
    }
    return lines;
}

QStringList fields(const QStringList& lines, const QString& key) {
    for (const QString& line : lines) {
        if (line.startsWith(key + " ")) return line.mid(key.size() + 1).split(' ');
    }
    return {};
}

}  // namespace

class TestClassListShare : public QObject {
    Q_OBJECT

    std::unique_ptr<SmbShare> share_;
    QProcessEnvironment env_;

    QString speech() const { return share_->path() + "/speech"; }

  private slots:
    void initTestCase() {
        share_ = std::make_unique<SmbShare>(2);
        PARLARA_REQUIRE_SHARE(*share_);
        QVERIFY(MakeClassRecordings(share_->serverFolder() + "/speech", kRecordings));
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("QT_QPA_PLATFORM", "offscreen");
    }
    void cleanupTestCase() { share_.reset(); }

    void aClassOfAThousand() {
        const QString videos = share_->scratch("videos"), go = share_->scratch("go");
        QVERIFY(QDir().mkpath(videos));
        auto p = share_->start(1, QCoreApplication::applicationFilePath(),
                               {"--class-window", "list", speech(), videos, go}, env_);
        const QStringList listed = linesUntil(*p, "LISTED", 240000);
        const QStringList first = fields(listed, "FIRST"), all = fields(listed, "ALL");
        QVERIFY2(first.size() == 3 && all.size() == 3, qPrintable(listed.join('\n')));
        qInfo("first %s rows after %s ms; all %s after %s ms; longest unanswered %s ms",
              qPrintable(first[1]), qPrintable(first[0]), qPrintable(all[1]), qPrintable(all[0]),
              qPrintable(all[2]));
        // Shown before the whole class was read: the window did not wait for it.
        QCOMPARE(first[2], QString("1"));
        QVERIFY(first[1].toInt() < kRecordings);
        QCOMPARE(all[1].toInt(), kRecordings);

        // Another computer deletes one and renames another of the rows about to be used.
        QCOMPARE(share_->run(2, "rm", {"-r", speech() + "/Pupil 0005.story"}), 0);
        QCOMPARE(share_->run(2, "mv", {speech() + "/Pupil 0006.story", speech() + "/Zed.story"}),
                 0);
        writeFile(go, "go");
        const QStringList done = linesUntil(*p, "DONE", 120000);
        QVERIFY2(!done.isEmpty() && done.back() == "DONE", qPrintable(done.join('\n')));
        const QString summary = done.filter("MESSAGE Save as video|").value(0);
        // The program speaks English with its plural forms: one video, not "video(s)".
        QVERIFY2(summary.contains("|1 video saved in "), qPrintable(summary));
        for (const char* gone : {"Pupil 0005", "Pupil 0006"}) {
            QVERIFY2(summary.contains(QString("\"%1\": \"%1\" is no longer in the saved speech "
                                              "folder")
                                          .arg(gone)),
                     qPrintable(summary));
        }
        QCOMPARE(entries(videos), QStringList{"Pupil 0007.mp4"});
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }

    // The share stops answering: the window's thread goes on, and closing it is safe.
    void aShareThatStopsAnswering() {
        share_->cutLink(1);
        auto p = share_->start(1, QCoreApplication::applicationFilePath(),
                               {"--class-window", "stuck", speech()}, env_);
        const QStringList lines = linesUntil(*p, "CLOSED", 60000);
        share_->restoreLink(1);
        QVERIFY2(lines.contains("ANSWERED Pupil 1"), qPrintable(lines.join('\n')));
        QVERIFY2(lines.contains("CLOSED"), qPrintable(lines.join('\n')));
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }
};

int main(int argc, char** argv) {
    if (IsClassWindowProbe(argc, argv)) return RunClassWindowProbe(argc, argv);
    QCoreApplication app(argc, argv);
    TestClassListShare test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_class_list_share.moc"
