#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <memory>

#include "platform/Display.h"

namespace parlara::platform {

// Display modes of an X server through RandR, on its primary output (the first connected
// output when none is primary). The switch sets the output's CRTC to the mode and resizes the
// screen to match; restore() puts back the CRTC's mode and the screen size noted before.
class XRandrModes : public DisplayModes {
  public:
    // The X display by name ("" = $DISPLAY). It is opened on first use.
    explicit XRandrModes(const QByteArray& displayName = QByteArray());
    ~XRandrModes() override;

    ModeChange change(int width, int height) override;
    void restore() override;
    int colourDepth() override;

    // True when the server speaks RandR 1.2 or later and has an output to switch.
    bool available();
    // Size of the primary output's current mode (empty when unknown); asks the server afresh.
    QSize currentModeSize();
    // What the last failure was, for tests and tools.
    QString lastError() const { return error_; }

    struct Saved;

  private:
    bool connect();

    QByteArray name_;
    void* display_ = nullptr;  // Display*
    bool tried_ = false;
    std::unique_ptr<Saved> saved_;
    QString error_;
};

}  // namespace parlara::platform
