#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "platform/PulseConnection.h"

namespace parlara::platform {

// Sound kept in the server ahead of what is heard, and how much of it must have been played before
// the server asks for more: by default about two requests a second, however busy the speakers are.
struct PlaybackBuffer {
    int aheadMs = 2000;
    int requestMs = 500;
};

// Sound played straight on the sound server: one stream at a time whose buffer and request size
// are ours. The server asks for sound a few times a second and the stream is filled from those
// requests on the connection's thread, so a long play costs next to nothing; the server's clock
// tells what the speakers have played.
class PulsePlayback {
  public:
    // Fills up to `frames` frames of interleaved signed 16-bit samples at `out` and returns how
    // many it filled; fewer than asked means the sound has ended. Runs on the connection's
    // thread.
    using Producer = std::function<int64_t(int16_t* out, int64_t frames)>;
    // Told on the connection's thread: the whole sound has been handed to the server, or the
    // stream failed (the server went away).
    using Notice = std::function<void()>;

    PulsePlayback() = default;
    ~PulsePlayback();  // ends the stream and the connection
    PulsePlayback(const PulsePlayback&) = delete;
    PulsePlayback& operator=(const PulsePlayback&) = delete;

    // Connects when not connected, then starts a stream at the rate and channels on the default
    // output, filled at once from `producer`. False (and error()) without a server, or when it
    // refuses or does not answer in time.
    bool start(const QString& name, int rate, int channels, Producer producer, Notice allHandedOver,
               Notice failed, PlaybackBuffer buffer = {});
    // Time of the stream the speakers have played, in µs; frozen while paused.
    int64_t playedUs();
    // Frames handed to the server since the start.
    int64_t framesHanded();
    // Remakes what the server holds and has not yet taken, from `marginUs` past what it took:
    // `redo(from, out, frames)` fills the stream's frames from `from` on (fewer once the sound has
    // ended; silence then fills the rest), and they replace the ones handed over before. Returns
    // `from`, or -1 when nothing was replaced (too little held, all handed over, no answer).
    using Redo = std::function<int64_t(int64_t from, int16_t* out, int64_t frames)>;
    int64_t replaceAhead(int64_t marginUs, const Redo& redo);
    // Pauses or resumes; what was handed over waits in the server.
    bool setPaused(bool paused);
    // Ends the stream: what was handed over and not yet played is dropped. Returns the time
    // played, taken once the sound has halted.
    int64_t stop();
    // Ends the stream and the connection.
    void release();
    bool streaming() const { return stream_ != nullptr; }
    QString error() const { return server_.error(); }

  private:
    friend struct PulsePlaybackCallbacks;

    void fill(size_t bytes);
    void allHandedOver();
    void endStream();
    int64_t readClock();

    PulseConnection server_;
    pa_stream* stream_ = nullptr;
    Producer producer_;
    Notice allHandedOver_, failed_;
    int frameBytes_ = 0;
    int rate_ = 0;
    // The time remaking takes against the sound it makes, from the last time (a guess at first).
    double redoCost_ = 0.1;
    int64_t framesHanded_ = 0;
    bool ended_ = false;  // the producer has nothing more
    int64_t lastPlayedUs_ = 0;
};

}  // namespace parlara::platform
