#include "platform/XRandrModes.h"

#include <unistd.h>

#include <QFile>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <utility>
#include <vector>

// X headers last: they define macros (None, Status, Bool...) that clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace parlara::platform {

namespace {

Display* dpy(void* display) {
    return static_cast<Display*>(display);
}

// Collects X errors of the requests made while it lives, instead of ending the program.
int lastXError = 0;
int noteXError(Display*, XErrorEvent* e) {
    lastXError = e->error_code;
    return 0;
}
class ErrorTrap {
  public:
    explicit ErrorTrap(Display* d) : d_(d) {
        XSync(d_, False);
        lastXError = 0;
        old_ = XSetErrorHandler(noteXError);
    }
    ~ErrorTrap() { XSetErrorHandler(old_); }
    int error() {
        XSync(d_, False);
        return lastXError;
    }

  private:
    Display* d_;
    XErrorHandler old_;
};

struct Resources {
    Display* d;
    XRRScreenResources* res;
    explicit Resources(Display* display)
        : d(display), res(XRRGetScreenResources(d, DefaultRootWindow(d))) {}
    ~Resources() {
        if (res) XRRFreeScreenResources(res);
    }
    const XRRModeInfo* mode(RRMode id) const {
        for (int i = 0; i < res->nmode; ++i) {
            if (res->modes[i].id == id) return &res->modes[i];
        }
        return nullptr;
    }
};

struct OutputInfo {
    XRROutputInfo* info = nullptr;
    OutputInfo() = default;
    OutputInfo(OutputInfo&& o) noexcept : info(std::exchange(o.info, nullptr)) {}
    OutputInfo& operator=(OutputInfo&&) = delete;
    ~OutputInfo() {
        if (info) XRRFreeOutputInfo(info);
    }
};

struct CrtcInfo {
    XRRCrtcInfo* info = nullptr;
    CrtcInfo(Display* d, XRRScreenResources* res, RRCrtc crtc)
        : info(XRRGetCrtcInfo(d, res, crtc)) {}
    CrtcInfo(const CrtcInfo&) = delete;
    ~CrtcInfo() {
        if (info) XRRFreeCrtcInfo(info);
    }
};

// The primary output, or the first connected one when none is primary; it must be lit (have a
// CRTC) to be switched.
OutputInfo primaryOutput(const Resources& r) {
    std::vector<RROutput> candidates{XRRGetOutputPrimary(r.d, DefaultRootWindow(r.d))};
    for (int i = 0; i < r.res->noutput; ++i) candidates.push_back(r.res->outputs[i]);
    for (RROutput id : candidates) {
        if (id == 0) continue;
        OutputInfo out;
        out.info = XRRGetOutputInfo(r.d, r.res, id);
        if (out.info && out.info->connection == RR_Connected && out.info->crtc != 0) return out;
    }
    return {};
}

QSize modeSize(const XRRModeInfo* mode, Rotation rotation) {
    if (!mode) return {};
    const bool sideways = rotation & (RR_Rotate_90 | RR_Rotate_270);
    return sideways ? QSize(int(mode->height), int(mode->width))
                    : QSize(int(mode->width), int(mode->height));
}

// The screen size that holds every lit CRTC, with one of them given a new mode size.
QSize neededScreen(const Resources& r, RRCrtc changed, QPoint at, QSize changedSize) {
    QSize need(at.x() + changedSize.width(), at.y() + changedSize.height());
    for (int i = 0; i < r.res->ncrtc; ++i) {
        if (r.res->crtcs[i] == changed) continue;
        CrtcInfo c(r.d, r.res, r.res->crtcs[i]);
        if (!c.info || c.info->mode == 0) continue;
        need =
            need.expandedTo(QSize(c.info->x + int(c.info->width), c.info->y + int(c.info->height)));
    }
    return need;
}

QSize rootSize(Display* d) {
    Window root;
    int x, y;
    unsigned w = 0, h = 0, border, depth;
    XGetGeometry(d, DefaultRootWindow(d), &root, &x, &y, &w, &h, &border, &depth);
    return QSize(int(w), int(h));
}

void setScreenSize(Display* d, QSize size) {
    // Keeps the screen's dots per millimetre.
    const int screen = DefaultScreen(d);
    const double mmPerPx = DisplayWidth(d, screen) > 0
                               ? double(DisplayWidthMM(d, screen)) / DisplayWidth(d, screen)
                               : 25.4 / 96;
    XRRSetScreenSize(d, DefaultRootWindow(d), size.width(), size.height(),
                     std::max(1, int(size.width() * mmPerPx + 0.5)),
                     std::max(1, int(size.height() * mmPerPx + 0.5)));
}

// Sets a CRTC's mode, growing the screen before and shrinking it after as needed.
ModeChange applyMode(const Resources& r, RRCrtc crtc, RRMode mode, Rotation rotation, int x, int y,
                     std::vector<RROutput> outputs, QSize finalScreen, QString* error) {
    Display* d = r.d;
    int minW = 0, minH = 0, maxW = 0, maxH = 0;
    XRRGetScreenSizeRange(d, DefaultRootWindow(d), &minW, &minH, &maxW, &maxH);
    finalScreen = finalScreen.expandedTo(QSize(minW, minH));
    if (finalScreen.width() > maxW || finalScreen.height() > maxH) {
        *error = "the screen cannot be that large";
        return ModeChange::NotSupported;
    }
    const QSize before = rootSize(d);
    const QSize grown = before.expandedTo(finalScreen);
    ErrorTrap trap(d);
    if (grown != before) setScreenSize(d, grown);
    const Status status = XRRSetCrtcConfig(d, r.res, crtc, CurrentTime, x, y, mode, rotation,
                                           outputs.data(), int(outputs.size()));
    const int xError = trap.error();
    if (status != RRSetConfigSuccess || xError != 0) {
        if (grown != before) setScreenSize(d, before);
        trap.error();
        *error = QString("RandR refused the mode (status %1, X error %2)").arg(status).arg(xError);
        return xError == BadMatch || xError == BadValue ? ModeChange::NotSupported
                                                        : ModeChange::DriverFailed;
    }
    if (finalScreen != grown) setScreenSize(d, finalScreen);
    if (trap.error() != 0) *error = "the screen size was not changed";
    return ModeChange::Done;
}

}  // namespace

XRandrModes::XRandrModes(const QByteArray& displayName, const QString& recordPath)
    : name_(displayName), recordPath_(recordPath) {}

XRandrModes::~XRandrModes() {
    if (display_) XCloseDisplay(dpy(display_));
}

bool XRandrModes::connect() {
    if (display_) return true;
    if (tried_) return false;
    tried_ = true;
    Display* d = XOpenDisplay(name_.isEmpty() ? nullptr : name_.constData());
    if (!d) {
        error_ = "no X display";
        return false;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(d, &event, &error) || !XRRQueryVersion(d, &major, &minor) || major < 1 ||
        (major == 1 && minor < 2)) {
        error_ = "no RandR 1.2";
        XCloseDisplay(d);
        return false;
    }
    display_ = d;
    if (recordPath_.isEmpty()) recordPath_ = DisplayModeRecordPath(DisplayString(d));
    recordFile_ = QFile::encodeName(recordPath_).toStdString();
    return true;
}

bool XRandrModes::available() {
    if (!connect()) return false;
    Resources r(dpy(display_));
    return r.res && primaryOutput(r).info;
}

QSize XRandrModes::currentModeSize() {
    if (!connect()) return {};
    Resources r(dpy(display_));
    if (!r.res) return {};
    const OutputInfo out = primaryOutput(r);
    if (!out.info) return {};
    CrtcInfo crtc(r.d, r.res, out.info->crtc);
    return crtc.info ? modeSize(r.mode(crtc.info->mode), crtc.info->rotation) : QSize();
}

ModeChange XRandrModes::change(int width, int height) {
    saved_.reset();
    error_.clear();
    if (!connect()) return ModeChange::NoSuchMode;
    Resources r(dpy(display_));
    if (!r.res) return ModeChange::NoSuchMode;
    const OutputInfo out = primaryOutput(r);
    if (!out.info) return ModeChange::NoSuchMode;
    CrtcInfo crtc(r.d, r.res, out.info->crtc);
    if (!crtc.info || crtc.info->mode == 0) return ModeChange::NoSuchMode;

    RRMode wanted = 0;
    for (int i = 0; i < out.info->nmode && wanted == 0; ++i) {
        const XRRModeInfo* m = r.mode(out.info->modes[i]);
        if (m && int(m->width) == width && int(m->height) == height) wanted = m->id;
    }
    if (wanted == 0) return ModeChange::NoSuchMode;

    DisplayModeRecord saved;
    saved.pid = ::getpid();
    saved.crtc = out.info->crtc;
    saved.mode = crtc.info->mode;
    saved.switchedTo = wanted;
    saved.rotation = crtc.info->rotation;
    saved.x = crtc.info->x;
    saved.y = crtc.info->y;
    saved.outputs.assign(crtc.info->outputs, crtc.info->outputs + crtc.info->noutput);
    const QSize screen = rootSize(r.d);
    saved.screenWidth = screen.width();
    saved.screenHeight = screen.height();
    saved_ = saved;
    if (crtc.info->mode == wanted) return ModeChange::Done;  // already so: nothing to apply

    // Noted on disk before the switch: a program killed while switched leaves it for its next
    // start.
    recordWritten_ = WriteDisplayModeRecord(recordPath_, saved);
    if (!recordWritten_) error_ = "the mode to restore was not saved";
    const std::vector<RROutput> outputs(saved.outputs.begin(), saved.outputs.end());
    const QSize size = modeSize(r.mode(wanted), crtc.info->rotation);
    const QSize need = neededScreen(r, out.info->crtc, QPoint(crtc.info->x, crtc.info->y), size);
    const ModeChange answer = applyMode(r, out.info->crtc, wanted, crtc.info->rotation,
                                        crtc.info->x, crtc.info->y, outputs, need, &error_);
    if (answer != ModeChange::Done && recordWritten_) {
        forgetRecord();
        recordWritten_ = false;
    }
    return answer;
}

void XRandrModes::restore() {
    if (!saved_ || !connect()) return;
    const DisplayModeRecord saved = *saved_;
    saved_.reset();
    putBack(saved);
    // Only its own: with the display already switched by another Parlara, that one's record stays.
    if (recordWritten_) forgetRecord();
    recordWritten_ = false;
}

bool XRandrModes::restoreLeftOver() {
    // Nearly always there is nothing to put back: then the start does not wait for a second
    // connection to the display. (The display's own name, as the connection would give it.)
    const QByteArray display = name_.isEmpty() ? qgetenv("DISPLAY") : name_;
    const QString path = recordPath_.isEmpty() ? DisplayModeRecordPath(display) : recordPath_;
    if (!path.isEmpty() && !QFile::exists(path)) return false;
    if (!connect() || !QFile::exists(recordPath_)) return false;
    const std::optional<DisplayModeRecord> record = ReadDisplayModeRecord(recordPath_);
    // Another Parlara that switched this display still runs: the record is its own.
    if (record && RecordOwnerRuns(*record)) return false;
    forgetRecord();
    if (!record) return false;
    // Only a display still as the switch left it is put back: one changed since is the user's.
    Resources r(dpy(display_));
    if (!r.res) return false;
    CrtcInfo crtc(r.d, r.res, RRCrtc(record->crtc));
    if (!crtc.info || crtc.info->mode != RRMode(record->switchedTo)) return false;
    return putBack(*record);
}

bool XRandrModes::putBack(const DisplayModeRecord& saved) {
    Resources r(dpy(display_));
    if (!r.res || !r.mode(RRMode(saved.mode))) return false;
    CrtcInfo crtc(r.d, r.res, RRCrtc(saved.crtc));
    if (crtc.info && crtc.info->mode == RRMode(saved.mode) &&
        rootSize(r.d) == QSize(saved.screenWidth, saved.screenHeight)) {
        return false;  // unchanged
    }
    const Rotation rotation = Rotation(saved.rotation);
    const std::vector<RROutput> outputs(saved.outputs.begin(), saved.outputs.end());
    const QSize size = modeSize(r.mode(RRMode(saved.mode)), rotation);
    const QSize need = neededScreen(r, RRCrtc(saved.crtc), QPoint(saved.x, saved.y), size)
                           .expandedTo(QSize(saved.screenWidth, saved.screenHeight));
    return applyMode(r, RRCrtc(saved.crtc), RRMode(saved.mode), rotation, saved.x, saved.y, outputs,
                     need, &error_) == ModeChange::Done;
}

void XRandrModes::forgetRecord() {
    // unlink, not QFile: this also runs in the handler of a fatal signal.
    if (!recordFile_.empty()) ::unlink(recordFile_.c_str());
}

bool XRandrModes::canSwitchTo(int width, int height) {
    const bool wasOpen = display_ != nullptr;
    if (!connect()) return false;
    const bool can = listsRealMode(width, height);
    // A question alone keeps no connection: the display may go before the program ends.
    if (!wasOpen) {
        XCloseDisplay(dpy(display_));
        display_ = nullptr;
        tried_ = false;
    }
    return can;
}

bool XRandrModes::listsRealMode(int width, int height) {
    Display* d = dpy(display_);
    // Xwayland lists modes and "applies" them without changing what is seen.
    int opcode = 0, event = 0, error = 0;
    if (XQueryExtension(d, "XWAYLAND", &opcode, &event, &error)) return false;
    Resources r(d);
    if (!r.res) return false;
    const OutputInfo out = primaryOutput(r);
    if (!out.info || QByteArray(out.info->name).startsWith("XWAYLAND")) return false;
    for (int i = 0; i < out.info->nmode; ++i) {
        const XRRModeInfo* m = r.mode(out.info->modes[i]);
        if (m && int(m->width) == width && int(m->height) == height) return true;
    }
    return false;
}

int XRandrModes::colourDepth() {
    if (!connect()) return 0;
    // An X screen has one depth; its pixels have one plane.
    return DefaultDepth(dpy(display_), DefaultScreen(dpy(display_)));
}

}  // namespace parlara::platform
