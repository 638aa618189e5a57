// Playing a recording against its floor, paplay of the same file, on a sound server of the
// benchmark's own (so nothing else plays or listens unless it says so), in two conditions:
// nothing else on the speakers, and another client listening to them at 20 ms latency (which
// makes the server work in 20 ms steps). The sound is 16 kHz mono IMA ADPCM, what pupils record
// by default. Parlara's side is its media player control alone, in a process of its own; both
// programs' CPU is read from outside over the same stretch of the play (from 2 s after the start
// to 1 s before the end). Target: at most 2x paplay in both conditions; resident memory flat.
//
// Usage: bench_player_cpu [SECONDS=60] [ROUNDS=3] [--window] [--hour]
//   --window  also the player window with a picture change every 5 s (information: the window's
//             own work, pictures and timers, comes on top of the sound)
//   --hour    only: play 60 minutes through the media player and print its memory every 10
//             minutes (not part of the test command)
#include <signal.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "BenchSupport.h"
#include "Children.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/PlayerWindow.h"
#include "sound/MediaPlayer.h"
#include "support/PrivateSoundServer.h"
#include "ui/OwnMessageBox.h"

using namespace parlara;
using namespace parlara::bench;

namespace {

double ownCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long ownRssKb() {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

bool makeSound(const QString& path, int seconds) {
    return QProcess::execute(
               "sox", {"-q", "-n", "-r", "16000", "-c", "1", "-e", "ima-adpcm", path, "synth",
                       QString::number(seconds), "sine", "300-900", "vol", "0.3"}) == 0;
}

struct Play {
    double cpuPercent = -1;
    long rssStartKb = 0, rssEndKb = 0;
};

// Starts the player, and reads its CPU over the middle of the play.
Play measure(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             bool saysPlaying, int seconds) {
    Play result;
    Child child;
    if (!child.start(argv, env)) return result;
    int64_t started = child.startedNs();
    if (saysPlaying) {
        if (!child.waitForLine("playing", 10000)) return result;
        started = NowNs();
    }
    const int64_t from = started + 2000000000LL;
    const int64_t to = started + int64_t(seconds - 1) * 1000000000LL;
    SleepUntilNs(from);
    const double cpuFrom = child.cpuSeconds();
    result.rssStartKb = child.statusKb("VmRSS");
    SleepUntilNs(to);
    const double cpuTo = child.cpuSeconds();
    const int64_t measured = NowNs() - from;
    result.rssEndKb = child.statusKb("VmRSS");
    child.wait(20000);
    if (cpuFrom >= 0 && cpuTo >= cpuFrom) {
        result.cpuPercent = 100 * (cpuTo - cpuFrom) / (double(measured) / 1e9);
    }
    return result;
}

std::vector<std::string> serverEnv(const test::PrivateSoundServer& server) {
    const QProcessEnvironment e = server.environment();
    for (const char* name :
         {"XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_SERVER", "DBUS_SESSION_BUS_ADDRESS"}) {
        qputenv(name, e.value(name).toUtf8());  // for what this process plays itself
    }
    return SoundServerLines(e);
}

// The player window with pictures, in this process (the figure of earlier runs).
void windowFigures(const QString& dir, int seconds) {
    const QString rec = dir + "/saved/Long.story";
    QDir().mkpath(rec);
    makeSound(rec + "/Long.wav", seconds);
    const int pictures = seconds / 5;
    QByteArray line = " ";
    for (int i = 1; i < pictures; ++i) {
        QImage image(1632, 1224, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((i * 47) % 360, 150, 230));
        image.save(rec + QString("/picture%1.jpg").arg(i, 2, 10, QChar('0')), "JPG", 90);
        if (i > 1) line += QByteArray::number((i - 1) * 5) + " ";
    }
    QFile timing(rec + "/timing");
    if (timing.open(QIODevice::WriteOnly)) timing.write(line + "\r\n");
    timing.close();
    opts().SavedSpeechFolder = dir + "/saved";
    app().ChosenRecording = rec;
    ScopedDialogs quiet;
    auto* w = new PlayerWindow;
    w->show();
    WaitSeconds(1);
    const long rssStart = ownRssKb();
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = ownCpuSeconds();
    w->Play();
    if (!w->Playing) {
        std::printf("the player window's sound did not start\n");
        return;
    }
    while (w->Playing && wall.elapsed() < (seconds + 10) * 1000) WaitSeconds(1);
    const double cpu = ownCpuSeconds() - cpu0;
    const double wallS = double(wall.nsecsElapsed()) / 1e9;
    std::printf(
        "player window (%s), %d pictures, quiet speakers: %.2f %% of one core; memory %ld kB "
        "at the start, %ld kB at the end (information: pictures and timers come on top of the "
        "sound)\n",
        qPrintable(QGuiApplication::platformName()), pictures - 1, 100 * cpu / wallS, rssStart,
        ownRssKb());
    w->close();
}

// An hour through the media player, its memory every 10 minutes.
int hour(const QString& dir) {
    const QString file = dir + "/hour.wav";
    if (!makeSound(file, 3600)) return 1;
    MediaPlayer mp;
    mp.setFileName(file);
    if (!mp.Command("open") || !mp.Command("play")) {
        std::printf("the sound did not start: %s\n", qPrintable(mp.lastError()));
        return 1;
    }
    std::printf("60 minutes through the media player; resident memory:\n");
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = ownCpuSeconds();
    for (int minute = 0; minute <= 60; minute += 10) {
        while (wall.elapsed() < qint64(minute) * 60000) WaitSeconds(1);
        std::printf("  %2d min  %ld kB  position %lld ms\n", minute, ownRssKb(),
                    static_cast<long long>(mp.Position()));
        std::fflush(stdout);
    }
    std::printf("CPU %.2f %% of one core over the hour\n",
                100 * (ownCpuSeconds() - cpu0) / (double(wall.elapsed()) / 1000));
    mp.Command("close");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--child-play") {
        QCoreApplication a(argc, argv);
        return PlayToEnd(QString::fromLocal8Bit(argv[2]));
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication a(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool window = args.removeAll("--window") > 0;
    const bool wholeHour = args.removeAll("--hour") > 0;
    const int seconds = args.size() > 0 ? std::max(10, args[0].toInt()) : 60;
    const int rounds = args.size() > 1 ? std::max(1, args[1].toInt()) : 3;

    test::PrivateSoundServer server;
    if (!server.start()) {
        std::printf("could not start a sound server: %s\n", qPrintable(server.problem()));
        return 1;
    }
    const std::vector<std::string> env = serverEnv(server);
    QTemporaryDir dir;
    if (wholeHour) return hour(dir.path());

    const QString file = dir.filePath("recording.wav");
    if (!makeSound(file, seconds)) {
        std::printf("sox is needed\n");
        return 1;
    }
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::vector<std::string> paplay = {"paplay", file.toStdString()};
    const std::vector<std::string> ours = {self, "--child-play", file.toStdString()};
    WaitSeconds(2);  // a fresh null sink first renders ahead

    const double loadBefore = LoadAverage();
    struct Condition {
        const char* name;
        bool listener;
        std::vector<double> floor, parlara;
        long rssStart = 0, rssEnd = 0;
    };
    Condition conditions[] = {{"nothing else on the speakers", false, {}, {}},
                              {"a listener at 20 ms latency", true, {}, {}}};
    for (int round = 0; round < rounds; ++round) {
        for (Condition& c : conditions) {
            Child listener;
            if (c.listener) {
                listener.start({"pacat", "--record", "--device=speakers.monitor",
                                "--latency-msec=20", "--raw"},
                               env);
                WaitSeconds(1);
            }
            const bool floorFirst = round % 2 == 0;
            Play f, p;
            if (floorFirst) f = measure(paplay, env, false, seconds);
            p = measure(ours, env, true, seconds);
            if (!floorFirst) f = measure(paplay, env, false, seconds);
            if (f.cpuPercent < 0 || p.cpuPercent < 0) {
                std::printf("a play did not run (paplay %.3f, Parlara %.3f)\n", f.cpuPercent,
                            p.cpuPercent);
                return 1;
            }
            c.floor.push_back(f.cpuPercent);
            c.parlara.push_back(p.cpuPercent);
            c.rssStart = p.rssStartKb;
            c.rssEnd = p.rssEndKb;
            listener.signal(SIGTERM);
            listener.wait(3000);
        }
    }
    const double loadAfter = LoadAverage();

    std::printf(
        "Playing a %d s recording (16 kHz ADPCM) against paplay of the same file (the floor): "
        "%d rounds interleaved, medians of the CPU share of one core from 2 s to %d s; load "
        "average %.2f before, %.2f after\n",
        seconds, rounds, seconds - 1, loadBefore, loadAfter);
    for (const Condition& c : conditions) {
        const double floor = Median(c.floor), ours = Median(c.parlara);
        std::printf(
            "%-30s paplay %.3f %%  Parlara %.3f %%  ratio %.2fx  (target at most 2x: %s); "
            "Parlara's memory %ld kB at 2 s, %ld kB at %d s\n",
            c.name, floor, ours, ours / floor, ours <= 2 * floor ? "met" : "MISSED", c.rssStart,
            c.rssEnd, seconds - 1);
    }
    if (window) windowFigures(dir.path(), seconds);
    return 0;
}
