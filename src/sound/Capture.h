#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/SerialWorker.h"
#include "sound/WavStreamWriter.h"

namespace parlara {

namespace platform {
class PulseRecord;
}
class MediaPlayer;

// The format a capture asks for, with the figures of a wave-audio format block.
struct CaptureFormat {
    int bits = 16;
    int channels = 1;
    int samplesPerSec = 44100;
    int alignment = 2;           // bits x channels / 8, rounded to nearest, halves to even
    qint32 bytesPerSec = 88200;  // bits x channels x samples per second / 8
};

// Fills alignment and bytes per second for the format.
CaptureFormat MakeCaptureFormat(int bits, int channels, int samplesPerSec);
// The format for a RecordQuality: 1 = 16000 Hz mono 4-bit (IMA ADPCM), 2 = 44100 Hz mono
// 8-bit, 3 = 44100 Hz stereo 16-bit. False for any other value (no format is set; the
// recording is then 44100 Hz mono 16-bit).
bool FormatForQuality(int recordQuality, CaptureFormat* format);

// Minutes of sound a folder must have room for before a recording may start.
inline constexpr int kMinutesOfRoomToRecord = 3;
// True when the folder's disk has room for a few minutes of sound at the quality (and the
// picture copies); `needed` tells how many bytes that is.
bool RoomToRecord(const QString& folder, int recordQuality, qint64* needed = nullptr);

// One recording of the microphone, owned by one window (two windows never share one).
//
// Recording window:  StartCapture(opts().RecordQuality, recordingFolder); PauseCapture();
//                    CapturePosition(); ResumeCapture(); ... PauseCapture();
//                    SaveCapture(folder + "/story.wav"); CloseCapture() when unloaded.
// Microphone check:  CloseCapture(); StartCapture(quality); ... PauseCapture(); StopCapture();
//                    PlayCaptureFromStart(); CloseCapture() when unloaded.
//
// The sound streams to a WAV file while it records ("capture-XXXXXX.wav" in the stream folder;
// its header is brought up to date every second, so a crash leaves a readable file there that a
// later recovery can find; its lease beside it tells every computer that it is being written).
// SaveCapture moves that file to its final name. Results are returned
// for tools and tests; the windows may ignore them, and nothing ever throws or hangs: without a
// sound server the commands simply fail.
class Capture : public QObject {
    Q_OBJECT

  public:
    enum class State { Closed, Open, Recording, Paused, Stopped, Playing };
    // Why a recording stopped by itself.
    enum class Interruption { None, MicrophoneLost, DiskFull };

    explicit Capture(QObject* parent = nullptr);
    ~Capture() override;  // closes (CloseCapture)

    // Opens a new recording (OpenCapture), sets the format of the quality (1 to 3; any other
    // value sets none) and starts recording (RecordCapture). The stream file goes into
    // streamFolder, or the system's temporary folder when it is empty or cannot be written.
    // While a recording is open, the "open" is refused and only "record" acts on it (a paused
    // recording goes on).
    bool StartCapture(int recordQuality, const QString& streamFolder = QString());

    // The three steps of StartCapture.
    bool OpenCapture(const QString& streamFolder = QString());
    // Only between OpenCapture and RecordCapture; true when the format can be recorded.
    bool SetCaptureFormat(int bits, int channels, int samplesPerSec);
    bool RecordCapture();

    // Stops the recording advancing; the sound so far is kept and the position freezes.
    bool PauseCapture();
    // Goes on from where it paused: no gap and no silence for the pause.
    bool ResumeCapture();
    // The amount recorded so far in ms, from the frames written to the file.
    qint64 CapturePosition();
    // Writes the whole recording as a WAV file at the path (replacing a file of that name),
    // then closes. On failure the sound stays in the stream file (see streamFile()), which
    // CloseCapture then keeps, and lastError() tells why.
    bool SaveCapture(const QString& path);
    // Ends the recording in every state; an unsaved recording is discarded unless
    // setKeepUnsaved(true) was given. Harmless when nothing is open.
    bool CloseCapture();
    // Stops recording for good (the sound is kept for PlayCaptureFromStart).
    bool StopCapture();
    // Plays the recording from its beginning, returning at once.
    bool PlayCaptureFromStart();

    // Sees every block of samples as it is written (16-bit, channels interleaved), e.g. for a
    // level meter; it only reads them, so what is recorded stays the same.
    using SampleTap = std::function<void(const int16_t* samples, qint64 frames, int channels)>;
    void setSampleTap(SampleTap tap) { tap_ = std::move(tap); }

    // The recording stopped by itself (the sound server went away, or the disk refused the
    // sound): it is then paused for good, what was recorded is on disk, and SaveCapture keeps it.
    Interruption interruption() const { return interruption_; }

    // Keep the stream file of a recording that is closed without being saved.
    void setKeepUnsaved(bool keep) { keepUnsaved_ = keep; }
    // Writes the same sound also into this file on this computer (from the next recording on),
    // for when the stream's folder (a network share) can no longer be reached. Empty for none.
    void setLocalCopy(const QString& path) { localCopyPath_ = path; }

    State state() const { return state_; }
    const CaptureFormat& format() const { return format_; }
    // The stream file of the recording (empty when none was made).
    QString streamFile() const { return streamPath_; }
    QString lastError() const { return error_; }
    // Frames recorded into the file so far (handed to its writer).
    qint64 framesWritten() const { return frames_; }
    // The stream's folder (a network share) has not answered a write for a few seconds: nothing
    // more is written there, and the sound goes on into the local copy alone.
    bool shareLost() const { return shareLost_; }
    // Another writer found the share not answering: the same as when the stream's writes do.
    void markShareLost();
    // How long a write may take before the share counts as not answering.
    static constexpr int kShareStallMs = 3000;
    // The player used by PlayCaptureFromStart (nullptr when not playing).
    MediaPlayer* player() const { return player_.get(); }

  signals:
    // Sent once when the recording stops by itself (see interruption()).
    void interrupted();
    // Sent once when the share stops answering (see shareLost()).
    void shareStalled();

  private:
    void pump();
    void releaseSource();
    void interrupt(Interruption why);
    void onInputFailed();
    // Removes the stream file and its lease (closed first).
    void removeStream();

    State state_ = State::Closed;
    QString folder_;
    CaptureFormat format_;
    bool formatSet_ = false;
    QString streamPath_;
    QTimer leaseTimer_;  // renews the stream's lease while it is written (see Recovery.h)
    bool keepStream_ = false;
    bool keepUnsaved_ = false;
    // Waits for the stream's writes to end; false (and the share counted lost) when they did not
    // within kShareStallMs.
    bool drainShare();
    // The stream is written on a thread of its own: the window's thread never waits on a share.
    std::shared_ptr<WavStreamWriter> writer_ = std::make_shared<WavStreamWriter>();
    std::unique_ptr<SerialWorker> shareWriter_;
    // The error of the first write the share refused (-1 when it gave none), 0 while none was.
    std::shared_ptr<std::atomic<int>> writeError_ = std::make_shared<std::atomic<int>>(0);
    // A write was refused: the disk is full, or the share stopped answering (then the recording
    // goes on into the local copy).
    void writeTrouble();
    qint64 frames_ = 0;
    bool shareLost_ = false;
    QString localCopyPath_;
    WavStreamWriter localCopy_;
    // The microphone's stream on the sound server; its notices come on the server connection's
    // thread and are acted on here.
    std::unique_ptr<platform::PulseRecord> input_;
    bool inputFailed_ = false;
    quint64 inputNumber_ = 0;  // tells the notices of an ended stream from the current one's
    QByteArray carry_;         // an incomplete frame left from the last read
    QTimer pumpTimer_;         // takes what arrived (without a tap) and flushes the file
    int ticksSinceFlush_ = 0;
    std::unique_ptr<MediaPlayer> player_;
    SampleTap tap_;
    QString error_;
    Interruption interruption_ = Interruption::None;
};

}  // namespace parlara
