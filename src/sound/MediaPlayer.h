#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QAudioSink;

namespace parlara {

class SoundFileReader;

// The media player control: plays one sound file through the default output. The program sets
// properties and sends command words; a command that fails changes nothing and raises nothing.
//
//   MediaPlayer mp;
//   mp.setTimeFormat(0); mp.setFileName(path); mp.setWait(true); mp.Command("open");
//   mp.Command("play");                    // returns at once, the sound plays on
//   mp.Length(); mp.Position(); mp.Mode(); // milliseconds; Mode 526 while playing
//
// Every file libsndfile reads can be played (PCM, 8-bit, IMA ADPCM WAV...).
class MediaPlayer : public QObject {
    Q_OBJECT

  public:
    // Values Mode() reads.
    static constexpr int kModeNotOpen = 524;
    static constexpr int kModeStopped = 525;
    static constexpr int kModePlaying = 526;
    static constexpr int kModePaused = 529;

    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    // Full path of the sound file, used by the next "open".
    void setFileName(const QString& path) { fileName_ = path; }
    QString FileName() const { return fileName_; }
    // 0 = milliseconds, the only time format; other values are kept but times stay in ms.
    void setTimeFormat(int format) { timeFormat_ = format; }
    int TimeFormat() const { return timeFormat_; }
    // Makes the next command finish before it returns ("play": at the end of the sound, while
    // windows stay painted). It holds for that one command only.
    void setWait(bool wait) { wait_ = wait; }
    bool Wait() const { return wait_; }
    // Where the next "play" starts, in ms; it holds for that one "play".
    void setFrom(qint64 ms) { from_ = ms; }
    qint64 From() const { return from_; }

    // Carries out "open", "play", "pause", "stop", "seek" or "close" at once. "pause" pauses a
    // playing sound and resumes a paused one; "play" resumes a paused sound, else starts at From
    // or at the current position (from the start once the end was reached); "stop" keeps the
    // position; "seek" (no target) goes back to the start; "open" replaces the open file only
    // when the new one can be read. Returns false when the command failed (nothing changed).
    bool Command(const QString& command);

    // Length of the open sound in ms; 0 while nothing is open.
    qint64 Length() const;
    // Current position in ms, what has been heard; 0 while nothing is open.
    qint64 Position() const;
    int Mode() const;

    // Why the last command failed, for tools and tests.
    QString lastError() const { return error_; }

  signals:
    // The sound has been heard to its end.
    void finished();

  private:
    bool open();
    bool play();
    bool pause();
    bool stop();
    bool seek();
    void close();
    void releaseSink();
    void onTick();
    void feed();
    qint64 heardMs() const;
    qint64 framesToMs(qint64 frames) const;
    bool waitForEnd();

    QString fileName_;
    int timeFormat_ = 0;
    bool wait_ = false;
    qint64 from_ = -1;

    std::unique_ptr<SoundFileReader> reader_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* output_ = nullptr;  // the sink's input, owned by the sink
    QByteArray pending_;           // read from the file, not yet taken by the sink
    int mode_ = kModeNotOpen;
    qint64 positionMs_ = 0;  // while not playing
    qint64 startMs_ = 0;     // where the current play started
    bool draining_ = false;  // all data handed over, waiting until it is heard
    QElapsedTimer drainClock_;
    QTimer tick_;
    QString error_;
};

}  // namespace parlara
