// Time from process start to the introduction painted, and peak memory, in a fresh and in a
// configured application folder. Run on a display (or with QT_QPA_PLATFORM=offscreen).
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/IntroWindow.h"

namespace {

int child(int argc, char* argv[]) {
    QApplication application(argc, argv);
    parlara::ScriptedDialogs seam;  // answers the single-PC warning of a fresh start at once
    parlara::setDialogs(&seam);
    parlara::app().ApplicationFolder = QString::fromLocal8Bit(argv[2]);
    parlara::main();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* intro = qobject_cast<parlara::IntroWindow*>(w)) {
            QObject::connect(intro, &parlara::IntroWindow::painted, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("painted %ld\n", usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
    }
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    int rc = application.exec();
    parlara::setDialogs(nullptr);
    return rc;
}

void copyData(const QString& from, const QString& to) {
    QProcess::execute("cp", {"-r", from + "/.", to});
    QFile::remove(to + "/stpath.stp");
    QFile::remove(to + "/parlara.options");
}

struct Figures {
    std::vector<double> ms;
    long peakKb = 0;
};

bool runOnce(const QString& self, const QString& folder, Figures& f) {
    QProcess p;
    QElapsedTimer clock;
    clock.start();
    p.start(self, {"--child", folder});
    if (!p.waitForStarted()) return false;
    QByteArray out;
    while (!out.contains('\n') && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(100);
        out += p.readAllStandardOutput();
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    p.waitForFinished(5000);
    if (!out.startsWith("painted ")) return false;
    f.ms.push_back(ms);
    f.peakKb = std::max(f.peakKb, out.mid(8).trimmed().toLong());
    return true;
}

void report(const char* name, Figures f) {
    std::sort(f.ms.begin(), f.ms.end());
    std::printf("%-11s runs %zu  median %.0f ms  worst %.0f ms  peak memory %.1f MB\n", name,
                f.ms.size(), f.ms[f.ms.size() / 2], f.ms.back(), f.peakKb / 1024.0);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && QByteArray(argv[1]) == "--child") return child(argc, argv);
    QCoreApplication application(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const QString appData = argc > 1 ? argv[1] : PARLARA_APP_DIR;
    const int runs = 10;
    Figures fresh, configured;
    QTemporaryDir configuredDir;
    copyData(appData, configuredDir.path());
    Figures warmUp;
    runOnce(self, configuredDir.path(), warmUp);  // the first start configures the folder
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir freshDir;
        copyData(appData, freshDir.path());
        if (!runOnce(self, freshDir.path(), fresh) ||
            !runOnce(self, configuredDir.path(), configured)) {
            std::fprintf(stderr, "a run did not paint the introduction\n");
            return 1;
        }
    }
    std::printf("Start-up to introduction painted (target: under 300 ms, under 80 MB)\n");
    report("fresh", fresh);
    report("configured", configured);
    return 0;
}
