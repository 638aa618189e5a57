/*
 * Reads the volume of the default output and sets the volume of a named one, over a connection
 * with no thread of its own. The main loop turns only while a call here drives it, so the
 * callbacks run on the caller's thread inside iterateUntil() or connect(). connect() comes first;
 * defaultSink() then gives the name and channel count that setSinkVolume() takes. Each request
 * leaves its answer in a small struct on the caller's stack and sets its `done` flag.
 */
#include "platform/PulseVolume.h"

#include <pulse/pulseaudio.h>

#include <QElapsedTimer>
#include <QThread>

namespace parlara::platform {

namespace {

// `done` means the server's list has ended, `found` that it held an output; an unknown name ends
// with the first and not the second.
struct SinkQuery {
    bool done = false;
    bool found = false;
    SinkVolumeInfo info;
};

struct DefaultName {
    bool done = false;
    QString name;
};

// `done` tells that the server answered, `ok` that it accepted the change.
struct Outcome {
    bool done = false;
    bool ok = false;
};

// An operation that did not answer in time is cancelled, so its callback never sees the
// caller's finished stack frame.
void finish(pa_operation* op, bool done) {
    if (!done) pa_operation_cancel(op);
    pa_operation_unref(op);
}

void onServerInfo(pa_context*, const pa_server_info* i, void* userdata) {
    auto* d = static_cast<DefaultName*>(userdata);
    // On a failed request the info is null; the name then stays empty and the wait still ends.
    if (i && i->default_sink_name) d->name = QString::fromUtf8(i->default_sink_name);
    d->done = true;
}

void onSinkInfo(pa_context*, const pa_sink_info* i, int eol, void* userdata) {
    auto* q = static_cast<SinkQuery*>(userdata);
    // libpulse calls once for each output and once more with a nonzero `eol`, at the end of the
    // list or on an error; that last call carries no output.
    if (eol != 0) {
        q->done = true;
        return;
    }
    if (i && !q->found) {
        q->found = true;
        q->info.name = QString::fromUtf8(i->name);
        q->info.index = i->index;
        q->info.channels = i->volume.channels;
        // The average hides a balance between channels: 65536 on the left and 32768 on the right
        // give 49152, or 75 %.
        q->info.volume = pa_cvolume_avg(&i->volume);
    }
}

void onSuccess(pa_context*, int success, void* userdata) {
    auto* o = static_cast<Outcome*>(userdata);
    o->ok = success != 0;
    o->done = true;
}

}  // namespace

PulseVolume::~PulseVolume() {
    disconnect();
}

uint32_t PulseVolume::normVolume() {
    return PA_VOLUME_NORM;
}

// Turns the loop without blocking and sleeps 1 ms between turns, so the time limit is checked even
// when nothing arrives. When it returns false the request may still be pending, so the caller must
// pass it to finish() before its answer struct goes away.
bool PulseVolume::iterateUntil(const bool* done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!*done) {
        if (pa_mainloop_iterate(loop_, 0, nullptr) < 0) return false;
        // Tested before the time, so an answer that came in the last turn is not lost.
        if (*done) break;
        if (clock.elapsed() > timeoutMs) return false;
        if (context_ && !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) return false;
        QThread::msleep(1);
    }
    return true;
}

bool PulseVolume::connect(int timeoutMs) {
    disconnect();
    loop_ = pa_mainloop_new();
    if (!loop_) {
        error_ = "cannot create a sound server main loop";
        return false;
    }
    context_ = pa_context_new(pa_mainloop_get_api(loop_), "Parlara volume");
    if (!context_ || pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        // The reason is fetched before disconnect(), which lets the context go.
        error_ = QString("cannot connect (%1)")
                     .arg(context_ ? pa_strerror(pa_context_errno(context_)) : "no context");
        disconnect();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const pa_context_state_t s = pa_context_get_state(context_);
        if (s == PA_CONTEXT_READY) return true;
        if (!PA_CONTEXT_IS_GOOD(s) || clock.elapsed() > timeoutMs ||
            pa_mainloop_iterate(loop_, 0, nullptr) < 0) {
            error_ = QString("cannot connect (%1)").arg(pa_strerror(pa_context_errno(context_)));
            disconnect();
            return false;
        }
        QThread::msleep(1);
    }
}

// The context goes before the loop whose interface it uses. Either may be missing, so connect()
// can call this when only half of the connection was made.
void PulseVolume::disconnect() {
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    if (loop_) {
        pa_mainloop_free(loop_);
        loop_ = nullptr;
    }
}

// Asks twice, first for the default output's name and then for that output's details. Each wait
// may take 3 seconds, so a slow server can hold the caller for about 6.
bool PulseVolume::defaultSink(SinkVolumeInfo* info) {
    if (!context_) return false;
    DefaultName def;
    pa_operation* op = pa_context_get_server_info(context_, onServerInfo, &def);
    if (!op) return false;
    const bool answered = iterateUntil(&def.done, 3000);
    finish(op, def.done);
    if (!answered || def.name.isEmpty()) {
        error_ = "the sound server has no default output";
        return false;
    }
    SinkQuery q;
    // Kept in a variable so that the bytes outlive the call that is given a pointer to them.
    const QByteArray name = def.name.toUtf8();
    op = pa_context_get_sink_info_by_name(context_, name.constData(), onSinkInfo, &q);
    if (!op) return false;
    const bool listed = iterateUntil(&q.done, 3000);
    finish(op, q.done);
    if (!listed || !q.found) {
        error_ = "the default output is not listed";
        return false;
    }
    if (info) *info = q.info;
    return true;
}

bool PulseVolume::setSinkVolume(const QString& sinkName, int channels, uint32_t volume) {
    // Amplifying above 100 % is refused: 65536 passes, 65537 does not.
    if (!context_ || channels < 1 || channels > static_cast<int>(PA_CHANNELS_MAX) ||
        volume > PA_VOLUME_NORM) {
        return false;
    }
    pa_cvolume cv;
    // All channels get the same value, so a difference between left and right is evened out.
    pa_cvolume_set(&cv, static_cast<unsigned>(channels), volume);
    Outcome o;
    const QByteArray name = sinkName.toUtf8();
    pa_operation* op =
        pa_context_set_sink_volume_by_name(context_, name.constData(), &cv, onSuccess, &o);
    if (!op) return false;
    const bool answered = iterateUntil(&o.done, 3000);
    finish(op, o.done);
    return answered && o.ok;
}

}  // namespace parlara::platform
