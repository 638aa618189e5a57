#pragma once

namespace parlara::platform {

// How a change of display mode went, as the program reports it.
enum class ModeChange {
    Done,
    RestartNeeded,  // the mode holds only after a restart (never on X11)
    DriverFailed,   // the display driver refused the mode
    NotSupported,   // the mode cannot be set on this screen
    NoSuchMode,     // no mode of that size: nothing changed
};

// The primary display's mode. Without a mode list (Wayland, no RandR, no X display) nothing
// changes: change() answers NoSuchMode and restore() does nothing.
class DisplayModes {
  public:
    virtual ~DisplayModes() = default;
    // Notes the current mode, then switches to the first listed mode of the given size.
    virtual ModeChange change(int width, int height) = 0;
    // Puts back the mode noted by change(); does nothing when none was noted.
    virtual void restore() = 0;
    // Puts back a mode that an earlier run noted and could not restore (it was killed while
    // switched), if the display is still as that run left it; true when a mode was put back.
    virtual bool restoreLeftOver() { return false; }
    // Colour planes times bits per pixel of the screen.
    virtual int colourDepth() = 0;
    // True when change() would really switch to a listed mode of that size (not on Xwayland,
    // whose modes are only pretended); nothing is changed. The default: a display whose
    // change() answers for itself.
    virtual bool canSwitchTo(int, int) { return true; }
};

DisplayModes& displayModes();
void setDisplayModes(DisplayModes* modes);  // nullptr puts the real one back

}  // namespace parlara::platform
