#include "ui/ScreenFill.h"

#include <QtGui/private/qhighdpiscaling_p.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "core/DisplayMode.h"
#include "ui/WindowFrames.h"

namespace parlara {

namespace {

// The menu's sky behind the pupils' windows. It stays below them and never takes the keys; a
// click on it brings the program's window in front back up.
class Backdrop : public QWidget {
  public:
    Backdrop()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                               Qt::WindowDoesNotAcceptFocus) {
        setObjectName("screenBackdrop");
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_QuitOnClose, false);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &Backdrop::noteFront);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        // The menu's square of sky, as tall as the screen and centred under the menu, with
        // mirrored copies on each side: its hills and sky run on without a seam.
        const int side = std::max(1, height());
        if (tile_.isNull() || tile_.height() != qRound(side * devicePixelRatioF())) {
            tile_ = QPixmap(QSize(side, side) * devicePixelRatioF());
            tile_.setDevicePixelRatio(devicePixelRatioF());
            tile_.fill(QColor("#E1F5FE"));
            QPainter p(&tile_);
            QSvgRenderer art(QStringLiteral(":/art/menu/background.svg"));
            if (art.isValid()) art.render(&p, QRectF(0, 0, side, side));
        }
        QPainter p(this);
        const int centre = (width() - side) / 2;
        const int reach = (centre + side - 1) / side;
        for (int i = -reach; i <= reach; ++i) {
            const int x = centre + i * side;
            if (i % 2 == 0) {
                p.drawPixmap(x, 0, tile_);
            } else {
                p.save();
                p.translate(x + side, 0);
                p.scale(-1, 1);
                p.drawPixmap(0, 0, tile_);
                p.restore();
            }
        }
    }
    void mousePressEvent(QMouseEvent*) override {
        QWidget* front = QApplication::activeModalWidget();
        if (!front) front = last_;
        if (!front || !front->isVisible()) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w != this && w->isVisible() && !w->isMinimized()) front = w;
            }
        }
        if (!front) return;
        front->raise();
        front->activateWindow();
    }

  private:
    // The program's window that had the keys last.
    void noteFront(QWindow* window) {
        if (!window || window == windowHandle()) return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->windowHandle() == window) last_ = w;
        }
    }

    QPixmap tile_;
    QPointer<QWidget> last_;
};

QPointer<QWidget> theBackdrop;

}  // namespace

PupilScreen PupilScreenWay() {
    return ScreenCanSwitch(800, 600) ? PupilScreen::Switch : PupilScreen::Fill;
}

qreal FillFactor(QSize available, QSize design) {
    if (available.isEmpty() || design.isEmpty()) return 1;
    return std::min(qreal(available.width()) / design.width(),
                    qreal(available.height()) / design.height());
}

namespace {

// Draws every window larger (or smaller) by the factor, on top of the scale the desktop asked
// for; a pixel or two of difference is no reason to blur.
void ScaleEveryWindow(qreal factor) {
    if (std::abs(factor - 1) <= 0.01) return;
    static qreal global = [] {
        bool set = false;
        const qreal asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
        return set && asked > 0 ? asked : 1;
    }();
    global *= factor;
    QHighDpiScaling::setGlobalFactor(global);
}

QScreen* primary() {
    return QGuiApplication::primaryScreen();
}

}  // namespace

void FillScreenForPupils() {
    if (!primary()) return;
    ScaleEveryWindow(FillFactor(primary()->availableGeometry().size()));
    // A Wayland compositor keeps no window beneath the others and lets no program bring its
    // window back to the front: a click on the sky would hide the pupil's window behind it.
    if (NativeWayland()) return;
    if (!theBackdrop) theBackdrop = new Backdrop;
    theBackdrop->setGeometry(primary()->geometry());
    theBackdrop->show();
}

void FitWindowsToScreen() {
    if (!primary()) return;
    ScaleEveryWindow(std::min<qreal>(1, FillFactor(primary()->availableGeometry().size())));
}

QWidget* ScreenBackdrop() {
    return theBackdrop.data();
}

}  // namespace parlara
