// Playing a 60 s recording with the player window showing and a picture change every 5 s:
// CPU time of the program over wall time (target under 1.1 % of one core) and resident memory
// through the play (should stay flat). Uses the display in DISPLAY when set, else offscreen.
// With --sound-only the same sound plays through the media player control alone (no window),
// which shows how much of the figure is the sound's own.
// Usage: bench_player_cpu [SECONDS=60] [--sound-only]. Needs the sound server; prints figures.
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/PlayerWindow.h"
#include "sound/MediaPlayer.h"
#include "ui/OwnMessageBox.h"

using namespace parlara;

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec +
           u.ru_stime.tv_usec / 1e6;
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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication a(argc, argv);
    const int seconds = argc > 1 ? std::max(10, atoi(argv[1])) : 60;  // atoi gives 0 for a flag
    QTemporaryDir dir;
    const QString rec = dir.path() + "/saved/Long.story";
    QDir().mkpath(rec);
    // Speech-like sound at the program's low quality (16 kHz mono, 4-bit ADPCM is what pupils
    // record by default; sox writes it as IMA ADPCM).
    QProcess::execute(
        "sox", {"-q", "-n", "-r", "16000", "-c", "1", "-e", "ima-adpcm", rec + "/Long.wav", "synth",
                QString::number(seconds), "sine", "300-900", "vol", "0.3"});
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
    opts().SavedSpeechFolder = dir.path() + "/saved";
    app().ChosenRecording = rec;
    ScopedDialogs quiet;

    if (QCoreApplication::arguments().contains("--sound-only")) {
        MediaPlayer mp;
        mp.setFileName(rec + "/Long.wav");
        mp.Command("open");
        WaitSeconds(1);
        QElapsedTimer wall;
        wall.start();
        const double cpu0 = cpuSeconds();
        if (!mp.Command("play")) {
            std::printf("the sound did not start: %s\n", qPrintable(mp.lastError()));
            return 1;
        }
        while (mp.Mode() == MediaPlayer::kModePlaying && wall.elapsed() < (seconds + 10) * 1000) {
            WaitSeconds(1);
        }
        const double cpu = cpuSeconds() - cpu0;
        const double wallS = wall.nsecsElapsed() / 1e9;
        std::printf(
            "%d s sound through the media player alone: CPU %.2f s over %.1f s = %.2f %% "
            "of one core\n",
            seconds, cpu, wallS, 100 * cpu / wallS);
        return 0;
    }
    auto* w = new PlayerWindow;
    w->show();
    WaitSeconds(1);
    const long rssStart = rssKb();
    long rssMax = rssStart;
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = cpuSeconds();
    w->Play();
    if (!w->Playing) {
        std::printf("the sound did not start (is the sound server running?)\n");
        return 1;
    }
    int shownAt5 = 0;
    while (w->Playing && wall.elapsed() < (seconds + 10) * 1000) {
        WaitSeconds(1);
        rssMax = std::max(rssMax, rssKb());
        if (wall.elapsed() < 6000) shownAt5 = w->PictureIndex();
    }
    const double cpu = cpuSeconds() - cpu0;
    const double wallS = wall.nsecsElapsed() / 1e9;
    const long rssEnd = rssKb();
    std::printf(
        "%d s recording, %d pictures, %s: played for %.1f s, picture changes %d (by 6 s: %d)\n",
        seconds, pictures - 1, qPrintable(QGuiApplication::platformName()), wallS,
        w->PictureIndex() - 1, shownAt5 - 1);
    std::printf("CPU %.2f s over %.1f s = %.2f %% of one core (target under 1.1 %%: %s)\n", cpu,
                wallS, 100 * cpu / wallS, 100 * cpu / wallS < 1.1 ? "met" : "MISSED");
    std::printf("resident memory: %ld KB at the start, %ld KB at most, %ld KB at the end\n",
                rssStart, rssMax, rssEnd);
    w->close();
    return 0;
}
