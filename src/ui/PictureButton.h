#pragma once

#include <QAbstractButton>

namespace parlara {

// A button drawn with two pictures of the image store. Pressing the mouse button on it shows
// the pressed picture; releasing shows the released picture again and then emits clicked(),
// wherever the pointer is at that moment. A button that stands for a state can be held down:
// it keeps its pressed picture until released by its screen. A disabled button ignores the mouse.
class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    // `accessibleName` says what the button does, for screen readers.
    PictureButton(const QString& objectName, const QString& releasedPicture,
                  const QString& pressedPicture, const QString& accessibleName,
                  QWidget* parent = nullptr);

    // Gives the button other pictures; it then shows the released one.
    void setPictures(const QString& releasedPicture, const QString& pressedPicture);
    // Puts back the released picture (screens call it when they are reset).
    void reset();
    // Keeps the pressed picture while a state lasts (record, pause, play).
    void setHeld(bool held);
    bool isHeld() const { return held_; }

    // The name of the picture the button shows now.
    QString shownPicture() const;
    QString releasedPicture() const { return released_; }
    QString pressedPicture() const { return pressed_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool hitButton(const QPoint& pos) const override;

  private:
    QString released_;
    QString pressed_;
    bool held_ = false;
    bool mouseDown_ = false;
    bool keyboardFocus_ = false;
};

}  // namespace parlara
