// Moving the admin folder's data to a new folder: everything the program reads goes along, and
// the move is all or nothing, whenever the program is killed and however full the disk.
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDirIterator>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "admin/NetworkSetupWindow.h"
#include "admin/OptionsWindow.h"
#include "core/Admin.h"
#include "core/AdminMove.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/OptionsFile.h"
#include "support/FifoTrap.h"
#include "support/SmallDisk.h"
#include "support/TestEnv.h"
#include "support/Windows.h"

using namespace parlara;
using test::entries;
using test::readFile;
using test::writeFile;

namespace {

// Every file below a folder with its bytes (links as "-> target"), for comparing whole trees.
QMap<QString, QByteArray> tree(const QString& folder) {
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = path.mid(folder.size() + 1);
        if (info.isSymLink()) {
            out[name] = "-> " + QFile::encodeName(info.symLinkTarget());
        } else if (info.isFile()) {
            out[name] = readFile(path);
        } else if (info.isDir()) {
            out[name] = "<folder>";
        }
    }
    return out;
}

// Slows the thread that makes it, as a busy computer or a slow share would: a signal every 2 ms
// whose handler sleeps 1.8 ms of it.
class SlowThread {
  public:
    SlowThread() : target_(::pthread_self()) {
        struct sigaction sa {};
        sa.sa_handler = [](int) {
            const timespec pause{0, 1800000};
            ::nanosleep(&pause, nullptr);
        };
        sa.sa_flags = SA_RESTART;
        sigemptyset(&sa.sa_mask);
        ::sigaction(SIGUSR2, &sa, nullptr);  // kept afterwards: a late signal stays harmless
        ticker_ = std::thread([this] {
            while (!stop_) {
                ::pthread_kill(target_, SIGUSR2);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~SlowThread() {
        stop_ = true;
        ticker_.join();
    }

  private:
    pthread_t target_;
    std::atomic<bool> stop_{false};
    std::thread ticker_;
};

}  // namespace

class TestAdminMove : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempAppFolder> env_;
    QTemporaryDir elsewhere_;
    QString admin_;

    // A school's admin folder as the program reads it: pictures, symbols, endings, the
    // picture shown for an empty set, recordings and a typing file saved beside them.
    void install() {
        env_ = std::make_unique<test::TempAppFolder>();
        admin_ = env_->path();
        Options& o = opts();
        o = Options();
        test::useAdminFolder(admin_);
        o.RecordQuality = 3;
        o.KbdSupport = true;
        SetPassword("Lemon");
        o.UsePassword = true;
        writeFile(o.PictureSetsFolder + "/Farm.storypics/cow.gif", "GIF89a cow");
        writeFile(o.PictureSetsFolder + "/Farm.storypics/hidden/pig.gif", "GIF89a pig");
        // A link inside a set that leads out of it: copied as the link, never followed.
        writeFile(elsewhere_.filePath("private/diary.txt"), "private");
        QVERIFY(QFile::link(elsewhere_.filePath("private"),
                            o.PictureSetsFolder + "/Farm.storypics/out"));
        writeFile(o.SymbolsFolder + "/star.gif", "GIF89a star");
        writeFile(o.EndingsFolder + "/the end.gif", "GIF89a end");
        writeFile(admin_ + "/nopictures.gif", "GIF89a none");
        writeFile(admin_ + "/parlara.keys", "Polish\r\n");  // the class's accent keys
        writeFile(o.SavedSpeechFolder + "/Ann.story/Ann.wav", QByteArray(300000, 'a'));
        writeFile(o.SavedSpeechFolder + "/Ann.story/timing", " 2.5 \r\n");
        writeFile(o.SavedSpeechFolder + "/Ann typed.txt", "Once upon a time\r\n");
        writeFile(o.SavedSpeechFolder + "/notes/not a recording.txt", "stays");
        QVERIFY(WriteAdminPathFile());
        QVERIFY(SaveOptions());
    }

    // What the program in use reads, as files and bytes.
    QMap<QString, QByteArray> dataOf(const QString& folder) {
        QMap<QString, QByteArray> all = tree(folder);
        for (auto it = all.begin(); it != all.end();) {
            const QString top = it.key().section('/', 0, 0);
            const bool moved =
                QStringList{"parlara picture sets", "symbols",      "endings",
                            "nopictures.gif",       "parlara.keys", "parlara saved speech"}
                    .contains(top) &&
                !it.key().startsWith("parlara saved speech/notes");
            it = moved ? std::next(it) : all.erase(it);
        }
        return all;
    }

    // A fresh start of the program: what it finds, and what it said.
    QStringList restart() {
        resetAppState();
        app().ApplicationFolder = admin_;
        ScopedDialogs seam;
        Initialise();
        CheckFolders();
        return seam->texts();
    }

    NetworkSetupWindow* openNetwork() {
        auto* options = static_cast<OptionsWindow*>(CreateOptionsWindow());
        options->show();
        options->Command5->click();
        return qobject_cast<NetworkSetupWindow*>(test::visibleWindow("frmNetworking"));
    }

    // Types the new folder and presses "Use my new folder", as a teacher would.
    void moveTo(NetworkSetupWindow* w, const QString& folder) {
        w->txtNewAdminFolder->setText(folder);
        w->cmdNewAdminDir->click();
    }

  private slots:
    void init() {
        install();
        qputenv("HOME", elsewhere_.path().toUtf8());
    }
    void cleanup() {
        test::closeAllWindows();
        env_.reset();
    }

    // Everything the program reads is copied, the options point at the new copies, and the
    // next start finds it all there.
    void everythingGoesAlong() {
        const QMap<QString, QByteArray> before = dataOf(admin_);
        const Options old = opts();
        QTemporaryDir share;
        const QString moved = share.path() + "/parlara";
        ScopedDialogs seam;
        NetworkSetupWindow* w = openNetwork();
        moveTo(w, moved);
        QCOMPARE(seam->titles(),
                 (QStringList{"Parlara Save setup", "Changing saved speech location"}));
        QCOMPARE(app().AdminFolder, moved);
        QCOMPARE(dataOf(moved), before);
        QVERIFY(QFileInfo(moved + "/parlara picture sets/Farm.storypics/out").isSymLink());
        QVERIFY(!QFileInfo::exists(moved + "/parlara saved speech/notes"));
        const Options& o = opts();
        QCOMPARE(o.PictureSetsFolder, moved + "/parlara picture sets");
        QCOMPARE(o.SymbolsFolder, moved + "/symbols");
        QCOMPARE(o.EndingsFolder, moved + "/endings");
        QCOMPARE(o.SavedSpeechFolder, moved + "/parlara saved speech");
        QCOMPARE(entries(moved), (QStringList{"endings", "nopictures.gif", "parlara picture sets",
                                              "parlara saved speech", "parlara.keys",
                                              "parlara.options", "symbols"}));
        QVERIFY(!QFileInfo::exists(admin_ + "/" + kMoveNoteName));
        // The data stays where it was too, and the next start uses the new folder.
        QCOMPARE(dataOf(admin_), before);
        QCOMPARE(restart(), QStringList{});
        QCOMPARE(app().AdminFolder, moved);
        QCOMPARE(opts().RecordQuality, old.RecordQuality);
        QCOMPARE(opts().Password, old.Password);
        QCOMPARE(opts().SymbolsFolder, moved + "/symbols");
        QCOMPARE(app().AccentKeyChoice, QStringList{"Polish"});
        QCOMPARE(app().StartupProblems, QString());
    }

    // A folder that already holds data of the program keeps it beside what is moved in.
    void intoAFolderThatHoldsData() {
        QTemporaryDir share;
        writeFile(share.path() + "/parlara picture sets/Old.storypics/a.gif", "old set");
        writeFile(share.path() + "/parlara picture sets/Farm.storypics/cow.gif", "older cow");
        writeFile(share.path() + "/readme.txt", "the school's own");
        ScopedDialogs seam;
        moveTo(openNetwork(), share.path());
        QCOMPARE(app().AdminFolder, share.path());
        const QString sets = share.path() + "/parlara picture sets";
        QCOMPARE(readFile(sets + "/Old.storypics/a.gif"), QByteArray("old set"));
        QCOMPARE(readFile(sets + "/Farm.storypics/cow.gif"), QByteArray("GIF89a cow"));
        QCOMPARE(readFile(share.path() + "/readme.txt"), QByteArray("the school's own"));
        QVERIFY(!entries(share.path()).join(' ').contains(".parlara-move"));
    }

    // Killed at any moment of the move, the data in use is either wholly in the new folder with
    // the pointer switched, or wholly where it was; the next start tidies what was half-made and
    // says nothing about missing options.
    void killedAtAnyMoment_data() {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("intoExisting");  // the new folder held data of its own before
        QTest::addColumn<bool>("switched");
        for (bool existing : {false, true}) {
            const QString tag = existing ? " (folder with data)" : "";
            QTest::newRow(qPrintable("noted" + tag)) << "noted" << existing << false;
            QTest::newRow(qPrintable("copying" + tag)) << "copying" << existing << false;
            QTest::newRow(qPrintable("copied" + tag)) << "copied" << existing << false;
            QTest::newRow(qPrintable("picture sets placed" + tag))
                << "placed parlara picture sets" << existing << false;
            QTest::newRow(qPrintable("options placed" + tag))
                << "placed parlara.options" << existing << false;
            QTest::newRow(qPrintable("switched" + tag)) << "switched" << existing << true;
        }
    }
    void killedAtAnyMoment() {
        QFETCH(QString, when);
        QFETCH(bool, intoExisting);
        QFETCH(bool, switched);
        QTemporaryDir share;
        const QString target = share.path() + (intoExisting ? "" : "/new admin");
        if (intoExisting) {
            writeFile(target + "/parlara picture sets/Old.storypics/a.gif", "old set");
            writeFile(target + "/parlara.options", "an old options file");
        }
        const QMap<QString, QByteArray> oldData = dataOf(admin_), targetBefore = tree(share.path());
        const QByteArray oldOptions = readFile(admin_ + "/parlara.options");
        const QByteArray pointer = readFile(admin_ + "/stpath.stp");
        AdminMovePlan plan;
        QCOMPARE(PlanAdminMove(target, &plan), QString());

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The program, killed outright at that moment.
            auto die = [&](const QString& step) {
                if (step == when) ::raise(SIGKILL);
            };
            MoveAdminFolder(
                plan,
                [&](qint64 bytes, const QString&) {
                    if (when == "copying" && bytes > 100000) ::raise(SIGKILL);
                    return true;
                },
                die);
            ::_exit(3);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "not killed where meant");

        QCOMPARE(restart(), QStringList{});
        QVERIFY(!QFileInfo::exists(admin_ + "/" + kMoveNoteName));
        QCOMPARE(dataOf(admin_), oldData);  // copied from, never changed
        if (switched) {
            QCOMPARE(app().AdminFolder, target);
            QCOMPARE(dataOf(target).value("parlara saved speech/Ann.story/Ann.wav"),
                     oldData.value("parlara saved speech/Ann.story/Ann.wav"));
            QCOMPARE(opts().PictureSetsFolder, target + "/parlara picture sets");
            QVERIFY(!entries(target).join(' ').contains(".parlara-move"));
        } else {
            QCOMPARE(app().AdminFolder, admin_);
            QCOMPARE(readFile(admin_ + "/stpath.stp"), pointer);
            QCOMPARE(readFile(admin_ + "/parlara.options"), oldOptions);
            QCOMPARE(tree(share.path()), targetBefore);  // nothing half-made is left
        }
        QCOMPARE(opts().RecordQuality, 3);
        QVERIFY(opts().KbdSupport && opts().UsePassword);
        QVERIFY(PasswordMatches("lemon"));
    }

    // Too little room on the new drive: refused before anything is copied. A disk that fills up
    // during the copy (another program writing): undone. The teacher stays in network setup
    // with the admin folder as it was, and is told why.
    void fullDisk_data() {
        QTest::addColumn<bool>("fillsDuringCopy");
        QTest::newRow("too little room") << false;
        QTest::newRow("filled during the copy") << true;
    }
    void fullDisk() {
        QFETCH(bool, fillsDuringCopy);
        test::SmallDisk disk(fillsDuringCopy ? 2048 : 256);
        PARLARA_REQUIRE_SMALL_DISK(disk);
        const QMap<QString, QByteArray> oldData = dataOf(admin_);
        const QByteArray pointer = readFile(admin_ + "/stpath.stp");
        const Options before = opts();
        const QString target = disk.path() + "/parlara";
        if (fillsDuringCopy) {
            AdminMovePlan plan;
            QCOMPARE(PlanAdminMove(target, &plan), QString());
            QVERIFY(disk.fill(100000));  // after the room was counted
            const AdminMoveOutcome outcome = MoveAdminFolder(plan);
            QVERIFY(!outcome.moved);
            QVERIFY2(outcome.problem.contains("No space left on device"),
                     qPrintable(outcome.problem));
        } else {
            ScopedDialogs seam;
            NetworkSetupWindow* w = openNetwork();
            moveTo(w, target);
            QCOMPARE(seam->titles(), QStringList{"Parlara Save setup"});
            QVERIFY2(seam->texts().at(0).startsWith("Parlara couldn't move its data to " + target +
                                                    ": there is not enough room there: the data "
                                                    "needs "),
                     qPrintable(seam->texts().at(0)));
            QVERIFY(
                seam->texts().at(0).endsWith("Nothing has been changed: the admin folder is "
                                             "still " +
                                             admin_ + "."));
            QCOMPARE(test::visibleWindow("frmNetworking"), w);
        }
        QCOMPARE(app().AdminFolder, admin_);
        QCOMPARE(opts(), before);
        QCOMPARE(readFile(admin_ + "/stpath.stp"), pointer);
        QCOMPARE(dataOf(admin_), oldData);
        disk.makeRoom();
        QCOMPARE(entries(disk.path()), QStringList{});
    }

    // Into the admin folder's own sub-folder, or into the picture sets it would copy: refused
    // before anything is made or copied.
    void intoItsOwnSubFolder_data() {
        QTest::addColumn<QString>("inside");
        QTest::newRow("the admin folder") << "backup";
        QTest::newRow("the picture sets") << "parlara picture sets/new";
    }
    void intoItsOwnSubFolder() {
        QFETCH(QString, inside);
        const QMap<QString, QByteArray> before = tree(admin_);
        const QString target = admin_ + "/" + inside;
        ScopedDialogs seam;
        moveTo(openNetwork(), target);
        QCOMPARE(seam->texts().size(), 1);
        QVERIFY2(seam->texts().at(0).contains("lies inside"), qPrintable(seam->texts().at(0)));
        QCOMPARE(app().AdminFolder, admin_);
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(tree(admin_), before);
    }

    // A move that takes several seconds (a school's recordings, a slow share) shows its
    // progress and ends moved: the progress reaching its end is no cancel. Only Cancel stops it.
    void slowMoveEndsMoved_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("left to run") << false;
        QTest::newRow("Cancel pressed") << true;
    }
    void slowMoveEndsMoved() {
        QFETCH(bool, cancel);
        const qint64 big = qint64(64) << 20;
        for (const QString name : {"Big", "Bigger", "Biggest"}) {
            const QString folder = opts().SavedSpeechFolder + "/" + name + ".story";
            writeFile(folder + "/timing", " 2.5 \r\n");
            QFile wav(folder + "/" + name + ".wav");
            QVERIFY(wav.open(QIODevice::WriteOnly) && wav.write("RIFF") == 4 && wav.resize(big));
        }
        // A slow share: each look at the window while copying takes a little while.
        bool progressShown = false;
        QTimer slowShare;
        slowShare.setInterval(0);
        connect(&slowShare, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<QProgressDialog*>(w);
                if (!progress || !progress->isVisible()) continue;
                progressShown = true;
                if (cancel) {
                    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
                }
            }
            QThread::msleep(5);
        });
        slowShare.start();
        QTemporaryDir share;
        const QString moved = share.path() + "/parlara";
        ScopedDialogs seam;
        NetworkSetupWindow* w = openNetwork();
        QElapsedTimer clock;
        clock.start();
        {
            SlowThread slow;
            moveTo(w, moved);
        }
        const qint64 took = clock.elapsed();
        slowShare.stop();
        QVERIFY2(progressShown, qPrintable(seam->texts().join(" | ")));
        if (cancel) {
            QCOMPARE(seam->texts().size(), 2);
            QVERIFY2(seam->texts()[1].contains(": the copying was stopped. What was copied has "
                                               "been removed. Nothing has been changed"),
                     qPrintable(seam->texts()[1]));
            QCOMPARE(app().AdminFolder, admin_);
            QVERIFY(!QFileInfo::exists(moved));
            return;
        }
        QVERIFY2(
            seam->titles() == (QStringList{"Parlara Save setup", "Changing saved speech location"}),
            qPrintable(seam->texts().join(" | ")));
        QVERIFY2(took > 2000, qPrintable(QString::number(took)));
        QCOMPARE(app().AdminFolder, moved);
        QCOMPARE(QFileInfo(moved + "/parlara saved speech/Biggest.story/Biggest.wav").size(), big);
        QCOMPARE(readFile(moved + "/parlara saved speech/Big.story/timing"),
                 QByteArray(" 2.5 \r\n"));
        QCOMPARE(ParsePointerFile(readFile(admin_ + "/stpath.stp")), moved);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QVERIFY(!(qobject_cast<QProgressDialog*>(w) && w->isVisible()));
        }
    }

    // A FIFO in a picture set is no data: the move neither waits on it nor fails for it.
    void fifoInASet() {
        test::FifoTrap trap(opts().PictureSetsFolder + "/Farm.storypics/pipe.gif");
        QVERIFY(trap.made());
        QTemporaryDir share;
        ScopedDialogs seam;
        moveTo(openNetwork(), share.path());
        QCOMPARE(app().AdminFolder, share.path());
        QCOMPARE(readFile(share.path() + "/parlara picture sets/Farm.storypics/cow.gif"),
                 QByteArray("GIF89a cow"));
        QVERIFY(!QFileInfo::exists(share.path() + "/parlara picture sets/Farm.storypics/pipe.gif"));
        QVERIFY(!trap.caughtAReader());
    }
};

QTEST_MAIN(TestAdminMove)
#include "test_admin_move.moc"
