/*
 * Plays 16-bit sound through one stream on its own connection to the sound server. The server asks
 * for bytes on the connection's thread, fill() has the producer write them straight into the
 * stream's memory, and a producer that makes fewer frames than asked ends the sound. Callers on
 * other threads share the stream, the frame count and the clock with those callbacks, so the
 * public methods lock the connection around them. replaceAhead() remakes sound already handed over
 * but not yet read, and endStream() is the one place where a stream is taken down.
 */
#include "platform/PulsePlayback.h"

#include <pulse/pulseaudio.h>

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

namespace parlara::platform {

// The stream's callbacks, run on the connection's thread with the connection locked.
struct PulsePlaybackCallbacks {
    static void state(pa_stream* s, void* userdata) {
        auto* self = static_cast<PulsePlayback*>(userdata);
        // failed_ runs on the thread that handles the server's answers: calling stop() from it
        // would wait for an answer which that same thread has to deliver.
        if (s == self->stream_ && pa_stream_get_state(s) == PA_STREAM_FAILED && self->failed_) {
            self->failed_();
        }
        PulseConnection::Wake(&self->server_);
    }
    static void write(pa_stream* s, size_t bytes, void* userdata) {
        auto* self = static_cast<PulsePlayback*>(userdata);
        if (s == self->stream_) self->fill(bytes);
    }
};

PulsePlayback::~PulsePlayback() {
    release();
}

bool PulsePlayback::start(const QString& name, int rate, int channels, Producer producer,
                          Notice allHandedOver, Notice failed, PlaybackBuffer buffer) {
    pa_sample_spec format;
    // Checked before anything is touched, so a format that cannot be played leaves a running sound
    // alone.
    if (!SixteenBitFormat(rate, channels, &format)) {
        server_.setError("the sound's format cannot be played");
        return false;
    }
    if (!server_.connect()) return false;
    server_.lock();
    // Ends a sound still playing. It has to come before the new functions are stored, since
    // endStream() clears those same fields.
    endStream();
    producer_ = std::move(producer);
    allHandedOver_ = std::move(allHandedOver);
    failed_ = std::move(failed);
    frameBytes_ = int(pa_frame_size(&format));
    rate_ = rate;
    framesHanded_ = 0;
    ended_ = false;
    lastPlayedUs_ = 0;

    stream_ = server_.newStream("Parlara sound", name, format);
    bool ok = stream_ != nullptr;
    if (ok) {
        // Set before connecting, because the wait below needs the state changes to wake it.
        pa_stream_set_state_callback(stream_, PulsePlaybackCallbacks::state, this);
        pa_stream_set_write_callback(stream_, PulsePlaybackCallbacks::write, this);
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        // The sound kept buffered ahead: 100 ms of 44100 Hz stereo is 4410 frames of 4 bytes,
        // 17640 bytes. The fields set to uint32_t(-1) are left to the server.
        attr.tlength = uint32_t(pa_usec_to_bytes(buffer.aheadMs * PA_USEC_PER_MSEC, &format));
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(pa_usec_to_bytes(buffer.requestMs * PA_USEC_PER_MSEC, &format));
        attr.fragsize = uint32_t(-1);
        const auto flags =
            pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
        ok = pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) >= 0 &&
             server_.waitUntilReady(stream_);
    }
    if (!ok) {
        server_.setError("the sound server refused to play (" + server_.serverReason() + ")");
        endStream();
    }
    server_.unlock();
    return ok;
}

void PulsePlayback::fill(size_t bytes) {
    while (!ended_ && bytes >= size_t(frameBytes_)) {
        void* data = nullptr;
        size_t room = bytes;
        // The room given may be smaller than what was asked for, hence the loop.
        if (pa_stream_begin_write(stream_, &data, &room) < 0 || !data) return;
        const int64_t frames = int64_t(room / size_t(frameBytes_));
        const int64_t made =
            frames > 0
                ? std::clamp<int64_t>(producer_(static_cast<int16_t*>(data), frames), 0, frames)
                : 0;
        // With room for 1024 frames and 1000 made, the 1000 are still written below and the loop
        // then stops.
        if (made < frames) ended_ = true;
        if (made == 0) {
            // A write that was begun must be either written or cancelled.
            pa_stream_cancel_write(stream_);
            break;
        }
        if (pa_stream_write(stream_, data, size_t(made) * size_t(frameBytes_), nullptr, 0,
                            PA_SEEK_RELATIVE) < 0) {
            return;
        }
        framesHanded_ += made;
        bytes -= std::min(bytes, size_t(made) * size_t(frameBytes_));
    }
    if (ended_) allHandedOver();
}

void PulsePlayback::allHandedOver() {
    // A sound shorter than the buffer would otherwise wait for the buffer to fill.
    if (pa_operation* op = pa_stream_trigger(stream_, nullptr, nullptr)) pa_operation_unref(op);
    // The server may go on asking for sound; without the callback fill() is not entered again for
    // this stream.
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    if (allHandedOver_) allHandedOver_();
}

int64_t PulsePlayback::replaceAhead(int64_t marginUs, const Redo& redo) {
    server_.lock();
    int64_t from = -1;
    // Where the server reads now, fresh: what lies before it is gone to the speakers.
    if (stream_ && !ended_ && server_.answering() &&
        PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)) &&
        server_.waitForOperation(
            pa_stream_update_timing_info(stream_, PulseConnection::WakeOnSuccess, &server_))) {
        const pa_timing_info* t = pa_stream_get_timing_info(stream_);
        if (t && !t->read_index_corrupt && t->read_index >= 0) {
            // Far enough past it that the server has not read there by the time the remade
            // sound arrives: its next cycles, and the time the remaking takes.
            const int64_t read = t->read_index / frameBytes_;
            const auto work =
                int64_t(double(std::max<int64_t>(framesHanded_ - read, 0)) * redoCost_);
            // At 44100 Hz, with 44100 frames handed over, 22050 read, a margin of 50000 us and a
            // cost of 0.1, this is 22050 + 2205 + 2205 = 26460, so the last 17640 frames are
            // remade.
            from = read + marginUs * rate_ / 1000000 + work;
        }
    }
    if (from >= 0 && from < framesHanded_) {
        const int64_t frames = framesHanded_ - from;
        const size_t bytes = size_t(frames) * size_t(frameBytes_);
        // Starts as silence, so when redo makes fewer frames the rest of the old sound is
        // overwritten with zeros.
        std::vector<int16_t> remade(bytes / sizeof(int16_t), 0);
        QElapsedTimer took;
        took.start();
        const int64_t made = std::clamp<int64_t>(redo(from, remade.data(), frames), 0, frames);
        // Twice what it took, per frame of sound, for the next time.
        redoCost_ =
            std::clamp(2.0 * double(took.nsecsElapsed()) * rate_ / 1e9 / double(frames), 0.01, 0.5);
        // Written over the old ones, to the same end: the server's count of what it asked for
        // stays as it was.
        if (pa_stream_write(stream_, remade.data(), bytes, nullptr, -int64_t(bytes),
                            PA_SEEK_RELATIVE) < 0) {
            from = -1;
        } else if (made < frames) {
            ended_ = true;
            allHandedOver();
        }
    } else {
        from = -1;
    }
    server_.unlock();
    return from;
}

int64_t PulsePlayback::readClock() {
    pa_usec_t t = 0;
    // Without a stream, or before the server has sent any timing, the last known time stands; so
    // playedUs() still answers after stop().
    if (stream_ && pa_stream_get_time(stream_, &t) >= 0) lastPlayedUs_ = int64_t(t);
    return lastPlayedUs_;
}

int64_t PulsePlayback::playedUs() {
    server_.lock();
    const int64_t t = readClock();
    server_.unlock();
    return t;
}

int64_t PulsePlayback::framesHanded() {
    server_.lock();
    const int64_t n = framesHanded_;
    server_.unlock();
    return n;
}

bool PulsePlayback::setPaused(bool paused) {
    server_.lock();
    bool ok = stream_ != nullptr;
    if (ok && server_.answering()) {
        ok = server_.waitForOperation(
            pa_stream_cork(stream_, paused ? 1 : 0, PulseConnection::WakeOnSuccess, &server_));
        // The clock then stands where the sound halted.
        if (ok && paused) {
            server_.waitForOperation(
                pa_stream_update_timing_info(stream_, PulseConnection::WakeOnSuccess, &server_));
        }
    }
    server_.unlock();
    return ok;
}

int64_t PulsePlayback::stop() {
    server_.lock();
    if (stream_ && server_.answering() && PA_STREAM_IS_GOOD(pa_stream_get_state(stream_))) {
        // Halt the sound first, then read the clock: the time is what was heard, to the
        // millisecond, and a go-back counts from there.
        if (server_.waitForOperation(
                pa_stream_cork(stream_, 1, PulseConnection::WakeOnSuccess, &server_))) {
            server_.waitForOperation(
                pa_stream_update_timing_info(stream_, PulseConnection::WakeOnSuccess, &server_));
        }
    }
    // Read before endStream(), which lets the stream and its clock go.
    const int64_t played = readClock();
    endStream();
    server_.unlock();
    return played;
}

void PulsePlayback::endStream() {
    if (!stream_) return;
    // The callbacks go first, so that disconnecting does not call back into this object. Needs the
    // connection locked.
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
    producer_ = nullptr;
    allHandedOver_ = nullptr;
    failed_ = nullptr;
}

void PulsePlayback::release() {
    server_.lock();
    endStream();
    server_.unlock();
    // The connection may end only after its stream has, and the lock is given back before that.
    server_.release();
}

}  // namespace parlara::platform
