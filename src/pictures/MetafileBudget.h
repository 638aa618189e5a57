#pragma once

#include <QElapsedTimer>
#include <QSize>
#include <QtGlobal>

class QPainterPath;
class QRegion;
class QTransform;

namespace parlara {

// What one drawing of a metafile may cost. A file beyond it is refused as a damaged picture is,
// so that no picture holds a window (or the worker drawing it) for minutes or takes all memory.
struct MetafileBudget {
    qint64 records = 2'000'000;      // records read
    qint64 points = 4'000'000;       // corners of lines and shapes, all records together
    qint64 clipOperations = 50'000;  // clipping rectangles intersected or excluded
    qint64 clipRectangles = 20'000;  // pieces one clipping region may be made of
    qint64 work = 40'000'000;        // estimated rasterising work (see MetafileSpending::draw)
    qint64 milliseconds = 5'000;     // time, whatever the counts say
};
inline constexpr const char* kMetafileTooComplex = "The picture is too complex to draw.";

// What a drawing has cost so far, counted as it goes; once over any limit of the budget the
// drawing stops. The cost of a shape is estimated before it is drawn: a single painter call
// (one polygon of 30,000 corners with a wide pen) could otherwise take minutes, and nothing
// interrupts it.
class MetafileSpending {
  public:
    explicit MetafileSpending(const MetafileBudget& budget);

    bool over() const { return over_; }
    // Each false once the budget is spent (and for good after that).
    bool record();
    bool points(qint64 count);
    bool clip(const QRegion& region);
    // A path filled and, with a pen wider than a pixel, outlined, through the transform. The
    // rasteriser keeps each row's crossings in order, so a row of pixels crossed by n edges costs
    // about n * n, whether the row is in the picture or not: a tangle of long edges costs far more
    // than the same number of corners in small shapes.
    bool draw(const QPainterPath& path, const QTransform& t, double penPixels);
    // Lettering: each letter's outline across the rows of its height.
    bool text(qint64 letters, double pixelHeight, QSize image);
    // A bitmap of that many pixels decoded and drawn.
    bool pixels(qint64 count);

  private:
    bool spend(qint64& spent, qint64 amount, qint64 limit);

    const MetafileBudget b_;
    QElapsedTimer clock_;
    qint64 records_ = 0, points_ = 0, clips_ = 0, work_ = 0;
    bool over_ = false;
};

// The pixels a device-independent bitmap says it holds (read from its header, before decoding).
qint64 DibPixels(const char* dib, qsizetype available);

}  // namespace parlara
