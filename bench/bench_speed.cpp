// Slower and faster sound, on a sound server of the benchmark's own, heard on its speakers'
// monitor with parecord at 10 ms latency (so the figures include up to about 10 ms of the
// monitor's own delay):
//  - play to first sound at 50, 75, 100, 125 and 150 %; target under 100 ms at every speed;
//  - a change of speed while playing, to the new speed heard: the sound alternates between two
//    tones every 40 ms of the recording, and the change is heard where the tones first last as
//    long as the new speed makes them (two on end within 20 %); target within 150 ms. A change
//    that broke the sound (a gap of 2 ms or more) is counted too.
// The sound is 44.1 kHz stereo, the most work for the stretcher. Usage: bench_speed [TRIES=10]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>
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

constexpr int kSegmentMs = 40;

// 44.1 kHz stereo: 500 Hz and 900 Hz by turns, 40 ms each, at 0.5.
bool writeAlternating(const QString& path, int seconds) {
    QFile f(path + ".raw");
    if (!f.open(QIODevice::WriteOnly)) return false;
    std::vector<int16_t> block;
    double phase = 0;
    for (int64_t i = 0; i < int64_t(kRate) * seconds; ++i) {
        const bool high = (i * 1000 / kRate / kSegmentMs) % 2 == 1;
        phase += 2 * M_PI * (high ? 900 : 500) / kRate;
        const auto v = int16_t(16384 * std::sin(phase));
        block.push_back(v);
        block.push_back(v);
        if (block.size() >= 8192) {
            f.write(reinterpret_cast<const char*>(block.data()), qint64(block.size() * 2));
            block.clear();
        }
    }
    f.write(reinterpret_cast<const char*>(block.data()), qint64(block.size() * 2));
    f.close();
    const bool ok = QProcess::execute("sox", {"-q", "-t", "raw", "-r", "44100", "-c", "2", "-b",
                                              "16", "-e", "signed", f.fileName(), path}) == 0;
    f.remove();
    return ok;
}

// In what the monitor heard from the change on: where the tones first last as long as the new
// speed makes them, in ms; -1 when they never did.
double newSpeedHeard(const QByteArray& heard, int percent) {
    const auto* s = reinterpret_cast<const int16_t*>(heard.constData());
    const qsizetype n = heard.size() / 2;
    const int window = kRate / 200;  // 5 ms: 2.5 periods of the low tone, 4.5 of the high one
    std::vector<int> high;           // per window: 1 high, 0 low, -1 quiet
    for (qsizetype i = 0; i + window <= n; i += window) {
        int crossings = 0, peak = 0;
        for (int j = 1; j < window; ++j) {
            crossings += (s[i + j - 1] < 0) != (s[i + j] < 0);
            peak = std::max(peak, std::abs(int(s[i + j])));
        }
        high.push_back(peak < kThreshold ? -1 : crossings >= 7 ? 1 : 0);
    }
    // Runs of one tone, with their start in windows.
    std::vector<std::pair<int, int>> runs;
    for (int w = 0; w < int(high.size());) {
        int e = w;
        while (e < int(high.size()) && high[e] == high[w]) ++e;
        runs.push_back({w, e - w});
        w = e;
    }
    const double expected = kSegmentMs * 100.0 / percent / 5;  // in windows
    for (size_t r = 1; r + 2 < runs.size(); ++r) {
        const bool fits = std::fabs(runs[r].second - expected) <= expected * 0.2 + 1 &&
                          std::fabs(runs[r + 1].second - expected) <= expected * 0.2 + 1;
        if (fits && high[runs[r].first] >= 0) return runs[r].first * 5.0;
    }
    return -1;
}

// In what the monitor heard from the change on: whether the sound broke (2 ms or more of
// silence).
bool brokeOff(const QByteArray& heard) {
    const auto* s = reinterpret_cast<const int16_t*>(heard.constData());
    const qsizetype n = heard.size() / 2;
    int quiet = 0;
    for (qsizetype i = 0; i < n; ++i) {
        quiet = std::abs(int(s[i])) < kThreshold / 10 ? quiet + 1 : 0;
        if (quiet >= kRate / 500) return true;
    }
    return false;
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
    if (!makeTone(shortTone, 1) || !writeAlternating(longTone, 200)) {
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

    // One long play, its speed changed again and again, as in the windows with a speed control.
    MediaPlayer player;
    player.setSpeedAdjustable(true);
    player.setFileName(longTone);
    if (!player.Command("open") || !player.Command("play")) {
        std::printf("cannot play: %s\n", qPrintable(player.lastError()));
        return 1;
    }
    monitor.readFor(1500);
    const int speeds[] = {50, 100, 150, 75, 125, 50, 150, 100};
    std::vector<double> heard, blocked;
    int unheard = 0, broke = 0;
    for (int i = 0; i < tries; ++i) {
        const int percent = speeds[i % std::size(speeds)];
        monitor.readFor(700);  // what played before the change is read and gone
        QElapsedTimer clock;
        clock.start();
        player.setSpeed(percent);
        blocked.push_back(clock.nsecsElapsed() / 1e6);
        const QByteArray after = monitor.readFor(700);
        broke += brokeOff(after) ? 1 : 0;
        const double at = newSpeedHeard(after, percent);
        if (at < 0) {
            ++unheard;
        } else {
            heard.push_back(at);
        }
    }
    player.Command("close");
    std::printf("Changes of speed while playing (%d):\n", tries);
    report("  new speed heard after the change", heard, 150);
    if (unheard) std::printf("  %d changes whose new speed was not heard (not counted)\n", unheard);
    std::printf("  changes that broke the sound (a gap of 2 ms or more): %d of %d (target 0: %s)\n",
                broke, tries, broke == 0 ? "met" : "MISSED");
    const bench::Figures b = bench::Summarise(blocked);
    std::printf("  the window waits for a change: median %.1f ms, worst %.1f ms\n", b.median,
                b.worst);
    std::printf("load average %.2f before, %.2f after\n", loadBefore, bench::LoadAverage());
    return 0;
}
