// Records at a quality (3: 44.1 kHz stereo 16-bit) and prints how much of the start is missed,
// the CPU share of one core, the memory growth and the frames lost (frames written against the
// time recorded). Usage: bench_sound_capture [SECONDS=120] [QUALITY=3] [--floor [ROUNDS=3]].
// Run it against a sound server with a microphone (the private server of scripts/test.sh: it
// feeds "micsink" itself when it exists).
// --floor: instead, Parlara's capture against parecord recording the same microphone into a WAV
// file at the same format, each in a process of its own on a sound server of the benchmark's
// own, rounds interleaved; their CPU is read from outside from 2 s after the start to 1 s before
// the end.
#include <signal.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "BenchSupport.h"
#include "Children.h"
#include "sound/Capture.h"
#include "support/PrivateSoundServer.h"
#include "ui/OwnMessageBox.h"

using namespace parlara;

namespace {

// Recording's CPU against parecord's, with the lease renewals, the stall watch and the timers.
constexpr double kTargetRatio = 1.3;

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long rssKb() {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// Child mode: records for the time, then saves.
int captureChild(int quality, int seconds, const QString& file) {
    Capture capture;
    if (!capture.StartCapture(quality, QFileInfo(file).absolutePath())) {
        std::fprintf(stderr, "failed %s\n", qPrintable(capture.lastError()));
        return 1;
    }
    std::fprintf(stderr, "recording\n");
    WaitSeconds(float(seconds));
    capture.PauseCapture();
    return capture.SaveCapture(file) ? 0 : 1;
}

// Parlara's capture against parecord of the same microphone, both measured from outside.
int againstFloor(int seconds, int rounds) {
    using namespace parlara::bench;
    test::PrivateSoundServer server;
    if (!server.start() || !server.feedTone(440)) {
        std::printf("could not start a sound server: %s\n", qPrintable(server.problem()));
        return 1;
    }
    const std::vector<std::string> env = SoundServerLines(server.environment());
    QTemporaryDir dir;
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string ours = dir.filePath("ours.wav").toStdString();
    const std::string theirs = dir.filePath("parecord.wav").toStdString();
    auto measure = [&](const std::vector<std::string>& argv, bool saysRecording, double* percent,
                       long* rssKb) {
        Child child;
        if (!child.start(argv, env)) return false;
        int64_t started = child.startedNs();
        if (saysRecording) {
            if (!child.waitForLine("recording", 10000)) return false;
            started = NowNs();
        }
        const int64_t from = started + 2000000000LL;
        SleepUntilNs(from);
        const double cpuFrom = child.cpuSeconds();
        SleepUntilNs(started + int64_t(seconds - 1) * 1000000000LL);
        const double cpuTo = child.cpuSeconds();
        const double wall = double(NowNs() - from) / 1e9;
        *rssKb = child.statusKb("VmRSS");
        if (!saysRecording) child.signal(SIGTERM);  // parecord finishes its file on SIGTERM
        child.wait(20000);
        *percent = 100 * (cpuTo - cpuFrom) / wall;
        return cpuFrom >= 0 && cpuTo >= cpuFrom;
    };
    const double loadBefore = LoadAverage();
    std::vector<double> floor, parlara;
    long floorRss = 0, parlaraRss = 0;
    for (int round = 0; round < rounds; ++round) {
        double f = 0, p = 0;
        const std::vector<std::string> parecord = {
            "parecord",       "--device=virtmic",  "--rate=44100", "--channels=2",
            "--format=s16le", "--file-format=wav", theirs};
        const std::vector<std::string> capture = {self, "--child-capture", "3",
                                                  std::to_string(seconds), ours};
        const bool floorFirst = round % 2 == 0;
        bool ok = true;
        if (floorFirst) ok = measure(parecord, false, &f, &floorRss);
        ok = ok && measure(capture, true, &p, &parlaraRss);
        if (!floorFirst) ok = ok && measure(parecord, false, &f, &floorRss);
        if (!ok) {
            std::printf("a recording did not run\n");
            return 1;
        }
        floor.push_back(f);
        parlara.push_back(p);
    }
    const double a = Median(floor), b = Median(parlara);
    std::printf(
        "Recording %d s at 44.1 kHz stereo 16-bit against parecord of the same microphone (the "
        "floor): %d rounds interleaved, medians; load average %.2f before, %.2f after\n"
        "parecord %.3f %% of one core (%ld kB)  Parlara %.3f %% (%ld kB)  ratio %.2fx (target at "
        "most %.1fx: %s)\n",
        seconds, rounds, loadBefore, LoadAverage(), a, floorRss, b, parlaraRss, b / a, kTargetRatio,
        b <= a * kTargetRatio ? "met" : "MISSED");
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 5 && QByteArray(argv[1]) == "--child-capture") {
        QCoreApplication app(argc, argv);
        return captureChild(atoi(argv[2]), atoi(argv[3]), QString::fromLocal8Bit(argv[4]));
    }
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const qsizetype floorAt = args.indexOf("--floor");
    if (floorAt >= 0) {
        const int rounds = std::max(1, args.value(floorAt + 1, "3").toInt());
        const int seconds = floorAt > 0 ? std::max(5, args[0].toInt()) : 60;
        return againstFloor(seconds, rounds);
    }
    const int seconds = args.size() > 0 ? std::max(5, args[0].toInt()) : 120;
    const int quality = args.size() > 1 ? std::clamp(args[1].toInt(), 1, 3) : 3;

    // A tone into the private server's microphone; harmless where there is no "micsink".
    QProcess tone, feed;
    tone.setStandardOutputProcess(&feed);
    feed.start("pacat", {"--playback", "--device=micsink", "--format=s16le", "--rate=44100",
                         "--channels=2", "--latency-msec=50"});
    tone.start("sox",
               {"-q", "-n", "-r", "44100", "-c", "2", "-b", "16", "-e", "signed", "-t", "raw", "-",
                "synth", QString::number(seconds + 10), "sine", "440", "vol", "0.5"});
    WaitSeconds(2.5f);

    QTemporaryDir dir;
    Capture capture;
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (!capture.StartCapture(quality, dir.path())) {
        std::printf("cannot record: %s\n", qPrintable(capture.lastError()));
        return 1;
    }
    // Measure from the first frames, once the stream runs.
    QElapsedTimer wait;
    wait.start();
    while (capture.framesWritten() == 0 && wait.elapsed() < 5000) WaitSeconds(0.001f);
    const qint64 firstMs = sinceStart.elapsed();
    const qint64 rate = capture.format().samplesPerSec;
    WaitSeconds(1.0f);
    const qint64 startFrames = capture.framesWritten();
    // What the pupil says between the start and the stream running is not in the sound.
    std::printf(
        "start: first sound after %lld ms; not recorded at the start: %lld ms (target "
        "under 100 ms)\n",
        static_cast<long long>(firstMs),
        static_cast<long long>(sinceStart.elapsed() - startFrames * 1000 / rate));
    const long startRss = rssKb();
    const double startCpu = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    WaitSeconds(float(seconds));
    capture.CapturePosition();
    const qint64 elapsedMs = clock.elapsed();
    const double cpu = cpuSeconds() - startCpu;
    const long growth = rssKb() - startRss;
    const qint64 written = capture.framesWritten() - startFrames;
    capture.CloseCapture();
    tone.kill();
    feed.kill();
    tone.waitForFinished(1000);
    feed.waitForFinished(1000);

    const qint64 expected = elapsedMs * rate / 1000;
    std::printf("recorded %.1f s at quality %d\n", elapsedMs / 1000.0, quality);
    std::printf("cpu share of one core: %.2f %% (target under 2 %%)\n",
                100.0 * cpu / (elapsedMs / 1000.0));
    std::printf("memory growth: %ld kB (target under 2048 kB)\n", growth);
    std::printf(
        "frames written %lld, expected %lld, lost %lld (%.1f ms; up to ~50 ms is data "
        "still in the server's buffer; target 0)\n",
        static_cast<long long>(written), static_cast<long long>(expected),
        static_cast<long long>(expected - written), (expected - written) * 1000.0 / rate);
    return 0;
}
