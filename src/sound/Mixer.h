#pragma once

#include <QString>
#include <cstdint>
#include <memory>

namespace parlara {

namespace platform {
class PulseVolume;
}

// The speakers' volume: the system-wide volume of the default output of the sound server.

// Component type of the speakers line and control type of a volume control.
constexpr int kComponentTypeDstSpeakers = 4;
constexpr uint32_t kControlTypeVolume = 0x50030001;

// A connection to the sound server, opened by a window when it loads and released when the
// handle goes away (the window closes).
class MixerHandle {
  public:
    MixerHandle();
    ~MixerHandle();
    MixerHandle(const MixerHandle&) = delete;
    MixerHandle& operator=(const MixerHandle&) = delete;

    // Connects to the sound server; false when there is none.
    bool open();
    bool isOpen() const;
    void close();
    platform::PulseVolume& server() { return *server_; }

  private:
    std::unique_ptr<platform::PulseVolume> server_;
};

// The speakers' volume control as the sound server describes it.
struct MixerControl {
    uint32_t dwControlID = 0;  // the sink's index
    QString sinkName;
    int channels = 0;
    int64_t lMinimum = 0;
    int64_t lMaximum = 0;  // PA_VOLUME_NORM: 100 % without amplification
};

// Finds the volume control of the given type on the line of the given component type: the
// default output's volume for the speakers and the volume type. No server, no output or another
// type answers false.
bool GetVolumeControl(MixerHandle& handle, int componentType, uint32_t controlType,
                      MixerControl* control);
// Sets the control to the value (one value for all channels); true when the server accepted it.
// A value outside the control's bounds is refused.
bool SetVolumeControl(MixerHandle& handle, const MixerControl& control, int32_t value);

// The control value for a percentage: lMinimum + (lMaximum - lMinimum) / 100 * percent, computed
// in single precision and rounded to the nearest whole number, halves to the even number.
int32_t VolumeValueForPercent(const MixerControl& control, int16_t percent);
// Sets the speakers to the percentage by that rule; what a window's VolFromPercent does before it
// moves its slider. True when the server accepted the value.
bool ApplyVolumePercent(MixerHandle& handle, const MixerControl& control, int16_t percent);

}  // namespace parlara
