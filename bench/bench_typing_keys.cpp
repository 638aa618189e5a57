// Typing into a 20,000-character text in the transcription window while its recording plays:
// the time from each key press to the box painted with the letter, and gaps in the sound heard
// on the default sink's monitor meanwhile (the recording is one steady tone, so any 10 ms window
// much quieter than the tone is a gap). Run it with QT_QPA_PLATFORM=offscreen or on a display.
// Usage: bench_typing_keys [KEYS=300].
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "BenchSupport.h"
#include "core/Admin.h"
#include "core/Globals.h"
#include "playback/AccentKeys.h"
#include "playback/TranscriptionWindow.h"
#include "ui/ClickLabel.h"

using namespace parlara;

namespace {

// Counts 10 ms windows of the mono 16-bit sound (44.1 kHz) whose RMS is under a quarter of the
// tone's, between the first and the last loud window. The tone's level is taken from what was
// heard (the window sets the speakers' volume, and 50 % there is far below half the amplitude).
int gapsIn(const QByteArray& raw, double* heardSeconds) {
    const auto* s = reinterpret_cast<const int16_t*>(raw.constData());
    const qsizetype n = raw.size() / 2;
    const int window = 441;
    std::vector<double> rms;
    for (qsizetype i = 0; i + window <= n; i += window) {
        double sum = 0;
        for (int k = 0; k < window; ++k) sum += double(s[i + k]) * s[i + k];
        rms.push_back(std::sqrt(sum / window));
    }
    std::vector<double> sounding;
    for (double r : rms) {
        if (r > 30) sounding.push_back(r);  // above the silence of an idle sink
    }
    if (sounding.empty()) return -1;
    std::nth_element(sounding.begin(), sounding.begin() + sounding.size() / 2, sounding.end());
    const double loud = sounding[sounding.size() / 2];
    const auto first = std::find_if(rms.begin(), rms.end(), [&](double r) { return r > loud / 4; });
    const auto last =
        std::find_if(rms.rbegin(), rms.rend(), [&](double r) { return r > loud / 4; });
    if (first == rms.end()) return -1;
    int gaps = 0;
    for (auto it = first; it != last.base(); ++it) gaps += *it < loud / 4;
    *heardSeconds = (last.base() - first) * 0.01;
    return gaps;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int keys = argc > 1 ? std::max(1, atoi(argv[1])) : 300;
    QTemporaryDir dir;
    const QString rec = dir.filePath("Bench.story");
    QDir().mkpath(rec);
    QProcess::execute("sox", {"-q", "-n", "-r", "44100", "-c", "1", "-b", "16", rec + "/Bench.wav",
                              "synth", "60", "sine", "440", "vol", "0.3"});
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(rec + "/picture01.jpg");
    QFile timing(rec + "/timing");
    timing.open(QIODevice::WriteOnly);
    timing.write(" \r\n");
    timing.close();
    opts().SavedSpeechFolder = dir.path();
    app().ExtraKeys = DefaultExtraKeys();
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());

    TranscriptionWindow w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.show();
    w.ConfirmRecording(rec);
    QString text;
    const QString words = QString::fromUtf8("Der Hund läuft über die Wiese. ");
    while (text.size() < 20000) text += words;
    text.truncate(20000);
    w.txtTypeMe->setPlainText(text);
    w.txtTypeMe->moveCursor(QTextCursor::End);
    w.txtTypeMe->setFocus();
    QCoreApplication::processEvents();

    QProcess monitor;
    monitor.start("parecord",
                  {"--raw", "--device=" + bench::DefaultSinkMonitor(), "--latency-msec=10",
                   "--format=s16le", "--rate=44100", "--channels=1"});
    if (!monitor.waitForStarted(3000)) {
        std::printf("parecord is needed\n");
        return 1;
    }
    QThread::msleep(500);
    monitor.readAll();
    w.Play();
    if (!w.Playing()) {
        std::printf("the recording does not play\n");
        return 1;
    }
    QByteArray heard;
    std::vector<double> ms;
    QElapsedTimer clock;
    const QString letters = QString::fromUtf8("abcdefghijklmnopqrstuvwxyzäöüé ");
    for (int i = 0; i < keys; ++i) {
        clock.start();
        // A key event with its text (QTest's own key clicks take ASCII only).
        const QString letter(letters[i % letters.size()]);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, letter);
        QCoreApplication::sendEvent(w.txtTypeMe, &press);
        QCoreApplication::sendEvent(w.txtTypeMe, &release);
        w.txtTypeMe->viewport()->repaint();
        ms.push_back(clock.nsecsElapsed() / 1e6);
        // A pupil types about eight keys a second; meanwhile the window's timers run.
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 60) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            heard += monitor.readAll();
        }
        if (i % 25 == 0) QTest::mouseClick(w.keys->lblAddKeys[10], Qt::LeftButton);
    }
    heard += monitor.readAll();
    w.StopAction();
    monitor.kill();
    monitor.waitForFinished();

    std::sort(ms.begin(), ms.end());
    const size_t p99 = std::min(ms.size() - 1, size_t(ms.size() * 0.99));
    std::printf("typing into %lld characters while playing (target: every key within 16 ms):\n",
                static_cast<long long>(text.size()));
    std::printf(
        "  key to painted: median %.2f ms, 99th percentile %.2f ms, max %.2f ms "
        "(%zu keys)\n",
        ms[ms.size() / 2], ms[p99], ms.back(), ms.size());
    double seconds = 0;
    const int gaps = gapsIn(heard, &seconds);
    if (gaps < 0) {
        std::printf("  no sound heard on the monitor\n");
    } else {
        std::printf("  sound heard for %.1f s, %d windows of 10 ms with a gap\n", seconds, gaps);
    }
    return 0;
}
