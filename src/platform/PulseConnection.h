#pragma once

#include <QString>
#include <functional>

struct pa_context;
struct pa_operation;
struct pa_sample_spec;
struct pa_stream;
struct pa_threaded_mainloop;

namespace parlara::platform {

// A connection to the sound server (PulseAudio, or PipeWire's PulseAudio service) with a thread
// of its own, on which the server's requests and answers are handled. Streams made on it are
// touched only with the connection locked. Every wait for the server gives up after a time, so a
// stuck server never hangs the caller.
// 16-bit sound at `rate` with `channels`, into `format`; false when the server cannot take it.
bool SixteenBitFormat(int rate, int channels, pa_sample_spec* format);

class PulseConnection {
  public:
    PulseConnection() = default;
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    // Connects when not connected; false without a server or when it does not answer in time
    // (error() then starts "no sound server").
    bool connect();
    // Ends the connection (its streams must have been ended first).
    void release();
    bool connected() const { return context_ != nullptr; }
    pa_context* context() const { return context_; }

    void lock();
    void unlock();
    // With the connection locked: waits until `done` holds, the connection fails or the time
    // passes. A time that passed marks the server as not answering.
    bool waitUntil(const std::function<bool()>& done, int timeoutMs);
    // With the connection locked: waits for the operation (made with Wake as its callback) and
    // lets it go; false when it failed or was not answered in time.
    bool waitForOperation(pa_operation* op);
    // With the connection locked: a stream of 16-bit sound in `format`, named for the server's
    // list as `name`; nullptr when the server refuses it.
    pa_stream* newStream(const char* kind, const QString& name, const pa_sample_spec& format);
    // With the connection locked, after the stream was connected: waits until it is ready; false
    // when it failed or was not ready in time.
    bool waitUntilReady(pa_stream* stream);
    // False once the server let a wait pass unanswered: later calls do not wait for it again.
    bool answering() const { return answering_; }

    // A callback for the server's answers and a stream's state changes: wakes the waits. Its
    // user data is the connection.
    static void Wake(void* connection);
    // The same with the signatures of a stream's notices and of an operation's answer.
    static void WakeOnStream(pa_stream*, void* connection);
    static void WakeOnSuccess(pa_stream*, int, void* connection);

    QString error() const { return error_; }
    void setError(const QString& why) { error_ = why; }
    // The server's reason for the last failure, for messages.
    QString serverReason() const;

    // How long a call waits for the server's answer.
    static constexpr int kAnswerMs = 1000;

  private:
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    bool answering_ = true;
    QString error_;
};

}  // namespace parlara::platform
