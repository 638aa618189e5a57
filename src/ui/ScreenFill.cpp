#include "ui/ScreenFill.h"

#include <QtGui/private/qhighdpiscaling_p.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>
#include <algorithm>

#include "core/DisplayMode.h"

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
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QSvgRenderer art(QStringLiteral(":/art/menu/background.svg"));
        if (art.isValid()) {
            art.render(&p, rect());
        } else {
            p.fillRect(rect(), QColor("#E1F5FE"));
        }
    }
    void mousePressEvent(QMouseEvent*) override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != this && w->isVisible() && !w->isMinimized()) {
                w->raise();
                w->activateWindow();
            }
        }
    }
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
    bool set = false;
    const qreal asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    QHighDpiScaling::setGlobalFactor((set && asked > 0 ? asked : 1) * factor);
}

QScreen* primary() {
    return QGuiApplication::primaryScreen();
}

}  // namespace

void FillScreenForPupils() {
    if (!primary()) return;
    ScaleEveryWindow(FillFactor(primary()->availableGeometry().size()));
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
