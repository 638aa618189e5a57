// libXrandr, loaded at the first call (the display mode is switched or put back): see
// LazyLibrary.h.
#include <X11/extensions/Xrandr.h>

#include "platform/LazyLibrary.h"

namespace {
// X answers False (0) where it fails.
parlara::platform::LazyLibrary xrandr("libXrandr.so.2", 0);
}  // namespace

// clang-format off
PARLARA_FORWARD(xrandr, void, XRRFreeCrtcInfo, (XRRCrtcInfo* a0), (a0))
PARLARA_FORWARD(xrandr, void, XRRFreeOutputInfo, (XRROutputInfo* a0), (a0))
PARLARA_FORWARD(xrandr, void, XRRFreeScreenResources, (XRRScreenResources* a0), (a0))
PARLARA_FORWARD(xrandr, XRRCrtcInfo*, XRRGetCrtcInfo, (Display* a0, XRRScreenResources* a1, RRCrtc a2), (a0, a1, a2))
PARLARA_FORWARD(xrandr, XRROutputInfo*, XRRGetOutputInfo, (Display* a0, XRRScreenResources* a1, RROutput a2), (a0, a1, a2))
PARLARA_FORWARD(xrandr, RROutput, XRRGetOutputPrimary, (Display* a0, Window a1), (a0, a1))
PARLARA_FORWARD(xrandr, XRRScreenResources*, XRRGetScreenResources, (Display* a0, Window a1), (a0, a1))
PARLARA_FORWARD(xrandr, int, XRRGetScreenSizeRange, (Display* a0, Window a1, int* a2, int* a3, int* a4, int* a5), (a0, a1, a2, a3, a4, a5))
PARLARA_FORWARD(xrandr, int, XRRQueryExtension, (Display* a0, int* a1, int* a2), (a0, a1, a2))
PARLARA_FORWARD(xrandr, int, XRRQueryVersion, (Display* a0, int* a1, int* a2), (a0, a1, a2))
PARLARA_FORWARD(xrandr, int, XRRSetCrtcConfig, (Display* a0, XRRScreenResources* a1, RRCrtc a2, Time a3, int a4, int a5, RRMode a6, Rotation a7, RROutput* a8, int a9), (a0, a1, a2, a3, a4, a5, a6, a7, a8, a9))
PARLARA_FORWARD(xrandr, void, XRRSetScreenSize, (Display* a0, Window a1, int a2, int a3, int a4, int a5), (a0, a1, a2, a3, a4, a5))
// clang-format on
