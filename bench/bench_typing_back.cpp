// Time from a go-back of the transcription window (Back 10, Back 20, and resuming after pause
// and back 5) to the sound heard again at the new place, on the default sink's monitor (parecord
// at 10 ms latency, so the figures include up to about 10 ms of the monitor's own delay).
// The sound is a tone for its first 20 s and silence after: each go-back starts in the silence
// and lands in the tone. Usage: bench_typing_back [TRIES=10].
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchSupport.h"
#include "playback/TypingPlayback.h"
#include "sound/MediaPlayer.h"

using namespace parlara;

namespace {

// Plays from `ms` (in the silence) for a moment and throws away what the monitor heard.
void playSilenceAt(MediaPlayer& mp, bench::SpeakerMonitor& monitor, qint64 ms) {
    mp.setWait(true);
    mp.Command("stop");
    mp.setFrom(ms);
    mp.Command("play");
    bench::RunFor(300);
    monitor.forget();
}

void report(const char* what, const std::vector<double>& ms) {
    if (ms.empty()) {
        std::printf("%-28s no sound heard\n", what);
        return;
    }
    const bench::Figures f = bench::Summarise(ms);
    std::printf(
        "%-28s median %6.1f ms  min %6.1f  max %6.1f  (%zu tries; target under 100 ms: %s)\n", what,
        f.median, f.best, f.worst, f.count, f.worst < 100 ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int tries = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTemporaryDir dir;
    const QString tone = dir.filePath("tone.wav"), quiet = dir.filePath("quiet.wav");
    const QString file = dir.filePath("back.wav");
    QProcess::execute("sox", {"-q", "-n", "-r", "16000", "-c", "1", "-b", "16", tone, "synth", "20",
                              "sine", "1000", "vol", "0.5"});
    QProcess::execute("sox",
                      {"-q", "-n", "-r", "16000", "-c", "1", "-b", "16", quiet, "trim", "0", "20"});
    QProcess::execute("sox", {tone, quiet, file});
    bench::SpeakerMonitor monitor;
    if (!monitor.start()) return 1;

    MediaPlayer mp;
    TypingTransport t(mp);
    if (t.load(file) < 39000 || t.play() != TypingTransport::Start::Started) {
        std::printf("the test sound does not play\n");
        return 1;
    }
    std::vector<double> back10, back20, resume5;
    QElapsedTimer clock;
    for (int i = 0; i < tries; ++i) {
        playSilenceAt(mp, monitor, 25000);
        clock.start();
        t.back(10);  // to 15 s
        if (monitor.waitForSound(3000)) back10.push_back(clock.nsecsElapsed() / 1e6);

        playSilenceAt(mp, monitor, 30000);
        clock.start();
        t.back(20);  // to 10 s
        if (monitor.waitForSound(3000)) back20.push_back(clock.nsecsElapsed() / 1e6);

        playSilenceAt(mp, monitor, 22000);
        t.pauseOrResume();  // pauses; resumes at 17 s
        bench::RunFor(100);
        monitor.forget();
        clock.start();
        t.pauseOrResume();
        if (monitor.waitForSound(3000)) resume5.push_back(clock.nsecsElapsed() / 1e6);
    }
    t.stop();
    std::printf("go-back to sound heard at the new place (target under 100 ms):\n");
    report("Back 10", back10);
    report("Back 20", back20);
    report("pause and back 5, resume", resume5);
    return 0;
}
