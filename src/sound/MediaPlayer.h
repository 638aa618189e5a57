#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>

namespace parlara {

namespace platform {
class PulsePlayback;
}

class SoundFileReader;

// The media player control: plays one sound file through the default output. The program sets
// properties and sends command words; a command that fails changes nothing and raises nothing.
//
//   MediaPlayer mp;
//   mp.setTimeFormat(0); mp.setFileName(path); mp.setWait(true); mp.Command("open");
//   mp.Command("play");                    // returns at once, the sound plays on
//   mp.Length(); mp.Position(); mp.Mode(); // milliseconds; Mode 526 while playing
//
// Every file libsndfile reads can be played (PCM, 8-bit, IMA ADPCM WAV...). The sound goes
// straight to the sound server (platform::PulsePlayback), two seconds ahead, filled from the
// server's requests on the connection's own thread; the position is the server's clock of what
// the speakers have played. No server: "play" fails and nothing else changes.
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
    // position; "seek" stops and goes to From when it was set, else back to the start; "open"
    // replaces the open file only when the new one can be read. Returns false when the command
    // failed (nothing changed).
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
    // Ends the stream; what was handed over and not heard is dropped. Keeps the position heard.
    void endPlay();
    // The one place where samples are made for the speakers, on the sound server connection's
    // thread: the file's frames (and the silence after them) as they are asked for. A
    // time-stretcher would sit here, between the file and the stream.
    int64_t produce(int16_t* out, int64_t frames);
    void onAllHandedOver(quint64 play);
    void onOutputFailed(quint64 play);
    void checkEnd();
    qint64 heardMs() const;
    qint64 framesToMs(qint64 frames) const;
    bool waitForEnd();

    QString fileName_;
    int timeFormat_ = 0;
    bool wait_ = false;
    qint64 from_ = -1;

    // Read on the connection's thread while a stream runs; the window's thread then touches
    // only its length and rate.
    std::unique_ptr<SoundFileReader> reader_;
    std::unique_ptr<platform::PulsePlayback> output_;
    int mode_ = kModeNotOpen;
    qint64 positionMs_ = 0;   // while not playing
    qint64 startMs_ = 0;      // where the current play started
    quint64 playNumber_ = 0;  // tells the notices of an ended play from those of the current one
    bool allHandedOver_ = false;
    qint64 drainPosition_ = -1;  // last seen once all was handed over, and since when
    QElapsedTimer drainClock_;
    QTimer endCheck_;
    QString error_;
};

}  // namespace parlara
