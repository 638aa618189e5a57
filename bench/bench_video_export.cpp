// Making the video of a 3-minute recording with 6 photo-like 2-megapixel JPEGs: the time it
// takes, the file's size and the peak memory. Targets: under 10 s, under 8 MB, under 200 MB
// (also with 24-megapixel JPEGs, which are decoded at the size they are shown), on 2 and 4 cores
// and on all of this machine's: the encoder sizes its threads by the cores it may use.
// Each case runs in a child process of its own, kept to that many cores, so that its peak memory
// is its own. Prints figures and met or MISSED; not a test.
#include <sched.h>
#include <sndfile.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <vector>

#include "video/StoryVideo.h"

using namespace parlara;

namespace {

constexpr double kSeconds = 180;
constexpr int kPictures = 6;
constexpr double kTargetSeconds = 10;
constexpr double kTargetFileMb = 8;
constexpr double kTargetPeakMb = 200;

struct Case {
    const char* name;
    QSize photo;
    int rate;
    int channels;
    int format;  // libsndfile subtype
};

const Case kCases[] = {
    {"2 MP, low quality sound (16 kHz mono ADPCM)", {1632, 1224}, 16000, 1, SF_FORMAT_IMA_ADPCM},
    {"2 MP, CD quality sound (44.1 kHz stereo)", {1632, 1224}, 44100, 2, SF_FORMAT_PCM_16},
    {"24 MP, low quality sound", {6000, 4000}, 16000, 1, SF_FORMAT_IMA_ADPCM},
};

// Gradients, shapes and grain, as a camera's photo has: not trivially small for the encoder.
void writePhoto(const QString& path, QSize size, int seed) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor::fromHsv((seed * 60) % 360, 120, 240));
    sky.setColorAt(1, QColor::fromHsv((seed * 60 + 150) % 360, 160, 180));
    p.fillRect(image.rect(), sky);
    QRandomGenerator random(seed);
    for (int i = 0; i < 200; ++i) {
        p.setBrush(QColor::fromHsv(random.bounded(360), 150, 120 + random.bounded(120)));
        p.setPen(Qt::NoPen);
        const int r = size.width() / 60 + random.bounded(size.width() / 15);
        p.drawEllipse(QPoint(random.bounded(size.width()), random.bounded(size.height())), r, r);
    }
    p.end();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = random.bounded(25) - 12;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    image.save(path, "JPG", 90);
}

// A voice-like sound: tones that rise and fall in syllables, with breath noise.
bool writeVoice(const QString& path, const Case& c) {
    SF_INFO info{};
    info.samplerate = c.rate;
    info.channels = c.channels;
    info.format = SF_FORMAT_WAV | c.format;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f) return false;
    QRandomGenerator random(7);
    const qint64 frames = static_cast<qint64>(kSeconds * c.rate);
    std::vector<short> block;
    for (qint64 start = 0; start < frames; start += 4096) {
        const qint64 n = std::min<qint64>(4096, frames - start);
        block.assign(static_cast<size_t>(n * c.channels), 0);
        for (qint64 i = 0; i < n; ++i) {
            const double t = static_cast<double>(start + i) / c.rate;
            const double syllable = std::max(0.0, std::sin(2 * M_PI * 3.1 * t));
            const double pitch = 180 + 40 * std::sin(2 * M_PI * 0.4 * t);
            double v = 0;
            for (int h = 1; h <= 6; ++h) v += std::sin(2 * M_PI * pitch * h * t) / h;
            v = 0.25 * syllable * v + 0.02 * (random.generateDouble() - 0.5);
            for (int ch = 0; ch < c.channels; ++ch) {
                block[static_cast<size_t>(i * c.channels + ch)] = static_cast<short>(v * 32767);
            }
        }
        sf_writef_short(f, block.data(), n);
    }
    return sf_close(f) == 0;
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Writes the recording of a case; false when it could not.
bool makeRecording(const QString& folder, const Case& c) {
    QDir().mkpath(folder);
    if (!writeVoice(folder + "/Bench.wav", c)) return false;
    QString timing = " ";
    for (int i = 1; i <= kPictures; ++i) {
        writePhoto(QString("%1/picture%2.jpg").arg(folder).arg(i, 2, 10, QChar('0')), c.photo, i);
        if (i > 1) timing += QString::number((i - 1) * kSeconds / kPictures, 'f', 3) + " ";
    }
    QFile t(folder + "/timing");
    return t.open(QIODevice::WriteOnly) && t.write((timing + "\r\n").toLatin1()) > 0;
}

// Keeps this process to the first `cores` of the cores it may use; false when it cannot.
bool keepToCores(int cores) {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return false;
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
        if (!CPU_ISSET(cpu, &allowed)) continue;
        CPU_SET(cpu, &chosen);
        ++taken;
    }
    return sched_setaffinity(0, sizeof chosen, &chosen) == 0;
}

int usableCores() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return 1;
    return CPU_COUNT(&allowed);
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

double loadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

// The export alone, in a process that did nothing else (its peak memory is the export's).
int exportOnce(const QString& folder, const QString& video) {
    const double cpuBefore = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    const StoryVideoResult result = ExportStoryVideo({folder, video, {}, {}});
    const double wall = clock.elapsed() / 1000.0;
    const double cpu = cpuSeconds() - cpuBefore;
    if (result.outcome != StoryVideoResult::Made) {
        std::printf("  failed: %s\n", qPrintable(result.reason));
        return 1;
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const double fileMb = QFileInfo(video).size() / 1e6;
    const double peakMb = u.ru_maxrss / 1024.0;
    const bool met = wall < kTargetSeconds && fileMb < kTargetFileMb && peakMb < kTargetPeakMb;
    std::printf(
        "  %2d cores: export %.2f s (CPU %.2f s), file %.2f MB, peak memory %.0f MB, load %.1f: "
        "%s\n",
        usableCores(), wall, cpu, fileMb, peakMb, loadAverage(), verdict(met));
    return met ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 4) {
        if (!keepToCores(atoi(argv[3]))) std::printf("  could not keep to %s cores\n", argv[3]);
        return exportOnce(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    }
    std::printf("A %g-second recording with %d photo-like JPEGs, video %dx%d at %d frames/s.\n",
                kSeconds, kPictures, kVideoFrame.width(), kVideoFrame.height(),
                kVideoFramesPerSecond);
    std::printf(
        "Targets: under %g s, under %g MB, under %g MB peak memory, on any number of cores.\n",
        kTargetSeconds, kTargetFileMb, kTargetPeakMb);
    std::vector<int> coreCounts;
    for (int n : {2, 4, usableCores()}) {
        if (n <= usableCores() && (coreCounts.empty() || coreCounts.back() < n))
            coreCounts.push_back(n);
    }
    int failures = 0, missed = 0;
    for (const Case& c : kCases) {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Bench.story");
        std::printf("%s\n", c.name);
        std::fflush(stdout);
        if (!makeRecording(folder, c)) {
            std::printf("  could not write the recording\n");
            ++failures;
            continue;
        }
        for (int cores : coreCounts) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {folder, dir.filePath("bench.mp4"), QString::number(cores)});
            if (!child.waitForFinished(600000)) {
                ++failures;
            } else if (child.exitCode() == 2) {
                ++missed;
            } else if (child.exitCode() != 0) {
                ++failures;
            }
        }
    }
    std::printf("All targets on every number of cores: %s\n",
                verdict(missed == 0 && failures == 0));
    return failures;
}
