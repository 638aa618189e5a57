// Start-up against its floor, a bare Qt 6 window built beside the benchmarks (floor_bare_window),
// in interleaved rounds on an X display (DISPLAY; Xvfb will do):
// - time from the process start to the first window's pixels handed to the X server (a probe
//   preloaded into both notes the moment), target at most 1.10x the floor;
// - resident memory 3 s after the start, target at most 1.15x the floor;
// - CPU spent ending (from SIGTERM, which ends Parlara as its finish button does, to the exit),
//   target at most 20 ms beyond the floor's closing of its window;
// - the peak memory of a first start in a fresh application folder (the default password is
//   hashed then), target under 80 MB.
// Parlara runs as the real program on a copy of the application folder. Usage:
// bench_startup [ROUNDS=11] [APP_FOLDER]
#include <signal.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "Children.h"
#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"

using namespace parlara;
using namespace parlara::bench;

namespace {

// Child modes of this program: configure an application folder as a first start would (its
// questions answered), or run a first start in a fresh folder and stay.
int configure(int argc, char* argv[], bool stay) {
    if (!stay) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ScriptedDialogs seam;
    setDialogs(&seam);
    app().ApplicationFolder = QString::fromLocal8Bit(argv[2]);
    const int rc = stay ? (parlara::main(), application.exec()) : (Initialise(), 0);
    setDialogs(nullptr);
    return rc;
}

struct Run {
    double paintMs = -1;
    double paintCpuMs = -1;  // the process's CPU time by then
    double rssMb = 0, peakMb = 0;
    double endingMs = -1;
};

// Starts the program, waits for its first window, weighs it 3 s after the start, then asks it
// to end and counts the CPU the end took.
bool measure(const std::vector<std::string>& argv, const std::string& probe, Run* run) {
    Child child;
    if (!child.start(argv, {"LD_PRELOAD=" + probe})) return false;
    std::string at;
    if (child.waitForLine("first-paint ", 15000, &at)) {
        long long wall = 0, cpu = 0;
        if (std::sscanf(at.c_str(), "%lld %lld", &wall, &cpu) == 2) {
            run->paintMs = double(wall - child.startedNs()) / 1e6;
            run->paintCpuMs = double(cpu) / 1e6;
        }
    }
    SleepUntilNs(child.startedNs() + 3000000000LL);
    run->rssMb = double(child.statusKb("VmRSS")) / 1024;
    run->peakMb = double(child.statusKb("VmHWM")) / 1024;
    const double before = child.cpuSeconds();
    child.signal(SIGTERM);
    const double total = child.wait(10000);
    if (total >= 0 && before >= 0) run->endingMs = std::max(0.0, (total - before) * 1000);
    return run->paintMs >= 0;
}

struct Series {
    std::vector<double> paint, paintCpu, rss, peak, ending;
    void add(const Run& r) {
        paint.push_back(r.paintMs);
        paintCpu.push_back(r.paintCpuMs);
        rss.push_back(r.rssMb);
        peak.push_back(r.peakMb);
        if (r.endingMs >= 0) ending.push_back(r.endingMs);
    }
};

void row(const char* what, double floor, double ours, const char* unit, double limit, bool ratio) {
    char figure[32], target[32];
    const double value = ratio ? ours / floor : ours - floor;
    if (ratio) {
        std::snprintf(figure, sizeof figure, "%.2fx", value);
        std::snprintf(target, sizeof target, "at most %.2fx", limit);
    } else {
        std::snprintf(figure, sizeof figure, "%+.1f %s", value, unit);
        std::snprintf(target, sizeof target, "at most +%.0f %s", limit, unit);
    }
    std::printf("%-34s %8.1f %-2s  %8.1f %-2s  %10s   %s: %s\n", what, floor, unit, ours, unit,
                figure, target, value <= limit ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && QByteArray(argv[1]) == "--configure") return configure(argc, argv, false);
    if (argc == 3 && QByteArray(argv[1]) == "--first-start") return configure(argc, argv, true);
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("bench_startup needs an X display (DISPLAY), e.g. Xvfb -displayfd 1\n");
        return 1;
    }
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 11;
    const QString appData = argc > 2 ? argv[2] : PARLARA_APP_DIR;
    const std::string benchDir = PARLARA_BENCH_DIR;
    const std::string floorProgram = benchDir + "/floor_bare_window";
    const std::string probe = benchDir + "/libparlara_first_paint_probe.so";
    const std::string self = QCoreApplication::applicationFilePath().toStdString();

    // The real program in a copy of its application folder, configured by a first start.
    QTemporaryDir configured, fresh;
    QProcess::execute("cp", {"-r", appData + "/.", configured.path()});
    QProcess::execute("cp", {"-r", appData + "/.", fresh.path()});
    for (const QString& dir : {configured.path(), fresh.path()}) {
        QFile::remove(dir + "/stpath.stp");
        QFile::remove(dir + "/parlara.options");
    }
    if (QProcess::execute(QString::fromStdString(self), {"--configure", configured.path()}) != 0 ||
        !QFile::exists(configured.path() + "/parlara.options")) {
        std::printf("could not configure the application folder\n");
        return 1;
    }
    const std::string program = (configured.path() + "/parlara").toStdString();

    const double loadBefore = LoadAverage();
    Series floor, ours, first;
    for (int i = 0; i < rounds; ++i) {
        Run f, p, n;
        // Interleaved, and the order turned each round: neither side always comes first.
        const bool floorFirst = i % 2 == 0;
        if (floorFirst && !measure({floorProgram}, probe, &f)) return 1;
        if (!measure({program}, probe, &p)) {
            std::printf("Parlara did not show its first window\n");
            return 1;
        }
        if (!floorFirst && !measure({floorProgram}, probe, &f)) return 1;
        QFile::remove(fresh.path() + "/stpath.stp");
        QFile::remove(fresh.path() + "/parlara.options");
        measure({self, "--first-start", fresh.path().toStdString()}, probe, &n);
        floor.add(f);
        ours.add(p);
        first.add(n);
    }
    const double loadAfter = LoadAverage();

    std::printf(
        "Start-up against a bare Qt 6 window (the floor): %d rounds interleaved, medians; "
        "load average %.2f before, %.2f after\n",
        rounds, loadBefore, loadAfter);
    std::printf("%-34s %11s  %11s  %10s   %s\n", "", "floor", "Parlara", "", "target");
    row("first window painted", Median(floor.paint), Median(ours.paint), "ms", 1.10, true);
    std::printf("%-34s %8.1f ms  %8.1f ms  %9.2fx   (information)\n", "  its CPU time by then",
                Median(floor.paintCpu), Median(ours.paintCpu),
                Median(ours.paintCpu) / Median(floor.paintCpu));
    row("memory 3 s after the start (RSS)", Median(floor.rss), Median(ours.rss), "MB", 1.15, true);
    row("CPU to end (SIGTERM to exit)", Median(floor.ending), Median(ours.ending), "ms", 20, false);
    const double firstPeak = Median(first.peak);
    std::printf("%-34s %8.1f MB  %8.1f MB  %9.2fx   under 80 MB: %s\n",
                "first start (fresh folder), peak", Median(floor.peak), firstPeak,
                firstPeak / Median(floor.peak), firstPeak < 80 ? "met" : "MISSED");
    std::printf(
        "(first start: first window after %.0f ms, through Parlara's library in this "
        "benchmark, with its warning answered at once)\n",
        Median(first.paint));
    return 0;
}
