#include "ui/WindowPlacement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace parlara {

QRect MovedWithin(const QRect& area, const QRect& rect) {
    QRect r = rect;
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.top() < area.top()) r.moveTop(area.top());
    return r;
}

QRect CentredWithin(const QRect& area, QSize size) {
    QRect r(QPoint(0, 0), size);
    r.moveCenter(area.center());
    return MovedWithin(area, r);
}

QRect ScreenAreaOf(const QWidget* window) {
    QScreen* screen = window && window->isVisible() ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

namespace {

// Keeps a shown window wholly on its screen's available area, title bar included, once the
// window manager has told its frame: a window whose frame does not fit loses its title bar (a
// teacher window of 564 px under a title bar of 37 px on a 600 px screen), then is moved in.
class WholeOnScreen : public QObject {
  public:
    explicit WholeOnScreen(QWidget* window) : QObject(window) {
        setObjectName(kName);
        window->installEventFilter(this);
    }
    static constexpr const char* kName = "wholeOnScreen";

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::Move || e->type() == QEvent::Resize) {
            auto* window = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, this, [this, window] { fit(window); });
        }
        return false;
    }

  private:
    void fit(QWidget* window) {
        if (fitting_ || !window->isVisible() || window->isFullScreen() || !window->windowHandle()) {
            return;
        }
        // The native window's frame: a widget's own notion of it lags after a change of frame.
        QWindow* native = window->windowHandle();
        const QRect area = ScreenAreaOf(window);
        const QRect frame = native->frameGeometry();
        if (!area.isValid() || area.contains(frame)) return;
        fitting_ = true;
        const bool titled = !window->windowFlags().testFlag(Qt::FramelessWindowHint) &&
                            frame.size() != native->size();
        if (titled && (frame.height() > area.height() || frame.width() > area.width())) {
            // A new native window: mutter keeps the title bar of a mapped one.
            window->hide();
            window->setWindowFlag(Qt::FramelessWindowHint, true);
            native->destroy();
            window->show();
            native = window->windowHandle();
        }
        if (native) native->setFramePosition(MovedWithin(area, native->frameGeometry()).topLeft());
        fitting_ = false;
    }

    bool fitting_ = false;
};

}  // namespace

void KeepWholeOnScreen(QWidget* window) {
    if (!window->findChild<QObject*>(WholeOnScreen::kName, Qt::FindDirectChildrenOnly)) {
        new WholeOnScreen(window);
    }
}

void CentreOnScreen(QWidget* window) {
    KeepWholeOnScreen(window);
    const QRect area = ScreenAreaOf(window);
    if (!area.isValid()) return;
    // For a window, move() places its frame; before it is shown the frame is the window itself.
    window->move(CentredWithin(area, window->frameGeometry().size()).topLeft());
}

BesidePlacement PlaceBeside(const QRect& area, const QRect& other, QSize size, int gap) {
    const int top = other.center().y() - size.height() / 2;
    auto within = [&](int left) { return MovedWithin(area, QRect(QPoint(left, top), size)); };
    const int right = other.right() + 1 + gap;
    if (right + size.width() - 1 <= area.right()) return {within(right), other};
    const int left = other.left() - gap - size.width();
    if (left >= area.left()) return {within(left), other};
    const int both = other.width() + gap + size.width();
    if (both <= area.width()) {
        // The two side by side, as a pair centred on the screen.
        QRect moved = other;
        moved.moveLeft(area.left() + (area.width() - both) / 2);
        moved = MovedWithin(area, moved);
        return {within(moved.right() + 1 + gap), moved};
    }
    return {CentredWithin(area, size), other};
}

void WaitForScreenSize(QSize size, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    auto reached = [size] {
        QScreen* s = QGuiApplication::primaryScreen();
        return !s || s->geometry().size() == size;
    };
    // The window system reports the change in an event of its own; nothing is shown yet.
    while (!reached() && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!reached()) QThread::msleep(10);
    }
}

}  // namespace parlara
