#include "ui/PictureButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/ImageStore.h"

namespace parlara {

namespace {

// A thick ring in the program's navy with a bright yellow core: it stands out on light and on
// dark pictures alike.
class FocusRing : public QWidget {
  public:
    explicit FocusRing(QWidget* parent) : QWidget(parent) {
        setObjectName("focusRing");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        const qreal band = PictureButton::kFocusRingWidth;
        const QRectF middle = QRectF(rect()).adjusted(band / 2, band / 2, -band / 2, -band / 2);
        const qreal radius = std::min<qreal>(14, height() / 3.0);
        p.setPen(QPen(QColor("#2B3A55"), band));
        p.drawRoundedRect(middle, radius, radius);
        p.setPen(QPen(QColor("#FFD600"), band * 0.6));
        p.drawRoundedRect(middle, radius, radius);
    }
};

}  // namespace

PictureButton::PictureButton(const QString& objectName, const QString& releasedPicture,
                             const QString& pressedPicture, const QString& accessibleName,
                             QWidget* parent)
    : QAbstractButton(parent) {
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setPictures(releasedPicture, pressedPicture);
}

PictureButton::~PictureButton() {
    delete ring_;
}

void PictureButton::setPictures(const QString& releasedPicture, const QString& pressedPicture) {
    released_ = releasedPicture;
    pressed_ = pressedPicture;
    const QSize size = ImageStore::pictureSize(released_);
    if (size.isValid()) setFixedSize(size);
    reset();
}

void PictureButton::reset() {
    held_ = false;
    mouseDown_ = false;
    setDown(false);
    update();
}

void PictureButton::setHeld(bool held) {
    held_ = held;
    update();
}

QString PictureButton::shownPicture() const {
    return (held_ || isDown()) ? pressed_ : released_;
}

QSize PictureButton::sizeHint() const {
    const QSize size = ImageStore::pictureSize(released_);
    return size.isValid() ? size : QSize(40, 40);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, Graphics().picture(shownPicture(), devicePixelRatioF()));
}

void PictureButton::placeRing() {
    if (!ring_ && hasFocus() && parentWidget()) ring_ = new FocusRing(parentWidget());
    if (!ring_) return;
    const int band = kFocusRingWidth;
    ring_->setGeometry(geometry().adjusted(-band, -band, band, band));
    ring_->stackUnder(this);
    ring_->setVisible(hasFocus() && isVisible());
}

void PictureButton::focusInEvent(QFocusEvent* e) {
    QAbstractButton::focusInEvent(e);
    placeRing();
}

void PictureButton::focusOutEvent(QFocusEvent* e) {
    QAbstractButton::focusOutEvent(e);
    placeRing();
}

void PictureButton::showEvent(QShowEvent* e) {
    QAbstractButton::showEvent(e);
    placeRing();
}

void PictureButton::moveEvent(QMoveEvent* e) {
    QAbstractButton::moveEvent(e);
    placeRing();
}

void PictureButton::resizeEvent(QResizeEvent* e) {
    QAbstractButton::resizeEvent(e);
    placeRing();
}

void PictureButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !isEnabled()) {
        e->ignore();
        return;
    }
    mouseDown_ = true;
    setDown(true);
    repaint();
    emit pressed();
    e->accept();
}

void PictureButton::mouseMoveEvent(QMouseEvent* e) {
    // The button stays pressed wherever the pointer goes until the release.
    e->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !mouseDown_) {
        e->ignore();
        return;
    }
    mouseDown_ = false;
    setDown(false);
    repaint();
    e->accept();
    emit released();
    if (isEnabled()) emit clicked(false);
}

void PictureButton::changeEvent(QEvent* e) {
    // A button that becomes inactive mid-press must not stay pressed or act later.
    if (e->type() == QEvent::EnabledChange && !isEnabled() && mouseDown_) {
        mouseDown_ = false;
        setDown(false);
    }
    QAbstractButton::changeEvent(e);
}

void PictureButton::hideEvent(QHideEvent* e) {
    mouseDown_ = false;
    setDown(false);
    if (ring_) ring_->hide();
    QAbstractButton::hideEvent(e);
}

void PictureButton::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

bool PictureButton::hitButton(const QPoint&) const {
    return true;
}

}  // namespace parlara
