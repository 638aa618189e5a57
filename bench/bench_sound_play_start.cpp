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

#include "playback/MediaPlayer.h"

using namespace parlara;

namespace {

// Reads the monitor until a sample is louder than the threshold; false on timeout.
bool waitForSound(QProcess& monitor, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        monitor.waitForReadyRead(2);
        const QByteArray data = monitor.readAll();
        const auto* s = reinterpret_cast<const int16_t*>(data.constData());
        for (qsizetype i = 0; i < data.size() / 2; ++i) {
            if (s[i] > 3000 || s[i] < -3000) return true;
        }
        QCoreApplication::processEvents();
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int tries = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTemporaryDir dir;
    const QString file = dir.filePath("tone.wav");
    QProcess::execute("sox", {"-q", "-n", "-r", "44100", "-c", "2", "-b", "16", file, "synth",
                              "0.5", "sine", "1000", "vol", "0.5"});
    QProcess monitor;
    monitor.start("parecord", {"--raw", "--device=@DEFAULT_MONITOR@", "--latency-msec=10",
                               "--format=s16le", "--rate=44100", "--channels=1"});
    if (!monitor.waitForStarted(3000)) {
        std::printf("parecord is needed\n");
        return 1;
    }
    QThread::msleep(1000);
    monitor.readAll();

    std::vector<double> ms;
    for (int i = 0; i < tries; ++i) {
        MediaPlayer player;
        player.setFileName(file);
        if (!player.Command("open")) {
            std::printf("cannot open the test sound\n");
            return 1;
        }
        monitor.readAll();  // forget what came before
        QElapsedTimer clock;
        clock.start();
        if (!player.Command("play")) {
            std::printf("cannot play: %s\n", qPrintable(player.lastError()));
            return 1;
        }
        const bool heard = waitForSound(monitor, 3000);
        const double t = clock.nsecsElapsed() / 1e6;
        std::printf("try %d: %s %.1f ms\n", i + 1, heard ? "first sound after" : "nothing heard in",
                    t);
        if (heard) ms.push_back(t);
        player.setWait(true);
        player.Command("stop");
        player.Command("close");
        QThread::msleep(300);
    }
    monitor.kill();
    monitor.waitForFinished(1000);
    if (ms.empty()) return 1;
    std::sort(ms.begin(), ms.end());
    std::printf("play to first sound: median %.1f ms, worst %.1f ms (target under 100 ms)\n",
                ms[ms.size() / 2], ms.back());
    return 0;
}
