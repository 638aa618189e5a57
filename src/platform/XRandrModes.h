#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>
#include <string>

#include "platform/Display.h"
#include "platform/DisplayModeRecord.h"

namespace parlara::platform {

// Display modes of an X server through RandR, on its primary output (the first connected
// output when none is primary). The switch sets the output's CRTC to the mode and resizes the
// screen to match; restore() puts back the CRTC's mode and the screen size noted before. While
// switched, that mode is also kept in a file (DisplayModeRecord.h) for restoreLeftOver().
class XRandrModes : public DisplayModes {
  public:
    // The X display by name ("" = $DISPLAY). It is opened on first use. The mode to restore is
    // kept in `recordPath` ("" = DisplayModeRecordPath of the display).
    explicit XRandrModes(const QByteArray& displayName = QByteArray(),
                         const QString& recordPath = QString());
    ~XRandrModes() override;

    ModeChange change(int width, int height) override;
    void restore() override;
    bool restoreLeftOver() override;
    int colourDepth() override;
    bool canSwitchTo(int width, int height) override;

    // True when the server speaks RandR 1.2 or later and has an output to switch.
    bool available();
    // Size of the primary output's current mode (empty when unknown); asks the server afresh.
    QSize currentModeSize();
    // What the last failure was, for tests and tools.
    QString lastError() const { return error_; }
    // Where the mode to restore is kept while switched (known once the display is open).
    QString recordPath() const { return recordPath_; }

  private:
    bool connect();
    bool listsRealMode(int width, int height);
    bool putBack(const DisplayModeRecord& saved);
    void forgetRecord();

    QByteArray name_;
    void* display_ = nullptr;  // Display*
    bool tried_ = false;
    QString recordPath_;
    std::string recordFile_;  // the same, encoded for unlink
    bool recordWritten_ = false;
    std::optional<DisplayModeRecord> saved_;
    QString error_;
};

}  // namespace parlara::platform
