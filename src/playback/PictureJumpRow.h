#pragma once

#include <QAbstractButton>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QProgressBar;
class QScrollArea;
class QToolButton;

namespace parlara {

// One small picture of the row: the recording's picture as a thumbnail with its number; the
// current one wears a thick orange frame.
class PictureJumpButton : public QAbstractButton {
    Q_OBJECT
  public:
    PictureJumpButton(int number, QWidget* parent);
    static constexpr QSize kSize{64, 44};
    static constexpr QSize kThumbnail{56, 36};

    void setThumbnail(const QPixmap& thumbnail);
    const QPixmap& thumbnail() const { return thumbnail_; }
    void setCurrent(bool current);
    bool isCurrent() const { return current_; }
    QSize sizeHint() const override { return kSize; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

  private:
    int number_;
    QPixmap thumbnail_;
    bool current_ = false;
    bool hovered_ = false;
};

// The recording's pictures as a row of small buttons under the progress bar, and marks on the
// bar where each picture begins. A click on a button asks the window to go to its picture; the
// window marks the picture it shows. More pictures than fit: the row scrolls (the wheel, or the
// arrows at its ends), and the current one is always scrolled into view. Thumbnails are drawn
// away from the window's thread at their own small size, so the row never holds the window up.
class PictureJumpRow : public QWidget {
    Q_OBJECT
  public:
    PictureJumpRow(QProgressBar* bar, QWidget* parent);
    static constexpr int kHeight = 44;

    // The recording's picture files (from the first) and where each picture begins in the
    // sound, one button for each beginning; `lengthMs` places the marks on the bar. Shows the row.
    void setPictures(const QStringList& files, const QList<qint64>& starts, qint64 lengthMs);
    // The picture (from 0) now shown; any other number marks none.
    void markCurrent(int entry);
    int current() const { return current_; }
    int count() const { return int(buttons_.size()); }
    const QList<qint64>& starts() const { return starts_; }
    PictureJumpButton* button(int entry) const { return buttons_.value(entry); }
    // Whether a button lies wholly in the visible part of the row.
    bool inView(int entry) const;

  signals:
    void pictureChosen(int entry);

  protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void loadThumbnails(const QStringList& files);
    void layOut();
    void scrollBy(int direction);
    void updateArrows();

    QProgressBar* bar_;
    QWidget* marks_;
    QScrollArea* scroll_;
    QWidget* strip_;
    QToolButton* earlier_;
    QToolButton* later_;
    QList<PictureJumpButton*> buttons_;
    QList<qint64> starts_;
    int current_ = -1;
    int generation_ = 0;  // of the pictures set last
};

}  // namespace parlara
