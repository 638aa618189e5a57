/*
 * Supplies the benchmarks with test pictures, timing figures and a way to hear what the sound
 * server plays. The monitor resolves the default sink's name, runs parecord on it as a child
 * process and reads raw samples from its pipe. It must be started before anything is read, and
 * forgetting the backlog just before a measurement keeps older sound out of it. The waiting loops
 * also run Qt events on the calling thread, so a player fed from that thread keeps going while it
 * is measured.
 */
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <cstdio>

#include "sound/MediaPlayer.h"

namespace parlara::bench {

SpeakerMonitor::~SpeakerMonitor() {
    if (monitor_.state() != QProcess::NotRunning) {
        monitor_.kill();
        monitor_.waitForFinished(1000);
    }
}

QString DefaultSinkMonitor() {
    // PipeWire's PulseAudio service does not know "@DEFAULT_MONITOR@" (it records silence).
    QProcess pactl;
    pactl.start("pactl", {"get-default-sink"});
    pactl.waitForFinished(5000);
    const QString sink = QString::fromUtf8(pactl.readAllStandardOutput()).trimmed();
    // Trimming removes the newline pactl prints, so "speakers\n" gives "speakers.monitor". An
    // empty answer, as when pactl cannot run, falls back to PulseAudio's own alias.
    return sink.isEmpty() ? QString("@DEFAULT_MONITOR@") : sink + ".monitor";
}

bool SpeakerMonitor::start() {
    monitor_.start("parecord", {"--raw", "--device=" + DefaultSinkMonitor(), "--latency-msec=10",
                                "--format=s16le", "--rate=44100", "--channels=1"});
    if (!monitor_.waitForStarted(3000)) {
        std::printf("parecord is needed\n");
        return false;
    }
    // The monitor hands its first sound late for a while after it starts (seen: the first try of
    // a run 300-600 ms late after one second, on time after three); it is read meanwhile, so
    // no backlog builds up in its pipe either.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 3000) {
        monitor_.waitForReadyRead(50);
        monitor_.readAll();
    }
    forget();
    return true;
}

void SpeakerMonitor::forget() {
    // Reads once unconditionally, then again as long as a zero-timeout poll reports more data, so
    // it does not wait for new sound.
    do {
        monitor_.readAll();
    } while (monitor_.waitForReadyRead(0));
}

bool SpeakerMonitor::waitForSound(int timeoutMs, int threshold) {
    QElapsedTimer clock;
    clock.start();
    QByteArray carry;
    while (clock.elapsed() < timeoutMs) {
        monitor_.waitForReadyRead(2);
        carry += monitor_.readAll();
        const auto* s = reinterpret_cast<const int16_t*>(carry.constData());
        const qsizetype n = carry.size() / 2;
        for (qsizetype i = 0; i < n; ++i) {
            // Both signs count and the threshold itself does not: with 3000, a sample of 3001 or
            // -3001 ends the wait.
            if (s[i] > threshold || s[i] < -threshold) return true;
        }
        // Five bytes hold two samples, so four bytes are dropped and one is kept to align the next
        // read.
        carry = carry.mid(n * 2);  // an odd byte waits for its partner
        QCoreApplication::processEvents();
    }
    return false;
}

QByteArray SpeakerMonitor::readFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    QByteArray heard;
    while (clock.elapsed() < ms) {
        monitor_.waitForReadyRead(2);
        heard += monitor_.readAll();
        QCoreApplication::processEvents();
    }
    return heard;
}

void RunFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void WritePhoto(const QString& path, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor("#4FC3F7"));
    sky.setColorAt(1, QColor("#FFD54F"));
    p.fillRect(image.rect(), sky);
    for (int i = 0; i < 300; ++i) {
        p.setBrush(QColor::fromHsv((i * 37) % 360, 160, 220));
        p.setPen(Qt::NoPen);
        // At a width of 1632 the radius runs from 40 to 120 pixels. The width must be at least 20,
        // or the remainder would divide by zero.
        const int r = size.width() / 40 + (i * 13) % (size.width() / 20);
        p.drawEllipse(QPoint((i * 7919) % size.width(), (i * 104729) % size.height()), r, r);
    }
    p.end();
    image.save(path, "JPG", 90);
}

Figures Summarise(std::vector<double> ms) {
    if (ms.empty()) return {};
    std::sort(ms.begin(), ms.end());
    // With an even count this takes the upper middle value: 1, 2, 3, 4 gives 3.
    return {ms[ms.size() / 2], ms.back(), ms.front(), ms.size()};
}

std::vector<std::string> SoundServerLines(const QProcessEnvironment& server) {
    std::vector<std::string> lines;
    for (const char* name :
         {"XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_SERVER", "DBUS_SESSION_BUS_ADDRESS"}) {
        // A variable missing from the environment still gets a line, with nothing after the equals
        // sign.
        lines.push_back(std::string(name) + "=" + server.value(name).toStdString());
    }
    return lines;
}

int PlayToEnd(const QString& file, int percent) {
    MediaPlayer mp;
    mp.setFileName(file);
    mp.setSpeed(percent);
    if (!mp.Command("open") || !mp.Command("play")) {
        std::fprintf(stderr, "failed %s\n", qPrintable(mp.lastError()));
        return 1;
    }
    std::fprintf(stderr, "playing\n");
    QObject::connect(&mp, &MediaPlayer::finished, qApp, &QCoreApplication::quit);
    // Blocks until the player's finished signal quits the application, so a QCoreApplication must
    // already exist.
    const int rc = QCoreApplication::exec();
    mp.Command("close");
    return rc;
}

}  // namespace parlara::bench
