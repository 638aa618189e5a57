#include "ui/WindowFrames.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "ui/WindowPlacement.h"

namespace parlara {

namespace {

constexpr Qt::WindowFlags kNoMinMax = Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Moves its window by a press on the window's own background (native Wayland, where only the
// compositor moves windows): a press no control took, on the window or on a picture or label of
// it (which pass presses on to the window).
class DragToMove : public QObject {
  public:
    explicit DragToMove(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* window = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && window->windowHandle()) {
            return window->windowHandle()->startSystemMove();
        }
        return false;
    }
};

// Centres its box over the owner's frame as it is shown, wholly on the owner's screen (on X11;
// on Wayland the compositor centres a box over the window it is transient for).
class CentreOverOwner : public QObject {
  public:
    CentreOverOwner(QDialog* box, QWidget* owner) : QObject(box), owner_(owner) {
        box->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* box = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::Show && owner_ && owner_->isVisible()) {
            QRect placed(QPoint(), box->frameGeometry().size());
            placed.moveCenter(owner_->frameGeometry().center());
            box->move(MovedWithin(ScreenAreaOf(owner_), placed).topLeft());
        }
        return false;
    }

  private:
    QPointer<QWidget> owner_;
};

// Qt's title bar minimises the native window without telling its widget: watched there.
class UndoMinimise : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || !w->windowHandle() || qobject_cast<QDialog*>(w) ||
            w->property(kWatched).toBool()) {
            return false;
        }
        w->setProperty(kWatched, true);
        QPointer<QWidget> guarded(w);
        connect(w->windowHandle(), &QWindow::windowStateChanged, w, [guarded](Qt::WindowState s) {
            if (s != Qt::WindowMinimized) return;
            QTimer::singleShot(0, guarded, [guarded] {
                // Mapped anew: Wayland has no request to take a window out of its minimised
                // state.
                guarded->hide();
                guarded->windowHandle()->setWindowStates(Qt::WindowNoState);
                guarded->show();
            });
        });
        return false;
    }

  private:
    static constexpr const char* kWatched = "parlaraUndoMinimise";
};

bool isOrdinaryWindow(const QWidget* w) {
    return w->isWindow() && w->isVisible() && !w->isMinimized() &&
           !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip ||
             w->windowType() == Qt::SplashScreen);
}

}  // namespace

bool NativeWayland() {
    return QGuiApplication::platformName().startsWith("wayland");
}

void KeepWindowsFromMinimising() {
    static bool installed = false;
    if (installed || !NativeWayland()) return;
    installed = true;
    qApp->installEventFilter(new UndoMinimise(qApp));
}

QWidget* BoxOwner(QWidget* parent) {
    if (parent) return parent->window();
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (auto it = tops.crbegin(); it != tops.crend(); ++it) {
        if (isOrdinaryWindow(*it)) return *it;
    }
    return nullptr;
}

void PrepareBox(QDialog* box, QWidget* parent) {
    QWidget* owner = BoxOwner(parent ? parent : box->parentWidget());
    if (owner == box) owner = nullptr;
    const Qt::WindowFlags old = box->windowFlags();
    Qt::WindowFlags flags = Qt::Dialog | kNoMinMax;
    // Qt drops a frameless hint that comes with a close button.
    if ((old & Qt::FramelessWindowHint) || NativeWayland()) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= old & Qt::WindowCloseButtonHint;
    }
    if (flags != old) box->setWindowFlags(flags);
    box->setWindowModality(Qt::ApplicationModal);
    if (!owner) return;
    // Transient for the owner without becoming its child: the owner may be deleted while the
    // box is still answering.
    if (!box->parentWidget() && owner->windowHandle()) {
        box->winId();
        box->windowHandle()->setTransientParent(owner->windowHandle());
    }
    new CentreOverOwner(box, owner);
}

void SetCompanionWindowFrame(QWidget* window, QWidget* other) {
    if (!NativeWayland() || !other || !other->windowHandle()) return;
    // Without the close button's hint, which would bring Qt's title bar back.
    window->setWindowFlags(window->windowType() | Qt::FramelessWindowHint);
    window->winId();
    window->windowHandle()->setTransientParent(other->windowHandle());
    new DragToMove(window);
}

void SetPupilWindowFrame(QWidget* window, bool caption) {
    const bool titleBar = caption && !NativeWayland();
    window->setWindowFlags(Qt::Window | kNoMinMax |
                           (titleBar ? Qt::WindowFlags() : Qt::FramelessWindowHint));
    if (caption && !titleBar) new DragToMove(window);
}

}  // namespace parlara
