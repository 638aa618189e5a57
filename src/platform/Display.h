#pragma once

namespace parlara::platform {

// The screen's display mode. Without a mode list (Wayland, no RandR) nothing changes.
class DisplayModes {
  public:
    virtual ~DisplayModes() = default;
    // Switches to the first mode of the given size; false when there is none or it failed.
    virtual bool change(int width, int height) = 0;
    virtual void restore() = 0;
};

DisplayModes& displayModes();
void setDisplayModes(DisplayModes* modes);  // nullptr puts the real one back

}  // namespace parlara::platform
