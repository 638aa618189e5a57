// Time from "play" to the first sound reaching the speakers, measured on the default sink's
// monitor with parecord at 10 ms latency (so the figures include up to about 10 ms of the
// monitor's own delay). Usage: bench_sound_play_start [TRIES=10].
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchSupport.h"
#include "sound/MediaPlayer.h"

using namespace parlara;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int tries = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTemporaryDir dir;
    const QString file = dir.filePath("tone.wav");
    QProcess::execute("sox", {"-q", "-n", "-r", "44100", "-c", "2", "-b", "16", file, "synth",
                              "0.5", "sine", "1000", "vol", "0.5"});
    bench::SpeakerMonitor monitor;
    if (!monitor.start()) return 1;

    std::vector<double> ms;
    for (int i = 0; i < tries; ++i) {
        MediaPlayer player;
        player.setFileName(file);
        if (!player.Command("open")) {
            std::printf("cannot open the test sound\n");
            return 1;
        }
        monitor.forget();
        QElapsedTimer clock;
        clock.start();
        if (!player.Command("play")) {
            std::printf("cannot play: %s\n", qPrintable(player.lastError()));
            return 1;
        }
        const bool heard = monitor.waitForSound(3000);
        const double t = clock.nsecsElapsed() / 1e6;
        std::printf("try %d: %s %.1f ms\n", i + 1, heard ? "first sound after" : "nothing heard in",
                    t);
        if (heard) ms.push_back(t);
        player.setWait(true);
        player.Command("stop");
        player.Command("close");
        QThread::msleep(300);
    }
    if (ms.empty()) return 1;
    const bench::Figures f = bench::Summarise(ms);
    std::printf("play to first sound: median %.1f ms, worst %.1f ms (target under 100 ms)\n",
                f.median, f.worst);
    return 0;
}
