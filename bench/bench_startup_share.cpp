// How soon a start answers a key, with 500 recordings in the saved speech folder or none, on a
// local disk and on a network share (a Samba server of the benchmark's own, support/SmbShare.h).
// The start is the program's own, its repair of unfinished recordings wired as main() wires it;
// the key is Enter on the introduction, answered when the main menu shows. Run as root (the share
// needs namespaces of its own); without them only the local figures are printed.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>

#include "BenchSupport.h"
#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/OptionsFile.h"
#include "core/Password.h"
#include "sound/Recovery.h"
#include "support/SmbShare.h"
#include "ui/IntroWindow.h"

using namespace parlara;

namespace {

constexpr int kRecordings = 500;
constexpr int kRuns = 10;

// One start: prints "answered <ms>" when the main menu shows after Enter on the introduction
// (the key is sent as soon as the introduction is painted), and "repaired <ms>" when the repair
// of unfinished recordings has looked through the folder.
int child(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QElapsedTimer clock;
    clock.start();
    ScriptedDialogs seam;
    setDialogs(&seam);
    app().ApplicationFolder = QString::fromLocal8Bit(argv[2]);
    SetStartupRepair(KeepUnfinishedRecordingsInBackground);
    struct MenuWatch : QObject {
        QElapsedTimer* clock;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show && o->objectName() == "frmSplash") {
                std::printf("answered %.1f\n", clock->nsecsElapsed() / 1e6);
                std::fflush(stdout);
                QThreadPool::globalInstance()->waitForDone();
                std::printf("repaired %.1f\n", clock->nsecsElapsed() / 1e6);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }
            return false;
        }
    } watch;
    watch.clock = &clock;
    application.installEventFilter(&watch);
    parlara::main();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* intro = qobject_cast<IntroWindow*>(w)) {
            QObject::connect(intro, &IntroWindow::painted, intro, [intro] {
                QCoreApplication::postEvent(
                    intro, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            });
        }
    }
    QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
    const int rc = application.exec();
    setDialogs(nullptr);
    return rc;
}

// An administration folder with `recordings` named recordings in its saved speech folder.
void makeAdmin(const QString& folder, const QString& seenAs, int recordings) {
    QDir(folder).removeRecursively();
    QProcess::execute("cp", {"-r", QString(PARLARA_APP_DIR) + "/parlara picture sets", folder});
    QDir().mkpath(folder + "/parlara saved speech");
    for (int i = 0; i < recordings; ++i) {
        const QString story = QString("%1/parlara saved speech/Story %2.story").arg(folder).arg(i);
        QDir().mkpath(story);
        for (const QString& name :
             {QString("Story %1.wav").arg(i), QString("picture01.gif"), QString("timing")}) {
            QFile f(story + "/" + name);
            if (f.open(QIODevice::WriteOnly)) f.write(name == "timing" ? " \r\n" : "x");
        }
    }
    Options o;
    o.PictureSetsFolder = seenAs + "/parlara picture sets";
    o.SymbolsFolder = seenAs + "/symbols";
    o.EndingsFolder = seenAs + "/endings";
    o.SavedSpeechFolder = seenAs + "/parlara saved speech";
    o.Password = HashPassword("quince");
    QFile f(folder + "/parlara.options");
    if (f.open(QIODevice::WriteOnly)) f.write(SerializeOptions(o));
}

struct Result {
    std::vector<double> answered, repaired;
};

bool runOnce(QProcess& p, Result& r) {
    QByteArray out;
    while (p.state() != QProcess::NotRunning || p.bytesAvailable() > 0) {
        p.waitForReadyRead(100);
        out += p.readAllStandardOutput();
        if (out.contains("repaired")) break;
    }
    p.waitForFinished(10000);
    double answered = -1, repaired = -1;
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith("answered ")) answered = line.mid(9).toDouble();
        if (line.startsWith("repaired ")) repaired = line.mid(9).toDouble();
    }
    if (answered < 0 || repaired < 0) {
        std::fprintf(stderr, "a start did not answer: %s\n", out.constData());
        return false;
    }
    r.answered.push_back(answered);
    r.repaired.push_back(repaired);
    return true;
}

void report(const char* where, int recordings, const Result& r) {
    const bench::Figures a = bench::Summarise(r.answered), b = bench::Summarise(r.repaired);
    std::printf(
        "%-6s %3d recordings: answers Enter after median %6.1f ms (worst %6.1f); "
        "repair done after median %6.1f ms (worst %6.1f)\n",
        where, recordings, a.median, a.worst, b.median, b.worst);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && QByteArray(argv[1]) == "--child") return child(argc, argv);
    QCoreApplication application(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    std::printf(
        "Start-up until the introduction answers Enter (target: as quick with %d "
        "recordings as with none)\n",
        kRecordings);

    QTemporaryDir local;
    const QString localApp = local.filePath("app");
    for (int recordings : {0, kRecordings}) {
        makeAdmin(localApp, localApp, recordings);
        QFile pointer(localApp + "/stpath.stp");
        if (pointer.open(QIODevice::WriteOnly)) pointer.write(SerializePointerFile(localApp));
        pointer.close();
        Result r;
        for (int i = 0; i < kRuns; ++i) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(self, {"--child", localApp});
            if (!runOnce(p, r)) return 1;
        }
        report("local", recordings, r);
    }

    test::SmbShare share(1);
    if (!share.running()) {
        std::printf("share: not measured (%s)\n",
                    qPrintable(share.unavailable() + share.problem()));
        return 0;
    }
    const QString shareApp = share.scratch("app");
    QDir().mkpath(shareApp);
    QFile pointer(shareApp + "/stpath.stp");
    if (pointer.open(QIODevice::WriteOnly)) {
        pointer.write(SerializePointerFile(share.path() + "/admin"));
    }
    pointer.close();
    for (int recordings : {0, kRecordings}) {
        makeAdmin(share.serverFolder() + "/admin", share.path() + "/admin", recordings);
        Result r;
        for (int i = 0; i < kRuns; ++i) {
            auto p = share.start(1, self, {"--child", shareApp}, env);
            if (!runOnce(*p, r)) return 1;
        }
        report("share", recordings, r);
    }
    return 0;
}
