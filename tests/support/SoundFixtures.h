#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <memory>

// Helpers for tests against the private sound server of scripts/test.sh: feeding the virtual
// microphone, listening to the speakers, and measuring sound files with libsndfile.

namespace parlara::test {

// Why the sound server cannot be used: empty when it answers. Tests call
// PARLARA_REQUIRE_PULSE(), which fails when the test command promised a server
// (PARLARA_TEST_PULSE) and skips otherwise.
QString pulseProblem();

#define PARLARA_REQUIRE_PULSE()                                                                  \
    do {                                                                                         \
        const QString problem_ = parlara::test::pulseProblem();                                  \
        if (!problem_.isEmpty()) {                                                               \
            if (qEnvironmentVariableIsSet("PARLARA_TEST_PULSE"))                                 \
                QFAIL(qPrintable("the test sound server is unreachable: " + problem_));          \
            QSKIP(qPrintable("needs the private sound server of scripts/test.sh: " + problem_)); \
        }                                                                                        \
    } while (0)

// Runs a command and returns its standard output (empty when it failed).
QString runTool(const QString& program, const QStringList& args, int timeoutMs = 10000);

// Plays into the virtual microphone in real time until stopped or destroyed.
class MicFeeder {
  public:
    ~MicFeeder() { stop(); }
    // A sine tone at the amplitude (0..1), 44100 Hz stereo; returns once it flows in real time.
    bool tone(double hz, double seconds = 600, double amplitude = 0.5);
    // A sound file, once.
    bool file(const QString& path);
    void stop();
    bool running() const;

  private:
    std::unique_ptr<QProcess> source_, sink_;
};

// Records what reaches the speakers (their monitor) into a WAV file. Its low latency also keeps
// the null sink playing in real time.
class SpeakerMonitor {
  public:
    explicit SpeakerMonitor(const QString& path) : path_(path) {}
    ~SpeakerMonitor() { stop(); }
    bool start();
    // Ends the recording and finishes the file.
    void stop();
    const QString& path() const { return path_; }

  private:
    QString path_;
    std::unique_ptr<QProcess> process_;
};

// Speakers that take no sound: while it lives, every sound played on the private server's
// "speakers" is moved to a suspended sink (PulseAudio) or the graph stops once it started
// (PipeWire), so it starts and its position never moves. (The
// speakers themselves are left alone: a suspended and resumed null sink comes back at another
// rate and plays later sounds slower.)
class StuckSpeakers {
  public:
    StuckSpeakers();
    ~StuckSpeakers();
    bool ok() const { return ok_; }

  private:
    void takeSounds();

    QString speakers_;  // the speakers' index on the server
    QString module_;
    int graph_ = 0;  // PipeWire's graph, stopped while a sound plays
    bool stopped_ = false;
    QElapsedTimer seen_;  // since a sound reached the speakers
    QTimer mover_;
    bool ok_ = false;
};

// What a sound file holds, as libsndfile reads it.
struct SoundInfo {
    bool ok = false;
    qint64 frames = 0;
    int rate = 0;
    int channels = 0;
    int format = 0;  // libsndfile SF_FORMAT_* (major | subtype)
    double lengthMs() const { return rate ? frames * 1000.0 / rate : 0; }
};
SoundInfo soundInfo(const QString& path);

// The first channel as floats from fromMs to toMs (-1: to the end).
QVector<float> readMono(const QString& path, double fromMs = 0, double toMs = -1,
                        int* rate = nullptr);
double rms(const QVector<float>& samples);
// Frequency estimated from zero crossings.
double pitchHz(const QVector<float>& samples, int rate);
// RMS of consecutive windows.
QVector<double> envelope(const QVector<float>& samples, int rate, int windowMs);
// Where the sound first rises above the level, in ms (-1 if never).
double firstSoundMs(const QVector<float>& samples, int rate, double level = 0.05);
// Where the sound last is above the level, in ms (-1 if never).
double lastSoundMs(const QVector<float>& samples, int rate, double level = 0.05);

// How a level that should stand still wobbles: the 10 ms windows' RMS against their median, the
// dips below `belowDb` (a run of windows counts once) and the deepest window.
struct LevelDips {
    int count = 0;
    double deepestDb = 0;
    double seconds = 0;  // how long was looked at
    double perSecond() const { return seconds > 0 ? count / seconds : 0; }
};
LevelDips levelDips(const QVector<float>& samples, int rate, double belowDb = -3);
// Where a sound that should run on breaks: the longest run of samples all under the level, in
// ms, and the largest step between neighbouring samples.
struct Breaks {
    double longestQuietMs = 0;
    double largestStep = 0;
};
Breaks breaks(const QVector<float>& samples, int rate, double level);

// The best normalised correlation of two envelopes over shifts of up to maxShift windows: near 1
// when both hold the same sound.
double envelopeCorrelation(const QVector<double>& a, const QVector<double>& b, int maxShift);

// Writes a tone file with sox: e.g. makeTone(path, {"-r","16000","-c","1","-b","16"}, "sine 440",
// 3).
bool makeSound(const QString& path, const QStringList& formatArgs, const QStringList& synth);

// Spoken words through espeak-ng into a WAV file; false when espeak-ng is missing.
bool makeSpeech(const QString& path, const QString& words);

// Lets events run for the time, measured by the clock.
void runFor(int ms);

}  // namespace parlara::test
