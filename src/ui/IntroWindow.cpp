#include "ui/IntroWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include "BuildConfig.h"
#include "core/Admin.h"
#include "core/IntroArt.h"
#include "platform/StoredPixels.h"
#include "ui/ArtWords.h"
#include "ui/ClickLabel.h"
#include "ui/WindowPlacement.h"

namespace parlara {

QString IntroWindow::VersionText(int major, int minor, int patch) {
    return intro::VersionText(major, minor, patch);
}

IntroWindow::IntroWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName("frmIntro");
    setWindowTitle(tr("Parlara introduction"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A window without a taskbar entry does not keep the program running by itself; the
    // introduction must, or answering the errors window beside it would end the program.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(intro::kSide, intro::kSide);
    setFocusPolicy(Qt::StrongFocus);  // keyboard users leave it with a key

    Label1 = new ClickLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(0, 0, intro::kSide, intro::kSide);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    connect(Label1, &ClickLabel::clicked, this, &IntroWindow::Label1_Click);

    // The version is drawn with the picture (ahead, at the build): the label holds it for
    // whoever reads the window's controls.
    lblVersion = new QLabel(this);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setGeometry(intro::kVersionArea);
    lblVersion->setText(VersionText(build::VersionMajor, build::VersionMinor, build::VersionPatch));
    lblVersion->hide();
    setAccessibleDescription(tr("Parlara %1").arg(lblVersion->text()));
    Label1->raise();

    CentreOnScreen(this);
}

void IntroWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The picture drawn ahead for this screen's pixels; other screens get it drawn here.
    const qreal ratio = devicePixelRatioF();
    const int scale = qRound(ratio);
    if (picture_.isNull() && (scale == 1 || scale == 2) && qFuzzyCompare(ratio, qreal(scale))) {
        if (scale == 1) {
            // Read where it lies in the program: no decoding, no copy.
            picture_ = platform::StoredPixels(intro::DrawnAheadPath(1), intro::kSide,
                                              QImage::Format_RGB32);
        } else {
            picture_ = QImage(intro::DrawnAheadPath(scale));
            picture_.setDevicePixelRatio(scale);
        }
    }
    if (!picture_.isNull() && qFuzzyCompare(picture_.devicePixelRatio(), ratio)) {
        p.drawImage(QPoint(0, 0), picture_);
    } else {
        p.setRenderHint(QPainter::Antialiasing);
        intro::Draw(p, QStringLiteral(":/art/intro.svg"), lblVersion->text());
    }
    // The picture holds no words: they are drawn in the pupil's language.
    p.setRenderHint(QPainter::Antialiasing);
    DrawWords(p, QStringLiteral(":/art/intro.svg"));
    if (!paintedOnce_) {
        paintedOnce_ = true;
        // The pointing hand comes once the window is up: looking its shape up in the cursor
        // theme need not hold up the first picture.
        QTimer::singleShot(0, this, [this] { setCursor(Qt::PointingHandCursor); });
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
