#include "core/IntroWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "BuildConfig.h"
#include "core/Admin.h"
#include "core/ClickLabel.h"
#include "core/WindowPlacement.h"

namespace parlara {

namespace {
constexpr int kSide = 520;
}

QString IntroWindow::VersionText(int major, int minor, int patch) {
    return QString("%1 - %2 - %3").arg(major).arg(minor).arg(patch);
}

IntroWindow::IntroWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName("frmIntro");
    setWindowTitle("Parlara introduction");
    setAttribute(Qt::WA_DeleteOnClose);
    // A window without a taskbar entry does not keep the program running by itself; the
    // introduction must, or answering the errors window beside it would end the program.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);  // keyboard users leave it with a key

    Label1 = new ClickLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(0, 0, kSide, kSide);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    connect(Label1, &ClickLabel::clicked, this, &IntroWindow::Label1_Click);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setGeometry(kSide - 190, 8, 180, 24);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion->setStyleSheet("color: #33415c; font: bold 11pt 'Comic Sans MS';");
    lblVersion->setText(VersionText(build::VersionMajor, build::VersionMinor, build::VersionPatch));
    lblVersion->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label1->raise();

    CentreOnScreen(this);
}

void IntroWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QSvgRenderer picture(QStringLiteral(":/art/intro.svg"));
    if (picture.isValid()) {
        picture.render(&p, rect());
    } else {
        p.fillRect(rect(), QColor("#ffd966"));
    }
    if (!paintedOnce_) {
        paintedOnce_ = true;
        emit painted();
    }
}

void IntroWindow::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Escape:
            if (!e->isAutoRepeat()) Label1_Click();
            return;
        default:
            QWidget::keyPressEvent(e);
    }
}

void IntroWindow::closeEvent(QCloseEvent* e) {
    // Closing the last window never ends the program by itself; a close from outside does.
    if (!EndOnOutsideClose(e)) QWidget::closeEvent(e);
}

void IntroWindow::Label1_Click() {
    // The menu first: closing the last window before it shows may end the program.
    ShowMainMenu();
    close();
}

}  // namespace parlara
