// From a click on the player's Play button to the sound reaching the speakers' monitor, through
// the whole window (timing read again, first picture, sound opened, start loop), by the clock:
// the monitor is read once Play has returned, so the figure is at least Play's own time and
// includes up to about 10 ms of the monitor's delay. (Counting monitor samples instead proved
// wrong: the monitor hands over a backlog.) Target: under 100 ms.
// Usage: bench_player_play_start [TRIES=10]. Needs the sound server; prints figures.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchSupport.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/PlayerWindow.h"
#include "sound/MediaPlayer.h"

using namespace parlara;

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    const int tries = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTemporaryDir dir;
    const QString rec = dir.path() + "/saved/Tone.story";
    QDir().mkpath(rec);
    QProcess::execute("sox", {"-q", "-n", "-r", "44100", "-c", "1", "-b", "16", rec + "/Tone.wav",
                              "synth", "1", "sine", "1000", "vol", "0.5"});
    QFile timing(rec + "/timing");
    if (timing.open(QIODevice::WriteOnly)) timing.write(" 0.5 \r\n");
    timing.close();
    QImage picture(1632, 1224, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(rec + "/picture01.jpg");
    picture.save(rec + "/picture02.jpg");
    opts().SavedSpeechFolder = dir.path() + "/saved";
    ScopedDialogs quiet;

    bench::SpeakerMonitor monitor;
    if (!monitor.start()) return 1;

    std::vector<double> ms, inWindow;
    for (int i = 0; i < tries; ++i) {
        app().ChosenRecording = rec;
        auto* w = new PlayerWindow;
        w->show();
        QCoreApplication::processEvents();
        QThread::msleep(200);
        monitor.forget();
        QElapsedTimer clock;
        clock.start();
        w->Play();  // what a click on imgPlay runs
        const double windowMs = clock.nsecsElapsed() / 1e6;
        // The player sets the speakers to 50 %: an eighth of the amplitude.
        const bool heard = monitor.waitForSound(3000, 1000) && w->Playing;
        const double wallMs = clock.nsecsElapsed() / 1e6;
        std::printf("try %d: %s %.1f ms (Play returned after %.1f ms)\n", i + 1,
                    heard ? "first sound after" : "nothing heard;", heard ? wallMs : 0.0, windowMs);
        if (heard) {
            ms.push_back(wallMs);
            inWindow.push_back(windowMs);
        }
        w->Stop();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(300);
    }
    if (ms.empty()) return 1;
    const bench::Figures f = bench::Summarise(ms);
    std::printf(
        "click on Play to first sound: median %.1f ms, worst %.1f ms (target under 100 ms: "
        "%s); Play itself median %.1f ms\n",
        f.median, f.worst, f.worst < 100 ? "met" : "MISSED", bench::Summarise(inWindow).median);
    return 0;
}
