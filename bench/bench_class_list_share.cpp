// How soon the Class recordings window shows its first rows with a class of 1,000 recordings on
// the school's share (a Samba server of the benchmark's own, support/SmbShare.h), how long the
// whole list takes, and the longest moment the window's thread did not answer meanwhile; the
// same on a local disk beside it. Each run is a fresh program on the share's computer
// (support/ClassShareProbe.h). Run as root (the share needs namespaces of its own).
//   bench_class_list_share [RUNS=5]
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "BenchSupport.h"
#include "Children.h"
#include "support/ClassShareProbe.h"
#include "support/SmbShare.h"

using namespace parlara;

namespace {

constexpr int kRecordings = 1000;
constexpr double kFirstRowsTargetMs = 300;

struct Figures {
    std::vector<double> first, all, gap;
};

bool runOnce(QProcess& p, Figures& f) {
    QByteArray out;
    while (p.state() != QProcess::NotRunning || p.bytesAvailable() > 0) {
        p.waitForReadyRead(100);
        out += p.readAllStandardOutput();
        if (out.contains("LISTED")) break;
    }
    p.waitForFinished(20000);
    double first = -1, all = -1, gap = -1;
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> w = line.split(' ');
        if (w.value(0) == "FIRST" && w.size() == 4) first = w[1].toDouble();
        if (w.value(0) == "ALL" && w.size() == 4) {
            all = w[1].toDouble();
            gap = w[3].toDouble();
        }
    }
    if (first < 0 || all < 0) {
        std::fprintf(stderr, "the window did not list the class: %s\n", out.constData());
        return false;
    }
    f.first.push_back(first);
    f.all.push_back(all);
    f.gap.push_back(gap);
    return true;
}

void report(const char* where, const Figures& f) {
    const bench::Figures first = bench::Summarise(f.first), all = bench::Summarise(f.all),
                         gap = bench::Summarise(f.gap);
    std::printf("%-6s first rows after median %6.1f ms (worst %6.1f; target under %.0f ms): %s\n",
                where, first.median, first.worst, kFirstRowsTargetMs,
                first.worst < kFirstRowsTargetMs ? "met" : "MISSED");
    std::printf("%-6s all %d rows after median %7.1f ms (worst %7.1f)\n", where, kRecordings,
                all.median, all.worst);
    std::printf(
        "%-6s longest moment the window did not answer: worst %.0f ms (target under "
        "100 ms): %s\n",
        where, gap.worst, gap.worst < 100 ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (test::IsClassWindowProbe(argc, argv)) return test::RunClassWindowProbe(argc, argv);
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QString self = QCoreApplication::applicationFilePath();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    const double loadBefore = bench::LoadAverage();
    std::printf("Class recordings with %d recordings, %d runs\n", kRecordings, runs);

    QTemporaryDir local;
    if (!test::MakeClassRecordings(local.filePath("speech"), kRecordings)) return 1;
    Figures onDisk;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(self, {"--class-window", "list", local.filePath("speech")});
        if (!runOnce(p, onDisk)) return 1;
    }
    report("local", onDisk);

    test::SmbShare share(1);
    if (!share.running()) {
        std::printf("share: not measured (%s)\n",
                    qPrintable(share.unavailable() + share.problem()));
        return 0;
    }
    if (!test::MakeClassRecordings(share.serverFolder() + "/speech", kRecordings)) return 1;
    Figures onShare;
    for (int i = 0; i < runs; ++i) {
        auto p = share.start(1, self, {"--class-window", "list", share.path() + "/speech"}, env);
        if (!runOnce(*p, onShare)) return 1;
    }
    report("share", onShare);
    std::printf("load average %.2f before, %.2f after\n", loadBefore, bench::LoadAverage());
    return 0;
}
