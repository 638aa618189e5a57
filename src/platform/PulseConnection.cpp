/*
 * Keeps one connection to the sound server on a threaded main loop and turns its asynchronous
 * answers into blocking calls with a time limit. connect() builds the loop and the context;
 * newStream() and waitUntilReady() then serve the playing and recording classes. A waiting caller
 * sleeps in waitUntil() until a callback on the loop's thread signals it through Wake(). Callers
 * hold lock() around waits and stream calls, and end their streams before release().
 */
#include "platform/PulseConnection.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

namespace parlara::platform {

namespace {

constexpr int kConnectMs = 2000;

// Lives on the stack of waitUntil(), so the timer that points to it must be freed before that
// method returns.
struct Deadline {
    PulseConnection* connection;
    bool passed = false;
};

void onDeadline(pa_mainloop_api*, pa_time_event*, const timeval*, void* userdata) {
    auto* d = static_cast<Deadline*>(userdata);
    d->passed = true;
    PulseConnection::Wake(d->connection);
}

void onContextState(pa_context*, void* connection) {
    PulseConnection::Wake(connection);
}

}  // namespace

PulseConnection::~PulseConnection() {
    release();
}

void PulseConnection::Wake(void* connection) {
    pa_threaded_mainloop_signal(static_cast<PulseConnection*>(connection)->loop_, 0);
}

void PulseConnection::WakeOnStream(pa_stream*, void* connection) {
    Wake(connection);
}

void PulseConnection::WakeOnSuccess(pa_stream*, int, void* connection) {
    Wake(connection);
}

QString PulseConnection::serverReason() const {
    return context_ ? QString::fromUtf8(pa_strerror(pa_context_errno(context_))) : QString();
}

void PulseConnection::lock() {
    // Without a loop there is no other thread to keep out, so locking does nothing; this lets the
    // owners call their methods before the first start.
    if (loop_) pa_threaded_mainloop_lock(loop_);
}

void PulseConnection::unlock() {
    if (loop_) pa_threaded_mainloop_unlock(loop_);
}

bool PulseConnection::waitUntil(const std::function<bool()>& done, int timeoutMs) {
    Deadline deadline{this};
    pa_time_event* timer =
        pa_context_rttime_new(context_, pa_rtclock_now() + pa_usec_t(timeoutMs) * PA_USEC_PER_MSEC,
                              onDeadline, &deadline);
    // The signal is shared by all callbacks, so a wake-up says nothing about which answer came and
    // the conditions are tested again each time. The wait lets go of the lock while it sleeps,
    // which is what allows the callbacks to run.
    while (!done() && !deadline.passed && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) {
        pa_threaded_mainloop_wait(loop_);
    }
    if (timer) pa_threaded_mainloop_get_api(loop_)->time_free(timer);
    // Asked once more, so an answer that came together with the deadline still counts.
    const bool ok = done();
    if (!ok && deadline.passed) answering_ = false;
    return ok;
}

bool PulseConnection::waitForOperation(pa_operation* op) {
    if (!op) return false;
    const bool ok =
        waitUntil([op] { return pa_operation_get_state(op) != PA_OPERATION_RUNNING; }, kAnswerMs);
    // A cancelled operation no longer calls its callback; the reference is given back in both
    // cases.
    if (!ok) pa_operation_cancel(op);
    pa_operation_unref(op);
    return ok;
}

bool PulseConnection::connect() {
    if (context_ && pa_context_get_state(context_) == PA_CONTEXT_READY) return true;
    release();
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) {
        error_ = "cannot make a sound server connection";
        return false;
    }
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Parlara");
    pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "io.github.parlara.Parlara");
    pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, "io.github.parlara.Parlara");
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Parlara", props);
    pa_proplist_free(props);
    if (!context_) {
        error_ = "cannot make a sound server connection";
        release();
        return false;
    }
    pa_context_set_state_callback(context_, onContextState, this);
    // The loop's thread starts after the connect request, so nothing up to here needs the lock.
    // NOAUTOSPAWN keeps libpulse from starting a server of its own.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(loop_) < 0) {
        error_ = "no sound server (" + serverReason() + ")";
        release();
        return false;
    }
    lock();
    const bool ready = waitUntil(
        [this] { return pa_context_get_state(context_) == PA_CONTEXT_READY; }, kConnectMs);
    // The reason is read while the context still exists, and the lock is given back before
    // release(), which stops the thread.
    if (!ready) error_ = "no sound server (it did not answer: " + serverReason() + ")";
    unlock();
    if (!ready) release();
    return ready;
}

void PulseConnection::release() {
    if (!loop_) return;
    lock();
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    unlock();
    // Stopping waits for the loop's thread to end, and that thread may need the lock to get there,
    // so the lock must be free by now.
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
    answering_ = true;
}

// The clamp comes before the narrowing to 8 bits: 258 channels would otherwise turn into 2 and
// pass as stereo. Clamped to 32 it is a valid format, but 32 differs from 258, so the answer is
// false. A negative rate becomes 0, which is not valid.
bool SixteenBitFormat(int rate, int channels, pa_sample_spec* format) {
    *format = pa_sample_spec{PA_SAMPLE_S16NE, uint32_t(std::max(rate, 0)),
                             uint8_t(std::clamp(channels, 0, int(PA_CHANNELS_MAX)))};
    return pa_sample_spec_valid(format) && format->channels == channels;
}

pa_stream* PulseConnection::newStream(const char* kind, const QString& name,
                                      const pa_sample_spec& format) {
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_MEDIA_NAME, name.toUtf8().constData());
    pa_stream* stream = pa_stream_new_with_proplist(context_, kind, &format, nullptr, props);
    pa_proplist_free(props);
    return stream;
}

bool PulseConnection::waitUntilReady(pa_stream* stream) {
    return waitUntil(
               [stream] {
                   // A failed or ended stream also stops the wait, so a refusal is known at once;
                   // the state is then read again to tell ready from failed.
                   const pa_stream_state_t s = pa_stream_get_state(stream);
                   return s == PA_STREAM_READY || !PA_STREAM_IS_GOOD(s);
               },
               kAnswerMs) &&
           pa_stream_get_state(stream) == PA_STREAM_READY;
}

}  // namespace parlara::platform
