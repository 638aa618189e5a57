// Records at a quality (3: 44.1 kHz stereo 16-bit) and prints how much of the start is missed,
// the CPU share of one core, the memory growth and the frames lost (frames written against the
// time recorded). Usage: bench_sound_capture [SECONDS=120] [QUALITY=3]. Run it against a sound
// server with a microphone (the private server of scripts/test.sh: it feeds "micsink" itself when
// it exists).
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "sound/Capture.h"
#include "ui/OwnMessageBox.h"

using namespace parlara;

namespace {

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

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(5, atoi(argv[1])) : 120;
    const int quality = argc > 2 ? std::clamp(atoi(argv[2]), 1, 3) : 3;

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
