// The level meter's cost while a pupil records: the level of every block the capture delivers
// (40 ms of 44.1 kHz stereo, the heaviest format) and the bar's repaint at its 40 ms tick.
// Prints the share of one core for each and in all; the target is under 0.5 %.
// Usage: bench_level_meter [SECONDS_OF_SOUND=600]. Runs offscreen by itself.
#include <sys/resource.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "ui/LevelMeterBar.h"
#include "sound/LevelMeter.h"

using namespace parlara;

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 600;
    constexpr int kRate = 44100, kChannels = 2, kBlockMs = 40;
    constexpr int kBlockFrames = kRate * kBlockMs / 1000;
    const int blocks = seconds * 1000 / kBlockMs;

    // Speech-like sound: a tone whose loudness rises and falls, with a little noise.
    std::vector<int16_t> sound(size_t(kRate) * kChannels * 4);
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 200);
    for (size_t i = 0; i < sound.size() / kChannels; ++i) {
        const double t = double(i) / kRate;
        const double v =
            12000 * std::fabs(std::sin(2 * M_PI * 0.7 * t)) * std::sin(2 * M_PI * 220 * t) +
            noise(random);
        for (int c = 0; c < kChannels; ++c) sound[i * kChannels + c] = int16_t(std::lround(v));
    }
    const size_t cycle = sound.size() / kChannels / kBlockFrames;

    LevelBallistics ballistics;
    double sink = 0;
    const double computeStart = cpuSeconds();
    for (int b = 0; b < blocks; ++b) {
        const int16_t* block = sound.data() + (b % cycle) * kBlockFrames * kChannels;
        ballistics.feed(PeakDbfs(block, qint64(kBlockFrames) * kChannels), qint64(b) * kBlockMs);
        sink += ballistics.level(qint64(b) * kBlockMs);
    }
    const double compute = cpuSeconds() - computeStart;

    // The bar at its size in the window, repainted at every tick with a new level.
    LevelMeterBar bar;
    bar.resize(492, 34);
    QImage canvas(bar.size(), QImage::Format_ARGB32_Premultiplied);
    const double paintStart = cpuSeconds();
    for (int b = 0; b < blocks; ++b) {
        const qint64 now = qint64(b) * kBlockMs;
        bar.setLevels(ballistics.level(now) - (b % 60), ballistics.peak(now));
        QPainter p(&canvas);
        bar.render(&p);
    }
    const double paint = cpuSeconds() - paintStart;

    const double computeShare = 100 * compute / seconds, paintShare = 100 * paint / seconds;
    std::printf("sound: %d s of 44.1 kHz stereo in %d blocks of %d ms (check %.0f)\n", seconds,
                blocks, kBlockMs, sink);
    std::printf("level computation: %.4f s CPU = %.4f %% of one core\n", compute, computeShare);
    std::printf("bar repaint every %d ms: %.4f s CPU = %.4f %% of one core (%.1f us a repaint)\n",
                kBlockMs, paint, paintShare, 1e6 * paint / blocks);
    std::printf("meter in all: %.4f %% of one core (target under 0.5 %%)\n",
                computeShare + paintShare);
    return 0;
}
