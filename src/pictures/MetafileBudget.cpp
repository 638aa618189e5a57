#include "pictures/MetafileBudget.h"

#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace parlara {

namespace {

// Per row of pixels the square of the edges crossing it, summed over every row the edges cross
// (those outside the picture cost as much: measured, a tangle reaching far above and below the
// picture took seconds), plus the path's elements. Curves count by their control points; a wide
// pen's outline runs along both sides of each edge (a tangle stroked wide costs four times the
// same tangle filled).
qint64 rasterCost(const QPainterPath& path, const QTransform& t, double pen) {
    const int count = path.elementCount();
    const int sides = pen > 1 ? 2 : 1;
    // Where the crossings begin and end, row by row, swept in order.
    std::vector<std::pair<double, int>> changes;
    changes.reserve(size_t(count) * 2 + 2);
    auto edge = [&](QPointF a, QPointF b) {
        const double from = std::floor(std::min(a.y(), b.y()));
        const double to = std::max(from + 1, std::ceil(std::max(a.y(), b.y())));
        changes.emplace_back(from, sides);
        changes.emplace_back(to, -sides);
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
    if (count > 0) edge(last, first);
    std::sort(changes.begin(), changes.end());
    double cost = count, crossing = 0, row = changes.empty() ? 0 : changes.front().first;
    for (const auto& [at, change] : changes) {
        cost += crossing * crossing * (at - row);
        row = at;
        crossing += change;
    }
    return cost < 9e18 ? qint64(cost) : std::numeric_limits<qint64>::max();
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

bool MetafileSpending::draw(const QPainterPath& path, const QTransform& t, double penPixels) {
    if (!points(path.elementCount())) return false;
    return spend(work_, rasterCost(path, t, penPixels), b_.work);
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
