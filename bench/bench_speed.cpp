// Slower and faster sound, on a sound server of the benchmark's own, heard on its speakers'
// monitor with parecord at 10 ms latency (so the figures include up to about 10 ms of the
// monitor's own delay):
//  - play to first sound at 50, 75, 100, 125 and 150 %; target under 100 ms at every speed;
//  - a change of speed while playing, to the new speed heard: the old sound stops at once and the
//    new one starts where it was heard; target within 150 ms.
// The sound is 44.1 kHz stereo, the most work for the stretcher. Usage: bench_speed [TRIES=10]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchSupport.h"
#include "Children.h"
#include "sound/MediaPlayer.h"
#include "support/PrivateSoundServer.h"

using namespace parlara;

namespace {

constexpr int kThreshold = 3000;
constexpr int kRate = 44100;  // the monitor's

bool makeTone(const QString& path, int seconds) {
    return QProcess::execute("sox",
                             {"-q", "-n", "-r", "44100", "-c", "2", "-b", "16", path, "synth",
                              QString::number(seconds), "sine", "440", "vol", "0.5"}) == 0;
}

// In what the monitor heard from the change on: the end of the first gap (the old sound cut),
// in ms, when the sound comes back; -1 when no gap and no return were heard.
double newSoundAfterGap(const QByteArray& heard) {
    const auto* s = reinterpret_cast<const int16_t*>(heard.constData());
    const qsizetype n = heard.size() / 2;
    const int gap = kRate / 500;  // 2 ms of silence: more than half a period of the tone
    int quiet = 0;
    bool cut = false;
    for (qsizetype i = 0; i < n; ++i) {
        const bool loud = s[i] > kThreshold || s[i] < -kThreshold;
        if (!cut) {
            quiet = loud ? 0 : quiet + 1;
            cut = quiet >= gap;
        } else if (loud) {
            return i * 1000.0 / kRate;
        }
    }
    return -1;
}

void report(const char* what, const std::vector<double>& ms, double target) {
    const bench::Figures f = bench::Summarise(ms);
    std::printf("%s: median %.1f ms, worst %.1f ms (%zu tries; target under %.0f ms: %s)\n", what,
                f.median, f.worst, f.count, target, f.worst < target ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int tries = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    test::PrivateSoundServer server;
    if (!server.start()) {
        std::printf("could not start a sound server: %s\n", qPrintable(server.problem()));
        return 1;
    }
    const QProcessEnvironment env = server.environment();
    for (const char* name : {"XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_SERVER"}) {
        qputenv(name, env.value(name).toUtf8());
    }
    QTemporaryDir dir;
    const QString shortTone = dir.filePath("short.wav"), longTone = dir.filePath("long.wav");
    if (!makeTone(shortTone, 1) || !makeTone(longTone, 600)) {
        std::printf("sox is needed\n");
        return 1;
    }
    bench::SpeakerMonitor monitor;
    if (!monitor.start()) return 1;
    const double loadBefore = bench::LoadAverage();

    std::printf("Play to first sound, %d tries a speed:\n", tries);
    for (int percent : {50, 75, 100, 125, 150}) {
        std::vector<double> ms;
        for (int i = 0; i < tries; ++i) {
            MediaPlayer player;
            player.setFileName(shortTone);
            if (!player.Command("open")) return 1;
            player.setSpeed(percent);
            monitor.forget();
            QElapsedTimer clock;
            clock.start();
            if (!player.Command("play")) {
                std::printf("cannot play: %s\n", qPrintable(player.lastError()));
                return 1;
            }
            if (monitor.waitForSound(3000, kThreshold)) ms.push_back(clock.nsecsElapsed() / 1e6);
            player.setWait(true);
            player.Command("stop");
            player.Command("close");
            QThread::msleep(200);
        }
        const QByteArray what = QString("  at %1 %").arg(percent, 3).toUtf8();
        report(what.constData(), ms, 100);
    }

    // One long play, its speed changed again and again.
    MediaPlayer player;
    player.setFileName(longTone);
    if (!player.Command("open") || !player.Command("play")) {
        std::printf("cannot play: %s\n", qPrintable(player.lastError()));
        return 1;
    }
    monitor.readFor(1500);
    const int speeds[] = {50, 100, 150, 75, 125, 50, 150, 100};
    std::vector<double> heard, blocked;
    int unheard = 0;
    for (int i = 0; i < tries; ++i) {
        const int percent = speeds[i % std::size(speeds)];
        monitor.readFor(700);  // what played before the change is read and gone
        QElapsedTimer clock;
        clock.start();
        player.setSpeed(percent);
        blocked.push_back(clock.nsecsElapsed() / 1e6);
        const double at = newSoundAfterGap(monitor.readFor(400));
        if (at < 0) {
            ++unheard;
        } else {
            heard.push_back(at);
        }
    }
    player.Command("close");
    std::printf("Changes of speed while playing (%d):\n", tries);
    report("  new speed heard after the change", heard, 150);
    if (unheard) std::printf("  %d changes without a gap heard (not counted)\n", unheard);
    const bench::Figures b = bench::Summarise(blocked);
    std::printf("  the window waits for a change: median %.1f ms, worst %.1f ms\n", b.median,
                b.worst);
    std::printf("load average %.2f before, %.2f after\n", loadBefore, bench::LoadAverage());
    return 0;
}
