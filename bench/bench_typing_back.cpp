// Time from a go-back of the transcription window (Back 10, Back 20, and resuming after pause
// and back 5) to the sound heard again at the new place, on the default sink's monitor (parecord
// at 10 ms latency, so the figures include up to about 10 ms of the monitor's own delay).
// The sound is a tone for its first 20 s and silence after: each go-back starts in the silence
// and lands in the tone.
// Then where each go-back lands in what is heard (target: within 20 ms of its mark, the heard
// position less 5, 10 or 20 s). A loud tone starts at 25 s and the go-back is made while it
// sounds; a quieter tone runs 1.5 s from 25 s - N, around the mark. What the speakers' monitor
// heard of the loud tone (h_loud) and then of the quiet one (h_quiet) gives the error, whatever
// the monitor's delay: landing e late cuts e off the quiet tone, so e = 1.5 s - h_loud - h_quiet.
// The monitor hears the server's mix as it is made, up to the speakers' latency (about 10 ms
// here) before the speakers play it: a go-back that counts from what the speakers played lands
// that much early by this measure.
// Both at 50, 100 and 150 %: at a speed the heard times are turned back into the recording's.
// Usage: bench_typing_back [TRIES=10].
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>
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

// The layout of the landing sound, in seconds: the loud tone, and where each go-back's quiet
// tone starts (its mark when the loud tone has been heard for 0 s).
constexpr double kLoudAt = 25, kLoudLength = 10, kQuietLength = 1.5;

bool makeLandingSound(const QString& dir, const QString& file) {
    // 16 kHz mono: silence with a 1 kHz tone at 0.3 before each mark, and at 0.9 from 25 s.
    QStringList parts;
    double at = 0;
    int n = 0;
    auto piece = [&](double seconds, double volume) {
        const QString part = dir + QString("/part%1.wav").arg(n++);
        QStringList args = {"-q", "-n", "-r", "16000", "-c", "1", "-b", "16", part};
        if (volume > 0) {
            args << "synth" << QString::number(seconds) << "sine"
                 << "1000"
                 << "vol" << QString::number(volume);
        } else {
            args << "trim"
                 << "0" << QString::number(seconds);
        }
        QProcess::execute("sox", args);
        parts << part;
        at += seconds;
    };
    for (int back : {20, 10, 5}) {
        piece(kLoudAt - back - at, 0);
        piece(kQuietLength, 0.3);
    }
    piece(kLoudAt - at, 0);
    piece(kLoudLength, 0.9);
    QProcess::execute("sox", parts + QStringList{file});
    return QFileInfo(file).size() > 16000 * 2 * 30;
}

// Milliseconds of the loud and of the quiet tone in what was heard (44.1 kHz mono), counted in
// 1 ms windows by their peak against the loudest window.
void heardTones(const QByteArray& heard, double* loudMs, double* quietMs) {
    const auto* s = reinterpret_cast<const int16_t*>(heard.constData());
    const qsizetype n = heard.size() / 2;
    constexpr int kWindow = 44;
    std::vector<int> peaks;
    for (qsizetype i = 0; i + kWindow <= n; i += kWindow) {
        int peak = 0;
        for (int j = 0; j < kWindow; ++j) peak = std::max(peak, std::abs(int(s[i + j])));
        peaks.push_back(peak);
    }
    const int top = peaks.empty() ? 0 : *std::max_element(peaks.begin(), peaks.end());
    int loud = 0, quiet = 0;
    for (int p : peaks) {
        if (p >= top * 0.6) {
            ++loud;
        } else if (p >= top * 0.12 && p < top * 0.5) {
            ++quiet;
        }
    }
    *loudMs = loud * kWindow * 1000.0 / 44100;
    *quietMs = quiet * kWindow * 1000.0 / 44100;
}

// One go-back of `seconds` (5: pause, which goes back 5 s, then resume) made while the loud tone
// has sounded for a while; the landing error in ms, late positive.
bool landing(MediaPlayer& mp, TypingTransport& t, bench::SpeakerMonitor& monitor, int seconds,
             int waitMs, double* errorMs) {
    const double stretch = 100.0 / mp.Speed();
    mp.setWait(true);
    mp.Command("stop");
    monitor.forget();
    mp.setFrom(qint64(kLoudAt * 1000) - 500);
    mp.Command("play");
    QByteArray heard = monitor.readFor(500 + waitMs);
    if (seconds == 5) {
        t.pauseOrResume();
        heard += monitor.readFor(300);
        t.pauseOrResume();
    } else {
        t.back(seconds);
    }
    heard += monitor.readFor(int(kQuietLength * 1000 * stretch) + 700);
    double loud = 0, quiet = 0;
    heardTones(heard, &loud, &quiet);
    if (loud <= 0 || quiet <= 0) return false;
    *errorMs = kQuietLength * 1000 - (loud + quiet) / stretch;
    return true;
}

void reportLanding(const char* what, std::vector<double> errors) {
    if (errors.empty()) {
        std::printf("%-28s the tones were not heard\n", what);
        return;
    }
    std::vector<double> sizes;
    for (double e : errors) sizes.push_back(std::fabs(e));
    const bench::Figures f = bench::Summarise(errors);
    const double worst = bench::Summarise(sizes).worst;
    std::printf(
        "%-28s median %+6.1f ms  min %+6.1f  max %+6.1f  (%zu tries; target within 20 ms: "
        "%s)\n",
        what, f.median, f.best, f.worst, f.count, worst <= 20 ? "met" : "MISSED");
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
    for (int percent : {100, 50, 150}) {
        mp.setSpeed(percent);
        std::printf("At %d %%:\n", percent);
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

        const QString landingFile = dir.filePath("landing.wav");
        if (!makeLandingSound(dir.path(), landingFile) || t.load(landingFile) < 35000 ||
            t.play() != TypingTransport::Start::Started) {
            std::printf("the landing sound does not play\n");
            return 1;
        }
        std::vector<double> land5, land10, land20;
        for (int i = 0; i < tries; ++i) {
            const int waitMs = 200 + (i * 137) % 500;  // anywhere in the loud tone's first 0.7 s
            double e = 0;
            if (landing(mp, t, monitor, 10, waitMs, &e)) land10.push_back(e);
            if (landing(mp, t, monitor, 20, waitMs, &e)) land20.push_back(e);
            if (landing(mp, t, monitor, 5, waitMs, &e)) land5.push_back(e);
        }
        t.stop();
        std::printf(
            "where a go-back lands in what is heard, against its mark (target within 20 ms):\n");
        reportLanding("Back 10", land10);
        reportLanding("Back 20", land20);
        reportLanding("pause and back 5, resume", land5);
    }
    return 0;
}
