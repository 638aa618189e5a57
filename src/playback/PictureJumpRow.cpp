/*
 * Shows a recording's pictures as numbered buttons on a strip inside a scroll area, and draws
 * marks on the progress bar where pictures begin. setPictures rebuilds the buttons and marks, and
 * markCurrent then highlights one button and scrolls to it. A click only emits pictureChosen: the
 * highlight stays where it is until the window calls markCurrent. layOut runs after new pictures
 * and after each resize, and decides whether the arrows are needed.
 */
#include "playback/PictureJumpRow.h"

#include <QEnterEvent>
#include <QIcon>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <cstdlib>

#include "playback/PictureJumps.h"
#include "ui/PictureLoader.h"

namespace parlara {

namespace {

const QColor kInk("#2B3A55");
const QColor kCard("#FFFDF5");
// Used for the current button's frame and number tag and for the marks on the bar.
const QColor kCurrent("#FF6F00");
const QColor kCurrentCard("#FFE082");
const QColor kHover("#7E57C2");
constexpr int kGap = 6;
constexpr int kArrowWidth = 36;
// Thumbnails are drawn after the pictures the window shows.
constexpr int kThumbnailPriority = -1;

// The marks on the progress bar where the second and every later picture begin.
class PictureMarks : public QWidget {
  public:
    // A child of the bar that lies over it and lets the mouse through. Its size is taken here
    // once; PictureJumpRow::eventFilter keeps it right afterwards.
    explicit PictureMarks(QWidget* bar) : QWidget(bar) {
        setObjectName("picPictureMarks");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(bar->rect());
    }
    void set(const QList<qint64>& starts, qint64 lengthMs) {
        starts_ = starts;
        lengthMs_ = lengthMs;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        // Without a length there is no scale to place marks on, and the division below would be by
        // zero.
        if (lengthMs_ <= 0) return;
        QPainter p(this);
        // Inside the bar's frame of 2 pixels.
        const QRectF track = QRectF(rect()).adjusted(2, 2, -2, -2);
        for (qsizetype j = 1; j < starts_.size(); ++j) {
            // On a bar 204 pixels wide the track runs from 2 to 202; a picture beginning at 15000
            // of 60000 ms gets x = 2 + 200 / 4 = 52, an orange line from 51 to 53 with a white
            // edge on each side.
            const double x = track.left() + track.width() * double(starts_.at(j)) / lengthMs_;
            // Relies on the beginnings being in rising order: after the first one past the track,
            // no more are drawn.
            if (x > track.right()) break;
            p.fillRect(QRectF(x - 2, track.top(), 4, track.height()), Qt::white);
            p.fillRect(QRectF(x - 1, track.top(), 2, track.height()), kCurrent);
        }
    }

  private:
    QList<qint64> starts_;
    qint64 lengthMs_ = 0;
};

// The row's strip: vertical wheel turns move it sideways.
class SidewaysScroll : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;

  protected:
    void wheelEvent(QWheelEvent* e) override {
        QScrollBar* bar = horizontalScrollBar();
        const QPoint turn = e->angleDelta();
        // The stronger direction wins, so a sideways turn or swipe works as well as a vertical
        // one.
        const int delta = std::abs(turn.x()) > std::abs(turn.y()) ? turn.x() : turn.y();
        // An ordinary wheel notch is 120, and the row sets the single step to 70, so one notch
        // moves 120 * 70 / 40 = 210 pixels, three buttons. Turning the wheel up goes towards the
        // earlier pictures.
        bar->setValue(bar->value() - delta * bar->singleStep() / 40);
        // Accepted even at the end of the row, so the turn does not go on to a parent widget.
        e->accept();
    }
};

// A plain navy triangle pointing left or right, large enough for a child's eye.
QIcon arrowIcon(bool left) {
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    const QPolygonF right{{5, 2}, {19, 11}, {5, 20}};
    // The left arrow is the right one mirrored within the 22 pixels: x becomes 22 - x, so the tip
    // moves from 19 to 3.
    p.drawPolygon(left ? QTransform(-1, 0, 0, 1, 22, 0).map(right) : right);
    return QIcon(pixmap);
}

QToolButton* arrowButton(bool left, const char* name, const QString& what, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(arrowIcon(left));
    b->setAccessibleName(what);
    b->setToolTip(what);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedSize(kArrowWidth, PictureJumpRow::kHeight);
    b->setIconSize(QSize(22, 22));
    b->setStyleSheet(
        "QToolButton { background: #FFF8E1; border: 2px solid #2B3A55; border-radius: 8px; }"
        "QToolButton:hover { border-color: #7E57C2; }"
        "QToolButton:disabled { border-color: #B0B7C3; }");
    // Hidden until layOut finds that the buttons do not fit.
    b->hide();
    return b;
}

}  // namespace

// `number` counts from 1, as the pupil sees it; pictureChosen and markCurrent count from 0.
PictureJumpButton::PictureJumpButton(int number, QWidget* parent)
    : QAbstractButton(parent), number_(number) {
    setObjectName(QString("imgPicture%1").arg(number));
    //: Spoken name of a picture button; %1 is its number.
    setAccessibleName(tr("Picture %1").arg(number));
    // The picture keys reach every picture: the buttons stay out of the Tab order.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kSize);
}

void PictureJumpButton::setThumbnail(const QPixmap& thumbnail) {
    thumbnail_ = thumbnail;
    update();
}

void PictureJumpButton::setCurrent(bool current) {
    // markCurrent calls this on every button; only those whose state changes are painted again.
    if (current_ == current) return;
    current_ = current;
    update();
}

void PictureJumpButton::enterEvent(QEnterEvent* e) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void PictureJumpButton::leaveEvent(QEvent* e) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void PictureJumpButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int frame = current_ ? 4 : 2;
    // A pen is centred on its outline, so the card is drawn in by half the frame; otherwise the
    // outer half would be cut off at the widget's edge.
    const QRectF card =
        QRectF(rect()).adjusted(frame / 2.0, frame / 2.0, -frame / 2.0, -frame / 2.0);
    // The current picture keeps its orange frame even under the mouse.
    const QColor edge = current_ ? kCurrent : (hovered_ ? kHover : kInk);
    p.setPen(QPen(edge, frame));
    p.setBrush(current_ ? kCurrentCard : kCard);
    p.drawRoundedRect(card, 8, 8);
    // While pressed, the picture and the number move by one pixel and the card stays still.
    const QPoint press = isDown() ? QPoint(1, 1) : QPoint();
    // Until a thumbnail arrives, or if none does, the button is a plain card with its number.
    if (!thumbnail_.isNull()) {
        const QRect area((kSize.width() - kThumbnail.width()) / 2,
                         (kSize.height() - kThumbnail.height()) / 2, kThumbnail.width(),
                         kThumbnail.height());
        // Centred at its own size, without scaling, so a narrow or low picture keeps its shape.
        QRect shown(QPoint(), thumbnail_.size());
        shown.moveCenter(area.center());
        p.drawPixmap(shown.topLeft() + press, thumbnail_);
    }
    // The number in a small round tag at the bottom right.
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(11);
    p.setFont(font);
    const QString text = QString::number(number_);
    // At least 16 wide for a single digit; longer numbers widen the tag to the left, as its right
    // edge is fixed.
    const int w = std::max(16, QFontMetrics(font).horizontalAdvance(text) + 8);
    const QRectF tag(width() - w - 3, height() - 17, w, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(current_ ? kCurrent : kInk);
    p.drawRoundedRect(tag.translated(press), 7, 7);
    p.setPen(Qt::white);
    p.drawText(tag.translated(press), Qt::AlignCenter, text);
}

PictureJumpRow::PictureJumpRow(QProgressBar* bar, QWidget* parent)
    : QWidget(parent), bar_(bar), marks_(new PictureMarks(bar)) {
    setObjectName("picPictureRow");
    // The bar belongs to the window and can be resized without this row, so its resize events are
    // watched.
    bar_->installEventFilter(this);
    scroll_ = new SidewaysScroll(this);
    scroll_->setObjectName("picPictureStrip");
    scroll_->setFrameShape(QFrame::NoFrame);
    // The scroll bars are never seen, but the horizontal one still holds the position that the
    // wheel, the arrows and ensureVisible change.
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setStyleSheet(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
    strip_ = new QWidget;
    // The scroll area takes ownership of the strip and leaves its size alone, so setPictures must
    // set it.
    scroll_->setWidget(strip_);
    scroll_->horizontalScrollBar()->setSingleStep(PictureJumpButton::kSize.width() + kGap);
    earlier_ = arrowButton(true, "imgEarlierPictures", tr("Earlier pictures"), this);
    later_ = arrowButton(false, "imgLaterPictures", tr("Later pictures"), this);
    connect(earlier_, &QToolButton::clicked, this, [this] { scrollBy(-1); });
    connect(later_, &QToolButton::clicked, this, [this] { scrollBy(1); });
    // Both signals matter: scrolling moves the position, while a new strip or window width changes
    // the range.
    connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &PictureJumpRow::updateArrows);
    connect(scroll_->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &PictureJumpRow::updateArrows);
    hide();
}

void PictureJumpRow::setPictures(const QStringList& files, const QList<qint64>& starts,
                                 qint64 lengthMs) {
    qDeleteAll(buttons_);
    buttons_.clear();
    starts_ = starts;
    // The old number belonged to the deleted buttons; left in place, layOut would mark it again
    // among the new ones.
    current_ = -1;
    const int pitch = PictureJumpButton::kSize.width() + kGap;
    // The beginnings decide how many buttons there are; one without a file still works and shows
    // its number.
    for (qsizetype i = 0; i < starts.size(); ++i) {
        auto* b = new PictureJumpButton(int(i) + 1, strip_);
        b->move(int(i) * pitch, 0);
        b->setToolTip(PictureTip(int(i) + 1, starts.at(i)));
        connect(b, &QAbstractButton::clicked, this, [this, i] { emit pictureChosen(int(i)); });
        buttons_ << b;
        b->show();
    }
    // The thumbnails are asked for once the window has asked for what it shows now.
    QTimer::singleShot(0, this, [this, files, generation = ++generation_] {
        // If setPictures runs twice before the timer fires, the first call holds an older number
        // and loads nothing; only the last set is loaded.
        if (generation == generation_) loadThumbnails(files);
    });
    // Three pictures need 3 * 70 - 6 = 204 pixels, with no gap after the last; for none the sum
    // would be -6, hence the lower limit of 0.
    strip_->resize(std::max<int>(0, int(starts.size()) * pitch - kGap), kHeight);
    static_cast<PictureMarks*>(marks_)->set(starts, lengthMs);
    // Needs the strip's new width, so it comes after the resize above.
    layOut();
    show();
}

void PictureJumpRow::loadThumbnails(const QStringList& files) {
    for (qsizetype i = 0; i < buttons_.size() && i < files.size(); ++i) {
        PictureJumpButton* b = buttons_.at(i);
        PictureLoader::of(b)->load(
            files.at(i), PictureJumpButton::kThumbnail,
            [b](const FittedPicture& shown) {
                // A picture that could not be loaded leaves the button without a thumbnail.
                if (shown.ok()) b->setThumbnail(QPixmap::fromImage(shown.image));
            },
            {}, 0, kThumbnailPriority);
    }
}

void PictureJumpRow::markCurrent(int entry) {
    // A number outside the row becomes -1, which matches no button below and so clears the
    // highlight.
    current_ = entry >= 0 && entry < count() ? entry : -1;
    for (qsizetype i = 0; i < buttons_.size(); ++i) buttons_.at(i)->setCurrent(i == current_);
    if (current_ >= 0) {
        // With a neighbour on each side in view, so the pupil sees where the row goes on.
        const PictureJumpButton* b = buttons_.at(current_);
        const int pitch = PictureJumpButton::kSize.width() + kGap;
        // The margin is half a button plus one pitch, 32 + 70 = 102. For entry 5, centred at 382,
        // this asks for 280 to 484: from the start of entry 4 to the end of entry 6.
        scroll_->ensureVisible(b->x() + b->width() / 2, b->height() / 2, b->width() / 2 + pitch, 0);
    }
}

bool PictureJumpRow::inView(int entry) const {
    const PictureJumpButton* b = button(entry);
    if (!b) return false;
    // Measured in the viewport's coordinates, which take the present scroll position into account.
    const QRect shown(b->mapTo(scroll_->viewport(), QPoint()), b->size());
    return scroll_->viewport()->rect().contains(shown);
}

void PictureJumpRow::layOut() {
    // Compared with the full width, since the arrows take room only when they are needed. In a row
    // of 600 pixels, 8 pictures (554) fit; 9 (624) bring the arrows and leave 600 - 84 = 516 for
    // the strip.
    const bool overflow = strip_->width() > width();
    earlier_->setVisible(overflow);
    later_->setVisible(overflow);
    if (overflow) {
        earlier_->move(0, 0);
        later_->move(width() - kArrowWidth, 0);
        scroll_->setGeometry(kArrowWidth + kGap, 0, width() - 2 * (kArrowWidth + kGap), kHeight);
    } else {
        scroll_->setGeometry(0, 0, width(), kHeight);
    }
    updateArrows();
    // The visible part may have become narrower, so the current picture is brought back into view.
    if (current_ >= 0) markCurrent(current_);
}

void PictureJumpRow::scrollBy(int direction) {
    QScrollBar* bar = scroll_->horizontalScrollBar();
    const int pitch = PictureJumpButton::kSize.width() + kGap;
    // A page of whole buttons, less one so that the last one seen stays in sight.
    const int page = std::max(1, scroll_->viewport()->width() / pitch - 1) * pitch;
    // The scroll bar keeps the value within its range, so a page past either end stops there.
    bar->setValue(bar->value() + direction * page);
}

void PictureJumpRow::updateArrows() {
    const QScrollBar* bar = scroll_->horizontalScrollBar();
    earlier_->setEnabled(bar->value() > bar->minimum());
    later_->setEnabled(bar->value() < bar->maximum());
}

void PictureJumpRow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    layOut();
}

bool PictureJumpRow::eventFilter(QObject* watched, QEvent* e) {
    // By the time this event comes the bar already has its new size; the event is then passed on,
    // so the bar still handles it.
    if (watched == bar_ && e->type() == QEvent::Resize) marks_->setGeometry(bar_->rect());
    return QWidget::eventFilter(watched, e);
}

}  // namespace parlara
