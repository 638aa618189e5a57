#include "ui/BoxInWindow.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

#include "ui/WindowFrames.h"

namespace parlara {

namespace {

// Smaller windows (the naming window, the microphone check) keep their boxes as windows of
// their own: such a box would not fit in them.
constexpr int kMinOwnerWidth = 560;
constexpr int kMinOwnerHeight = 400;
constexpr int kEdge = 3;

// Covers its window while the box inside it waits for an answer.
class BoxSheet : public QWidget {
  public:
    BoxSheet(QWidget* owner, QDialog* box) : QWidget(owner), box_(box) {
        setObjectName("boxSheet");
        setGeometry(owner->rect());
        owner->installEventFilter(this);
        box->setParent(this, Qt::Widget);
        // As a window it had its palette's background; inside one it would show the sheet.
        filled_ = box->autoFillBackground();
        box->setAutoFillBackground(true);
        box->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, &BoxSheet::keepFocusInBox);
        show();
        raise();
    }
    // The window went while the box was open: the box is a stack object of its caller and must
    // not go with it. It is taken out unanswered, which ends its wait.
    ~BoxSheet() override {
        QDialog* box = box_;
        box_ = nullptr;
        if (!box) return;
        box->done(QDialog::Rejected);
        box->setParent(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    }

    // After the answer: the box goes back to being what it was.
    void release(QWidget* parent, Qt::WindowFlags flags) {
        QDialog* box = box_;
        box_ = nullptr;
        if (!box) return;
        box->setAutoFillBackground(filled_);
        box->setParent(parent, flags);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == parentWidget() && e->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            centreBox();
        } else if (watched == box_ && e->type() == QEvent::Resize) {
            centreBox();
        } else if (watched == box_ && e->type() == QEvent::Show) {
            centreBox();
            // The box is not a window of its own: nothing gives it the keys as it shows.
            QTimer::singleShot(0, this,
                               [this] { keepFocusInBox(nullptr, QApplication::focusWidget()); });
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 110));
        if (box_) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(43, 58, 85));
            p.drawRoundedRect(box_->geometry().adjusted(-kEdge, -kEdge, kEdge, kEdge), 4, 4);
        }
    }
    // What the box does not take stops here, short of the window.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    void wheelEvent(QWheelEvent* e) override { e->accept(); }
    void keyPressEvent(QKeyEvent* e) override { e->accept(); }
    void keyReleaseEvent(QKeyEvent* e) override { e->accept(); }

  private:
    void centreBox() {
        if (!box_) return;
        QRect r(QPoint(), box_->size());
        r.moveCenter(rect().center());
        box_->move(r.topLeft().x() < kEdge ? kEdge : r.x(), r.y() < kEdge ? kEdge : r.y());
        update();
    }
    // Tab past the box's last control would reach the window's controls behind the sheet.
    void keepFocusInBox(QWidget*, QWidget* now) {
        if (!box_ || !box_->isVisible() || (now && box_->isAncestorOf(now))) return;
        if (now && now->window() != window()) return;
        if (QWidget* kept = box_->focusWidget(); kept && box_->isAncestorOf(kept)) {
            kept->setFocus(Qt::OtherFocusReason);
            if (kept->hasFocus()) return;
        }
        for (QWidget* w = box_->nextInFocusChain(); w && w != box_; w = w->nextInFocusChain()) {
            if (box_->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
                w->isVisible()) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
        box_->setFocus(Qt::TabFocusReason);
    }

    QPointer<QDialog> box_;
    bool filled_ = false;
};

}  // namespace

int ExecBox(QDialog* box, QWidget* parent) {
    PrepareBox(box, parent);
    QWidget* owner = BoxOwner(parent ? parent : box->parentWidget());
    if (!NativeWayland() || !owner || owner == box || !owner->isVisible() ||
        owner->width() < kMinOwnerWidth || owner->height() < kMinOwnerHeight) {
        return box->exec();
    }
    QWidget* const oldParent = box->parentWidget();
    const Qt::WindowFlags oldFlags = box->windowFlags();
    QPointer<QWidget> focus = owner->focusWidget();
    QPointer<BoxSheet> sheet = new BoxSheet(owner, box);
    const int answer = box->exec();
    if (sheet) {
        sheet->release(oldParent, oldFlags);
        delete sheet;
        if (focus) focus->setFocus(Qt::OtherFocusReason);
    } else {
        box->setParent(nullptr, oldFlags);
    }
    return answer;
}

}  // namespace parlara
