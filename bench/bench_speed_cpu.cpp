// CPU of playing a recording at 50 % (time-stretched, pitch kept) against playing it at 100 %,
// on a sound server of the benchmark's own with nothing else on the speakers. The sound is 16 kHz
// mono IMA ADPCM, what pupils record by default. Each play is the media player control alone in a
// process of its own, its CPU read from outside over the same stretch of wall time (from 2 s
// after the start to 1 s before the recording's length); the rounds take turns at going first.
// Targets: at 50 % at most 3x the CPU at 100 %, and under 4 % of one core.
// Its floor: the same stretcher alone in a loop, no sound server and no player around it, the CPU
// it takes for each second played at 50 %. Playing at 50 % cannot cost less than playing at 100 %
// plus that.
//
// Usage: bench_speed_cpu [SECONDS=30] [ROUNDS=3]
#include <signal.h>
#include <time.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Children.h"
#include "sound/SoundFileReader.h"
#include "sound/TimeStretch.h"
#include "support/PrivateSoundServer.h"

using namespace parlara;
using namespace parlara::bench;

namespace {

// The child's CPU share of one core from 2 s after it says it plays to `seconds` - 1; -1 when
// it did not play.
double measure(const std::string& self, const QString& file, int percent,
               const std::vector<std::string>& env, int seconds) {
    Child child;
    if (!child.start({self, "--child-play", file.toStdString(), std::to_string(percent)}, env) ||
        !child.waitForLine("playing", 10000)) {
        return -1;
    }
    const int64_t started = NowNs();
    const int64_t from = started + 2000000000LL;
    const int64_t to = started + int64_t(seconds - 1) * 1000000000LL;
    SleepUntilNs(from);
    const double cpuFrom = child.cpuSeconds();
    SleepUntilNs(to);
    const double cpuTo = child.cpuSeconds();
    const double measured = double(NowNs() - from) / 1e9;
    child.signal(SIGTERM);
    child.wait(5000);
    if (cpuFrom < 0 || cpuTo < cpuFrom) return -1;
    return 100 * (cpuTo - cpuFrom) / measured;
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The stretcher's own CPU share of one core while the file plays at `percent`: the whole file
// stretched in a loop, its CPU time over the time it would take to hear; -1 when it cannot run.
double stretchingAlone(const QString& file, int percent) {
    SoundFileReader reader;
    TimeStretcher stretcher;
    if (!reader.openFile(file) || !reader.open(QIODevice::ReadOnly) ||
        !stretcher.start(reader.sampleRate(), reader.channels(), percent)) {
        return -1;
    }
    const int channels = reader.channels();
    std::vector<int16_t> out(size_t(4096 * channels));
    const auto source = [&](int16_t* in, int64_t frames) -> int64_t {
        const qint64 got = reader.read(reinterpret_cast<char*>(in),
                                       qint64(frames) * channels * qint64(sizeof(int16_t)));
        return got > 0 ? got / (channels * qint64(sizeof(int16_t))) : 0;
    };
    const double from = ProcessCpuSeconds();
    int64_t made = 0;
    for (int64_t got; (got = stretcher.produce(out.data(), 4096, source)) > 0;) made += got;
    const double cpu = ProcessCpuSeconds() - from;
    return made > 0 ? 100 * cpu / (double(made) / reader.sampleRate()) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && QByteArray(argv[1]) == "--child-play") {
        QCoreApplication a(argc, argv);
        return PlayToEnd(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
    }
    QCoreApplication a(argc, argv);
    const int seconds = argc > 1 ? std::max(10, atoi(argv[1])) : 30;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;

    test::PrivateSoundServer server;
    if (!server.start()) {
        std::printf("could not start a sound server: %s\n", qPrintable(server.problem()));
        return 1;
    }
    const std::vector<std::string> env = SoundServerLines(server.environment());
    QTemporaryDir dir;
    const QString file = dir.filePath("recording.wav");
    if (QProcess::execute("sox",
                          {"-q", "-n", "-r", "16000", "-c", "1", "-e", "ima-adpcm", file, "synth",
                           QString::number(seconds), "sine", "300-900", "vol", "0.3"}) != 0) {
        std::printf("sox is needed\n");
        return 1;
    }
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    SleepUntilNs(NowNs() + 2000000000LL);  // a fresh null sink first renders ahead

    const double loadBefore = LoadAverage();
    std::vector<double> normal, half;
    for (int round = 0; round < rounds; ++round) {
        const bool normalFirst = round % 2 == 0;
        double n = -1, h = -1;
        if (normalFirst) n = measure(self, file, 100, env, seconds);
        h = measure(self, file, 50, env, seconds);
        if (!normalFirst) n = measure(self, file, 100, env, seconds);
        if (n < 0 || h < 0) {
            std::printf("a play did not run (100 %%: %.3f, 50 %%: %.3f)\n", n, h);
            return 1;
        }
        normal.push_back(n);
        half.push_back(h);
    }
    std::vector<double> alone;
    for (int round = 0; round < rounds; ++round) alone.push_back(stretchingAlone(file, 50));
    const double atNormal = Median(normal), atHalf = Median(half), stretching = Median(alone);
    std::printf(
        "Playing a %d s recording (16 kHz ADPCM), %d rounds interleaved, medians of the CPU share "
        "of one core from 2 s to %d s; load average %.2f before, %.2f after\n",
        seconds, rounds, seconds - 1, loadBefore, LoadAverage());
    std::printf(
        "at 100 %%: %.3f %%   at 50 %%: %.3f %%   ratio %.2fx (target at most 3x: %s); "
        "at 50 %% under 4 %% of one core: %s\n",
        atNormal, atHalf, atHalf / atNormal, atHalf <= 3 * atNormal ? "met" : "MISSED",
        atHalf < 4 ? "met" : "MISSED");
    std::printf(
        "floor: the stretcher alone at 50 %% (no sound server, no player) %.3f %% of one core, "
        "%.2fx the play at 100 %%; so at 50 %% no less than %.3f %%, %.2fx; Parlara above that "
        "floor: %+.3f %%\n",
        stretching, stretching / atNormal, atNormal + stretching,
        (atNormal + stretching) / atNormal, atHalf - atNormal - stretching);
    return 0;
}
