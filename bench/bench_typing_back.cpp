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

#include "playback/MediaPlayer.h"
#include "playback/TypingPlayback.h"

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
        // The sound is fed from this thread's event loop.
        QCoreApplication::processEvents();
    }
    return false;
}

// Lets the event loop run for the time.
void runFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Plays from `ms` (in the silence) for a moment and throws away what the monitor heard.
void playSilenceAt(MediaPlayer& mp, QProcess& monitor, qint64 ms) {
    mp.setWait(true);
    mp.Command("stop");
    mp.setFrom(ms);
    mp.Command("play");
    runFor(300);
    monitor.readAll();
}

void report(const char* what, std::vector<double> ms) {
    if (ms.empty()) {
        std::printf("%-28s no sound heard\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-28s median %6.1f ms  min %6.1f  max %6.1f  (%zu tries)\n", what,
                ms[ms.size() / 2], ms.front(), ms.back(), ms.size());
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
    QProcess monitor;
    monitor.start("parecord", {"--raw", "--device=@DEFAULT_MONITOR@", "--latency-msec=10",
                               "--format=s16le", "--rate=44100", "--channels=1"});
    if (!monitor.waitForStarted(3000)) {
        std::printf("parecord is needed\n");
        return 1;
    }
    QThread::msleep(1000);
    monitor.readAll();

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
        if (waitForSound(monitor, 3000)) back10.push_back(clock.nsecsElapsed() / 1e6);

        playSilenceAt(mp, monitor, 30000);
        clock.start();
        t.back(20);  // to 10 s
        if (waitForSound(monitor, 3000)) back20.push_back(clock.nsecsElapsed() / 1e6);

        playSilenceAt(mp, monitor, 22000);
        t.pauseOrResume();  // pauses; resumes at 17 s
        runFor(100);
        monitor.readAll();
        clock.start();
        t.pauseOrResume();
        if (waitForSound(monitor, 3000)) resume5.push_back(clock.nsecsElapsed() / 1e6);
    }
    t.stop();
    std::printf("go-back to sound heard at the new place (target under 100 ms):\n");
    report("Back 10", back10);
    report("Back 20", back20);
    report("pause and back 5, resume", resume5);
    monitor.kill();
    monitor.waitForFinished();
    return 0;
}
