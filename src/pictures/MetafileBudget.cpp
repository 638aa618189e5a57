#include "pictures/MetafileBudget.h"

#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <vector>

namespace parlara {

namespace {

// Per row of pixels the square of the edges crossing it, summed over the rows the path covers,
// plus its elements. Curves count by their control points; a wide pen's outline runs along both
// sides of each edge (measured: a tangle stroked wide costs four times the same tangle filled).
qint64 rasterCost(const QPainterPath& path, const QTransform& t, int height, double pen) {
    const int count = path.elementCount();
    if (count == 0 || height <= 0) return count;
    const double reach = pen > 1 ? pen / 2 : 0;
    const int sides = pen > 1 ? 2 : 1;
    const QRectF bounds = t.mapRect(path.controlPointRect()).adjusted(0, -reach, 0, reach);
    const int top = std::clamp(int(std::floor(bounds.top())), 0, height);
    const int bottom = std::clamp(int(std::ceil(bounds.bottom())), 0, height);
    if (top >= bottom) return count;
    std::vector<qint64> starts(size_t(bottom - top) + 1, 0);
    auto edge = [&](QPointF a, QPointF b) {
        const int from = std::clamp(int(std::floor(std::min(a.y(), b.y()))), top, bottom);
        const int to = std::clamp(int(std::ceil(std::max(a.y(), b.y()))), top, bottom);
        if (from >= to) return;
        starts[size_t(from - top)] += sides;
        starts[size_t(to - top)] -= sides;
    };
    QPointF first, last;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p = t.map(QPointF(e.x, e.y));
        if (e.isMoveTo()) {
            if (i > 0) edge(last, first);  // a filled subpath closes itself
            first = p;
        } else {
            edge(last, p);
        }
        last = p;
    }
    edge(last, first);
    qint64 cost = count, crossing = 0;
    for (size_t row = 0; row + 1 < starts.size(); ++row) {
        crossing += starts[row];
        cost += crossing * crossing;
    }
    return cost;
}

}  // namespace

MetafileSpending::MetafileSpending(const MetafileBudget& budget) : b_(budget) {
    clock_.start();
}

bool MetafileSpending::spend(qint64& spent, qint64 amount, qint64 limit) {
    spent += amount;
    if (spent > limit) over_ = true;
    return !over_;
}

bool MetafileSpending::record() {
    // The clock is read at every 64th record: cheap, and no record takes long by itself.
    if (++records_ > b_.records || ((records_ & 63) == 1 && clock_.elapsed() > b_.milliseconds)) {
        over_ = true;
    }
    return !over_;
}

bool MetafileSpending::points(qint64 count) {
    return spend(points_, count, b_.points);
}

bool MetafileSpending::clip(const QRegion& region) {
    spend(clips_, 1, b_.clipOperations);
    if (region.rectCount() > b_.clipRectangles) over_ = true;
    return !over_;
}

bool MetafileSpending::draw(const QPainterPath& path, const QTransform& t, QSize image,
                            double penPixels) {
    if (!points(path.elementCount())) return false;
    return spend(work_, rasterCost(path, t, image.height(), penPixels), b_.work);
}

bool MetafileSpending::text(qint64 letters, double pixelHeight, QSize image) {
    // A letter's row is crossed by some four edges of its outline.
    const double rows = std::min<double>(std::abs(pixelHeight), image.height());
    return spend(work_, letters * 16 * (qint64(rows) + 1), b_.work);
}

bool MetafileSpending::pixels(qint64 count) {
    return spend(work_, count / 4, b_.work);
}

qint64 DibPixels(const char* dib, qsizetype available) {
    if (!dib || available < 12) return 0;
    const quint32 headerSize = qFromLittleEndian<quint32>(dib);
    if (headerSize == 12) {
        return qint64(qFromLittleEndian<quint16>(dib + 4)) * qFromLittleEndian<quint16>(dib + 6);
    }
    if (headerSize < 40) return 0;
    const qint64 w = qFromLittleEndian<qint32>(dib + 4), h = qFromLittleEndian<qint32>(dib + 8);
    return std::abs(w) * std::abs(h);
}

}  // namespace parlara
