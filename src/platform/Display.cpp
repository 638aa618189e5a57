#include "platform/Display.h"

#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "platform/XRandrModes.h"

namespace parlara::platform {

namespace {

// Wayland, or a platform without X: there is no mode list.
class NoModeList : public DisplayModes {
  public:
    ModeChange change(int, int) override { return ModeChange::NoSuchMode; }
    void restore() override {}
    int colourDepth() override {
        QScreen* s = QGuiApplication::primaryScreen();
        return s ? s->depth() : 0;
    }
};

DisplayModes* installed = nullptr;

std::unique_ptr<DisplayModes> makeReal() {
    // Under Wayland an X client's mode changes are only pretended (XWayland): leave them alone.
    const bool x11 =
        QGuiApplication::platformName() == "xcb" && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (x11) return std::make_unique<XRandrModes>();
    return std::make_unique<NoModeList>();
}

}  // namespace

DisplayModes& displayModes() {
    if (installed) return *installed;
    static std::unique_ptr<DisplayModes> real = makeReal();
    return *real;
}

void setDisplayModes(DisplayModes* modes) {
    installed = modes;
}

}  // namespace parlara::platform
