#pragma once

#include <QString>
#include <cstdint>

struct pa_context;
struct pa_mainloop;

namespace parlara::platform {

// What the sound server tells about one output (sink).
struct SinkVolumeInfo {
    QString name;
    uint32_t index = 0;
    int channels = 0;
    uint32_t volume = 0;  // average over channels, 0..PA_VOLUME_NORM is 0..100 %
};

// A short-lived connection to the PulseAudio (or PipeWire-pulse) server for the speakers'
// volume. Every call gives up after a few seconds, so a missing or stuck server never hangs
// the program.
class PulseVolume {
  public:
    PulseVolume() = default;
    ~PulseVolume();
    PulseVolume(const PulseVolume&) = delete;
    PulseVolume& operator=(const PulseVolume&) = delete;

    // Connects; false when there is no server (the reason is in lastError()).
    bool connect(int timeoutMs = 3000);
    bool connected() const { return context_ != nullptr; }
    void disconnect();

    // The default sink with its current volume; false when there is none.
    bool defaultSink(SinkVolumeInfo* info);
    // Sets every channel of the sink to the volume (0..PA_VOLUME_NORM); false when refused.
    bool setSinkVolume(const QString& sinkName, int channels, uint32_t volume);

    static uint32_t normVolume();
    QString lastError() const { return error_; }

  private:
    // Runs the main loop until *done is set or the deadline passes.
    bool iterateUntil(const bool* done, int timeoutMs);

    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    QString error_;
};

}  // namespace parlara::platform
