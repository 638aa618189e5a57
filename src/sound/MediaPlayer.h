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
class TimeStretcher;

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
//
// setSpeed() plays slower or faster with the pitch kept (TimeStretcher). Every time stays the
// sound's own: Position, Length and From are milliseconds of the recording, whatever the speed.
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
    // How fast the sound plays, in percent (kSlowest to kFastest; 100 as recorded), pitch kept.
    // A sound that plays goes on from what was heard at the new speed at once; one paused takes
    // it when it resumes.
    void setSpeed(int percent);
    int Speed() const { return speed_; }
    // For a window with a speed control: plays at 100 % are stretched too and kept only a little
    // ahead, so that each change costs little. Without it a play at 100 % goes out as it is and
    // its first change (in place too, no break in the sound) remakes all the server holds.
    void setSpeedAdjustable(bool adjustable) { speedAdjustable_ = adjustable; }
    static constexpr int kSlowest = 50;
    static constexpr int kFastest = 150;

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
    // thread: the file's frames (and the silence after them) as they are asked for, through the
    // time-stretcher when the play is not at 100 %.
    int64_t produce(int16_t* out, int64_t frames);
    int64_t readFile(int16_t* out, int64_t frames);
    // Ends the play and starts it again where it was heard, at `speed_` (a play straight from the
    // file, without the stretcher's library). False when the server would not play (the sound is
    // then stopped there).
    bool playOnAtSpeed();
    // Through the stretcher: remakes what the server holds at `speed_`, from `marginUs` past what
    // it has taken. False when it could not (the speed then changes after what it holds).
    bool restretchAhead(int64_t marginUs);
    void onAllHandedOver(quint64 play);
    void onOutputFailed(quint64 play);
    void checkEnd();
    // The recording's frame that the speakers have reached in the current play, from the
    // server's clock of it and the frames handed over.
    int64_t recordingFrame(int64_t playedUs, int64_t handed) const;
    int64_t heardFrame() const;
    qint64 framesToMs(qint64 frames) const;
    int64_t msToFrames(qint64 ms) const;
    bool waitForEnd();

    QString fileName_;
    int timeFormat_ = 0;
    bool wait_ = false;
    qint64 from_ = -1;

    // Read on the connection's thread while a stream runs; the window's thread then touches
    // only its length and rate.
    std::unique_ptr<SoundFileReader> reader_;
    std::unique_ptr<platform::PulsePlayback> output_;
    std::unique_ptr<TimeStretcher> stretcher_;
    int mode_ = kModeNotOpen;
    int speed_ = 100;
    // Recording frames: the position while not playing, and where the current play started.
    // What the speakers have played of a play maps onto the recording from its start: frame for
    // frame straight from the file, else through the stretcher's map of every change of speed
    // made in place; a change of place starts a new play where the old one was heard.
    int64_t positionFrame_ = 0;
    int64_t startFrame_ = 0;
    bool stretched_ = false;  // the current play goes through the stretcher
    bool speedAdjustable_ = false;
    quint64 playNumber_ = 0;  // tells the notices of an ended play from those of the current one
    bool allHandedOver_ = false;
    qint64 drainPosition_ = -1;  // last seen once all was handed over, and since when
    QElapsedTimer drainClock_;
    QTimer endCheck_;
    QString error_;
};

}  // namespace parlara
