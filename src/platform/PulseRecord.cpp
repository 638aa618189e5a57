#include "platform/PulseRecord.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace parlara::platform {

// The stream's callbacks, run on the connection's thread with the connection locked.
struct PulseRecordCallbacks {
    static void state(pa_stream* s, void* userdata) {
        auto* self = static_cast<PulseRecord*>(userdata);
        if (s == self->stream_ && pa_stream_get_state(s) == PA_STREAM_FAILED && self->failed_) {
            self->failed_();
        }
        PulseConnection::Wake(&self->server_);
    }
    static void read(pa_stream* s, size_t, void* userdata) {
        auto* self = static_cast<PulseRecord*>(userdata);
        // The notice given from here runs on the loop's thread, where the lock may not be taken,
        // so the owner must call take() from another thread.
        if (s == self->stream_) self->read();
    }
};

PulseRecord::~PulseRecord() {
    release();
}

bool PulseRecord::start(const QString& name, int rate, int channels, int pieceMs, Notice arrived,
                        Notice failed) {
    // Mono is recorded as stereo and averaged here: servers mix a stereo microphone down to mono
    // differently (PipeWire adds both sides at -3 dB, which clips a loud voice), an average does
    // the same on every one.
    mono_ = channels == 1;
    pa_sample_spec format;
    if (!SixteenBitFormat(rate, mono_ ? 2 : channels, &format)) {
        server_.setError("the format cannot be recorded");
        return false;
    }
    if (!server_.connect()) return false;
    server_.lock();
    endStream();
    arrived_ = std::move(arrived);
    failed_ = std::move(failed);
    arrivedData_.clear();
    pending_.clear();
    told_ = false;

    stream_ = server_.newStream("Parlara recording", name, format);
    bool ok = stream_ != nullptr;
    if (ok) {
        pa_stream_set_state_callback(stream_, PulseRecordCallbacks::state, this);
        pa_stream_set_read_callback(stream_, PulseRecordCallbacks::read, this);
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = attr.prebuf = attr.minreq = uint32_t(-1);
        // The server sends what it recorded in pieces of this size: small enough that the sound
        // comes in steadily, not in bursts.
        attr.fragsize = uint32_t(pa_usec_to_bytes(pa_usec_t(pieceMs) * PA_USEC_PER_MSEC, &format));
        ok = pa_stream_connect_record(stream_, nullptr, &attr, PA_STREAM_ADJUST_LATENCY) >= 0 &&
             server_.waitUntilReady(stream_);
    }
    if (!ok) {
        server_.setError("the microphone cannot be opened (" + server_.serverReason() + ")");
        endStream();
    }
    server_.unlock();
    return ok;
}

void PulseRecord::read() {
    const void* data = nullptr;
    size_t bytes = 0;
    while (pa_stream_readable_size(stream_) > 0 && pa_stream_peek(stream_, &data, &bytes) >= 0 &&
           bytes > 0) {
        // A hole in what was recorded (data is null) is heard as silence.
        QByteArray& into = mono_ ? pending_ : arrivedData_;
        if (data) {
            into.append(static_cast<const char*>(data), qsizetype(bytes));
        } else {
            into.append(qsizetype(bytes), '\0');
        }
        pa_stream_drop(stream_);
    }
    if (mono_) AverageStereoIntoMono(&pending_, &arrivedData_);
    if (!arrivedData_.isEmpty() && !told_) {
        told_ = true;
        if (arrived_) arrived_();
    }
}

void AverageStereoIntoMono(QByteArray* stereo, QByteArray* mono) {
    const qsizetype frames = stereo->size() / 4;
    const qsizetype start = mono->size();
    mono->resize(start + frames * 2);
    const char* in = stereo->constData();
    char* out = mono->data() + start;
    for (qsizetype i = 0; i < frames; ++i) {
        int16_t left, right;
        std::memcpy(&left, in + 4 * i, 2);
        std::memcpy(&right, in + 4 * i + 2, 2);
        const auto both = int16_t((int(left) + int(right)) / 2);
        std::memcpy(out + 2 * i, &both, 2);
    }
    stereo->remove(0, frames * 4);
}

QByteArray PulseRecord::take() {
    server_.lock();
    QByteArray data;
    // The data and the flag change under one lock, so a piece that comes right after gives a new
    // notice.
    data.swap(arrivedData_);
    told_ = false;
    server_.unlock();
    return data;
}

bool PulseRecord::setPaused(bool paused) {
    server_.lock();
    bool ok = stream_ != nullptr && server_.answering() &&
              server_.waitForOperation(pa_stream_cork(stream_, paused ? 1 : 0,
                                                      PulseConnection::WakeOnSuccess, &server_));
    // What the server recorded before the pause is sent before it answers.
    if (ok && paused) read();
    server_.unlock();
    return ok;
}

void PulseRecord::stop() {
    server_.lock();
    // Fetches what has already reached the client, since ending the stream would lose it.
    // endStream() leaves the gathered bytes alone.
    if (stream_) read();
    endStream();
    server_.unlock();
}

void PulseRecord::endStream() {
    if (!stream_) return;
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_read_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
    arrived_ = nullptr;
    failed_ = nullptr;
}

void PulseRecord::release() {
    // stop() has let go of the lock when it returns, as ending the connection's thread requires.
    stop();
    server_.release();
}

}  // namespace parlara::platform
