#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "platform/PulseConnection.h"

namespace parlara::platform {

// Appends the whole frames of interleaved signed 16-bit stereo as mono (the average of both
// sides) and leaves any part frame in `stereo`.
void AverageStereoIntoMono(QByteArray* stereo, QByteArray* mono);

// Sound recorded straight from the sound server's default input: one stream at a time. What the
// server sends is kept until taken; the owner hears that there is something to take.
class PulseRecord {
  public:
    // Told on the connection's thread: sound has arrived (once until it is taken), or the stream
    // failed (the server went away).
    using Notice = std::function<void()>;

    PulseRecord() = default;
    ~PulseRecord();  // ends the stream and the connection
    PulseRecord(const PulseRecord&) = delete;
    PulseRecord& operator=(const PulseRecord&) = delete;

    // Connects when not connected, then records at the rate and channels (signed 16-bit), sent
    // in pieces of about `pieceMs`. False (and error()) without a server, or when it refuses or
    // does not answer in time.
    bool start(const QString& name, int rate, int channels, int pieceMs, Notice arrived,
               Notice failed);
    // What has arrived since the last take (interleaved signed 16-bit frames).
    QByteArray take();
    // Pauses or resumes recording; nothing is recorded while paused.
    bool setPaused(bool paused);
    // Ends the stream; what arrived before is still there to take.
    void stop();
    // Ends the stream and the connection.
    void release();
    bool streaming() const { return stream_ != nullptr; }
    QString error() const { return server_.error(); }

  private:
    friend struct PulseRecordCallbacks;

    void read();
    void endStream();

    PulseConnection server_;
    pa_stream* stream_ = nullptr;
    Notice arrived_, failed_;
    QByteArray arrivedData_;
    QByteArray pending_;  // stereo not yet averaged, when recording mono
    bool mono_ = false;
    bool told_ = false;  // told of what arrived, not yet taken
};

}  // namespace parlara::platform
