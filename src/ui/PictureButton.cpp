/*
 * Paints one of two stored pictures according to the button's state and handles the left mouse
 * button itself instead of leaving it to QAbstractButton. A press sets the down state and a
 * release clears it before clicked() goes out, while hiding or disabling the button in between
 * cancels the press. The held state is separate and only changes which picture is shown. Focus,
 * show, move and resize events all lead to placeRing, which keeps the focus ring in step with the
 * button.
 */
#include "ui/PictureButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/FocusRing.h"
#include "ui/ImageStore.h"

namespace parlara {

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
    // The ring is a child of the button's parent, so it would outlive the button. If the parent
    // has already deleted it, the QPointer is null and the delete does nothing.
    delete ring_;
}

void PictureButton::setPictures(const QString& releasedPicture, const QString& pressedPicture) {
    released_ = releasedPicture;
    pressed_ = pressedPicture;
    const QSize size = ImageStore::pictureSize(released_);
    // A picture without a valid size leaves the button at its present size. The reset that follows
    // also ends a held state.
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
    // Either state is enough: a held button keeps the pressed picture after the mouse has let go.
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
    // Without a parent there is nowhere to put a sibling, so no ring is made. Once made, the ring
    // is kept and reused, and each call tells it whether to show.
    if (!ring_ && hasFocus() && parentWidget()) {
        ring_ = new FocusRing(parentWidget(), kFocusRingWidth);
    }
    if (!ring_) return;
    ring_->placeAround(this, hasFocus() && isVisible());
    ring_->stackUnder(this);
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
    // repaint() draws at once, where update() would wait for the event loop, so the pressed
    // picture is visible even if a slot of pressed() takes long.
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
    // The enabled state is asked again because a slot of released() may have disabled the button.
    // A release whose press was cancelled does not get this far, as mouseDown_ is then false.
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

// Dropping the press means a release after hiding does not click. The ring must be hidden by hand,
// since a sibling does not follow the button; held_ survives for the next showing.
void PictureButton::hideEvent(QHideEvent* e) {
    mouseDown_ = false;
    setDown(false);
    if (ring_) ring_->hide();
    QAbstractButton::hideEvent(e);
}

void PictureButton::keyPressEvent(QKeyEvent* e) {
    // Auto-repeat is left out so that keeping Enter down does not click again and again.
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
