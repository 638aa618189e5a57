/*
 * Reads and sets the volume of the sound server's default output through a MixerHandle that must
 * be opened first. GetVolumeControl() copies the sink's name, channels and bounds into a
 * MixerControl, and the setting functions work from that copy. After the default output changes,
 * the control must be fetched again to reach the new one.
 */
#include "sound/Mixer.h"

#include <cmath>

#include "platform/PulseVolume.h"

namespace parlara {

MixerHandle::MixerHandle() : server_(std::make_unique<platform::PulseVolume>()) {}
// Defined here because unique_ptr needs the complete PulseVolume to delete it, and the header only
// declares that class.
MixerHandle::~MixerHandle() = default;

bool MixerHandle::open() {
    return server_->connect();
}
bool MixerHandle::isOpen() const {
    return server_->connected();
}
void MixerHandle::close() {
    server_->disconnect();
}

bool GetVolumeControl(MixerHandle& handle, int componentType, uint32_t controlType,
                      MixerControl* control) {
    if (componentType != kComponentTypeDstSpeakers || controlType != kControlTypeVolume) {
        return false;
    }
    platform::SinkVolumeInfo sink;
    if (!handle.isOpen() || !handle.server().defaultSink(&sink)) return false;
    if (control) {
        control->dwControlID = sink.index;
        control->sinkName = sink.name;
        control->channels = sink.channels;
        control->lMinimum = 0;
        control->lMaximum = platform::PulseVolume::normVolume();
    }
    return true;
}

bool SetVolumeControl(MixerHandle& handle, const MixerControl& control, int32_t value) {
    if (!handle.isOpen() || value < control.lMinimum || value > control.lMaximum) return false;
    return handle.server().setSinkVolume(control.sinkName, control.channels,
                                         static_cast<uint32_t>(value));
}

int32_t VolumeValueForPercent(const MixerControl& control, int16_t percent) {
    // With bounds 0 and 65536, 50 percent gives 32768. A percentage above 100 is not clamped here;
    // 101 gives 66191, which SetVolumeControl() refuses.
    const float value = static_cast<float>(
        static_cast<double>(control.lMinimum) +
        static_cast<double>(control.lMaximum - control.lMinimum) / 100.0 * percent);
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<int32_t>(std::nearbyint(value));
}

bool ApplyVolumePercent(MixerHandle& handle, const MixerControl& control, int16_t percent) {
    return SetVolumeControl(handle, control, VolumeValueForPercent(control, percent));
}

}  // namespace parlara
