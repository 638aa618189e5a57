#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

// Pieces several benchmarks share: what reaches the speakers, photo-like pictures, figures.
namespace parlara::bench {

// Listens to the default sink's monitor (parecord, 10 ms latency, 44.1 kHz mono): a figure taken
// with it includes up to about 10 ms of the monitor's own delay.
// "<default sink>.monitor": what the speakers play, on PulseAudio and on PipeWire.
QString DefaultSinkMonitor();

class SpeakerMonitor {
  public:
    ~SpeakerMonitor();
    // Starts listening and lets the monitor settle; false (and a line printed) without parecord.
    bool start();
    // Forgets what was heard so far.
    void forget();
    // Reads until a sample is louder than `threshold`, letting this thread's events run (the
    // sound may be fed from them); false when none came within the time.
    bool waitForSound(int timeoutMs, int threshold = 3000);
    // What the speakers play over the next `ms` (16-bit samples), letting this thread's events
    // run meanwhile.
    QByteArray readFor(int ms);

  private:
    QProcess monitor_;
};

// The environment lines (NAME=value) that put a child process on the sound server whose
// environment this is.
std::vector<std::string> SoundServerLines(const QProcessEnvironment& server);

// A child process's whole work in the CPU benchmarks: the media player alone plays the file at
// the speed to its end. Says "playing" on stderr once it plays; returns the exit code.
int PlayToEnd(const QString& file, int percent = 100);

// Lets the event loop run for the time.
void RunFor(int ms);

// A photo-like JPEG: gradients and shapes, so that it is not trivially small.
void WritePhoto(const QString& path, QSize size);

struct Figures {
    double median = 0, worst = 0, best = 0;
    size_t count = 0;
};
// Median, worst and best of the times; all 0 when there are none.
Figures Summarise(std::vector<double> ms);

}  // namespace parlara::bench
