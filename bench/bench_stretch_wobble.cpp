// How the time-stretcher, as Parlara sets it up, sounds and what it costs, alone (no sound
// server): a steady tone slowed to 50 % and hurried to 150 % should stay steady (dips of its
// level below -3 dB a second, and the deepest), and speech (espeak-ng) should keep its level as
// smooth as it was (the median step between neighbouring windows' levels, against the same
// speech's at its own speed over windows of the same stretch of sound); beside each, the CPU
// share of one core for the time the stretched sound lasts.
// Usage: bench_stretch_wobble [SECONDS=12]. Prints figures and met or MISSED; not a test.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "sound/SoundFileReader.h"
#include "sound/TimeStretch.h"
#include "support/SoundFixtures.h"

using namespace parlara;
using namespace parlara::test;

namespace {

constexpr double kTargetDipsPerSecond = 0;
constexpr double kTargetCpuPercent = 4;
constexpr double kTargetRoughness = 1.5;  // the stretched speech's steps against its own

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

double loadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

struct Stretched {
    QVector<float> first;  // the first channel
    double cpuPercent = 0;
    bool ok = false;
};

// The whole sound through the stretcher in pieces of the size a sound server asks for.
Stretched stretch(const std::vector<int16_t>& sound, int rate, int channels, int percent) {
    Stretched result;
    const int64_t frames = int64_t(sound.size()) / channels;
    int64_t read = 0;
    const TimeStretcher::Source source = [&](int16_t* in, int64_t n) {
        n = std::min(n, frames - read);
        std::copy_n(sound.begin() + read * channels, n * channels, in);
        read += n;
        return n;
    };
    TimeStretcher stretcher;
    if (!stretcher.start(rate, channels, percent)) return result;
    std::vector<int16_t> piece(size_t(rate / 10) * size_t(channels));
    const double before = cpuSeconds();
    for (;;) {
        const int64_t got = stretcher.produce(piece.data(), rate / 10, source);
        for (int64_t i = 0; i < got; ++i)
            result.first.append(piece[size_t(i * channels)] / 32768.0f);
        if (got < rate / 10) break;
    }
    const double cpu = cpuSeconds() - before;
    result.cpuPercent = 100 * cpu / (result.first.size() / double(rate));
    result.ok = true;
    return result;
}

// A sound file as interleaved 16-bit samples; empty when it cannot be read.
struct Sound {
    std::vector<int16_t> samples;
    int rate = 0, channels = 0;
};
Sound readSound(const QString& path) {
    Sound sound;
    SoundFileReader reader;
    if (!reader.openFile(path)) return sound;
    sound.rate = reader.sampleRate();
    sound.channels = reader.channels();
    sound.samples.resize(size_t(reader.frames() * reader.channels()));
    const qint64 got = reader.read(reinterpret_cast<char*>(sound.samples.data()),
                                   qint64(sound.samples.size()) * 2);
    sound.samples.resize(size_t(std::max<qint64>(got, 0) / 2));
    return sound;
}

// The median step in dB between neighbouring windows' levels, over windows within 30 dB of the
// loudest: how smooth the level runs where there is speech.
double roughness(const QVector<float>& s, int rate, double windowMs) {
    QVector<double> levels;
    const int n = std::max(1, int(rate * windowMs / 1000));
    for (int i = 0; i + n <= s.size(); i += n)
        levels.append(20 * std::log10(rms(s.mid(i, n)) + 1e-9));
    double loudest = -200;
    for (double l : levels) loudest = std::max(loudest, l);
    std::vector<double> steps;
    for (int i = 1; i < levels.size(); ++i) {
        if (levels[i] > loudest - 30 && levels[i - 1] > loudest - 30) {
            steps.push_back(std::fabs(levels[i] - levels[i - 1]));
        }
    }
    if (steps.empty()) return 0;
    std::nth_element(steps.begin(), steps.begin() + long(steps.size() / 2), steps.end());
    return steps[steps.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::max(4, atoi(argv[1])) : 12;
    std::printf(
        "The time-stretcher alone (Rubber Band R3, short window, real-time); load average %.2f\n"
        "Targets: %g dips below -3 dB a second on a steady tone, speech's level steps at most %gx "
        "its own, under %g %% of one core\n",
        loadAverage(), kTargetDipsPerSecond, kTargetRoughness, kTargetCpuPercent);
    bool allMet = true;
    QTemporaryDir dir;
    struct Format {
        const char* name;
        QStringList sox;
    };
    for (const Format& f :
         {Format{"16 kHz mono IMA ADPCM (what pupils record)",
                 {"-r", "16000", "-c", "1", "-e", "ima-adpcm"}},
          Format{"44.1 kHz stereo 16-bit", {"-r", "44100", "-c", "2", "-b", "16"}}}) {
        const QString path = dir.filePath("tone.wav");
        const Sound tone =
            makeSound(path, f.sox, {QString::number(seconds), "sine", "440", "vol", "0.5"})
                ? readSound(path)
                : Sound{};
        if (tone.samples.empty()) {
            std::printf("tone: sox could not make it\n");
            return 1;
        }
        for (int percent : {50, 150}) {
            const Stretched out = stretch(tone.samples, tone.rate, tone.channels, percent);
            if (!out.ok) {
                std::printf("the stretcher cannot be had (Rubber Band missing)\n");
                return 1;
            }
            // The first and last half second hold the start and the end.
            const QVector<float> middle =
                out.first.mid(tone.rate / 2, out.first.size() - tone.rate);
            const LevelDips dips = levelDips(middle, tone.rate);
            const bool met =
                dips.perSecond() <= kTargetDipsPerSecond && out.cpuPercent < kTargetCpuPercent;
            allMet = allMet && met;
            std::printf(
                "tone, %s, %d %%: %d dips in %.1f s (%.2f a second), deepest %.1f dB; CPU %.2f %% "
                "of one core (load %.1f): %s\n",
                f.name, percent, dips.count, dips.seconds, dips.perSecond(), dips.deepestDb,
                out.cpuPercent, loadAverage(), verdict(met));
        }
    }

    const QString speechPath = dir.filePath("speech.wav");
    if (!makeSpeech(speechPath,
                    "Here is a dog in the park. The dog is running after a red ball. A girl "
                    "throws the ball again, and the dog brings it back to her.")) {
        std::printf("speech: espeak-ng is missing\n");
        return 1;
    }
    const Sound speech = readSound(speechPath);
    if (speech.samples.empty() || speech.channels != 1) {
        std::printf("speech: cannot read what espeak-ng wrote\n");
        return 1;
    }
    const std::vector<int16_t>& words = speech.samples;
    QVector<float> own;
    for (int16_t v : words) own.append(v / 32768.0f);
    const int rate = speech.rate;
    for (int percent : {50, 150}) {
        const Stretched out = stretch(words, rate, 1, percent);
        // 40 ms heard hold 40 ms x percent / 100 of the speech: windows longer than a voice's pitch
        // period.
        const double ownSteps = roughness(own, rate, 40.0 * percent / 100);
        const double steps = roughness(out.first, rate, 40);
        const double ratio = ownSteps > 0 ? steps / ownSteps : 0;
        const bool met = out.ok && ratio <= kTargetRoughness && out.cpuPercent < kTargetCpuPercent;
        allMet = allMet && met;
        std::printf(
            "speech (espeak-ng, %d Hz), %d %%: level steps %.2f dB against its own %.2f dB "
            "(%.2fx); CPU %.2f %% of one core (load %.1f): %s\n",
            rate, percent, steps, ownSteps, ratio, out.cpuPercent, loadAverage(), verdict(met));
    }
    std::printf("All: %s\n", verdict(allMet));
    return 0;
}
