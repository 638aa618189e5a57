#include "platform/TaskBar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <vector>

// Xlib last: its macros (None, KeyPress, ...) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace parlara::platform {

namespace {

// Adds the hint to the window's state before it is mapped; Qt merges its own states with it.
void addSkipTaskbar(unsigned long window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return;
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom skip = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
    std::vector<Atom> atoms;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, state, 0, 1024, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        if (format == 32) {
            const auto* existing = reinterpret_cast<const Atom*>(data);
            atoms.assign(existing, existing + count);
        }
        XFree(data);
    }
    for (Atom a : atoms) {
        if (a == skip) return;
    }
    atoms.push_back(skip);
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()), int(atoms.size()));
    XFlush(display);
}

class SkipTaskbarOnShow : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The show event comes before the window is mapped: the hint is there when it appears.
        if (e->type() == QEvent::Show) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow()) addSkipTaskbar(w->winId());
        }
        return false;
    }
};

}  // namespace

void KeepOutOfTaskBar(QWidget* window) {
    if (QGuiApplication::platformName() != "xcb") return;
    window->installEventFilter(new SkipTaskbarOnShow(window));
}

}  // namespace parlara::platform
