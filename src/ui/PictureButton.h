#pragma once

#include <QAbstractButton>
#include <QPointer>

namespace parlara {

class FocusRing;

// A button drawn with two pictures of the image store. Pressing the mouse button on it shows
// the pressed picture; releasing shows the released picture again and then emits clicked(),
// wherever the pointer is at that moment. A button that stands for a state can be held down:
// it keeps its pressed picture until released by its screen. A disabled button ignores the mouse.
// While it has the keyboard focus a thick ring stands around it (its pictures have no focus look).
class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    // `accessibleName` says what the button does, for screen readers.
    PictureButton(const QString& objectName, const QString& releasedPicture,
                  const QString& pressedPicture, const QString& accessibleName,
                  QWidget* parent = nullptr);
    ~PictureButton() override;

    // How far the focus ring reaches beyond the picture on every side, in pixels.
    static constexpr int kFocusRingWidth = 10;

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
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool hitButton(const QPoint& pos) const override;

  private:
    // The ring is a sibling just beneath the button, made when it first has the focus.
    void placeRing();

    QString released_;
    QString pressed_;
    bool held_ = false;
    bool mouseDown_ = false;
    QPointer<FocusRing> ring_;
};

}  // namespace parlara
