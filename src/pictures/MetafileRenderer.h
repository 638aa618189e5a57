#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include "pictures/MetafileBudget.h"

namespace parlara {

// Windows metafiles (WMF), parsed with libuemf and drawn with QPainter: the records clip art
// uses (pens, brushes, fonts and text, polygons, polylines, poly-polygons, rectangles, rounded
// rectangles, ellipses, arcs, pies, chords, device-independent bitmaps, window and viewport
// origin and extent, saved drawing states, clipping rectangles). Unknown records are skipped.

// Whether the bytes begin like a metafile (placeable header, or a standard header).
bool LooksLikeMetafile(const QByteArray& head);

struct MetafileInfo {
    QRect bounds;   // the picture's frame in logical units
    QSize size;     // its own size in pixels (at 96 pixels per inch when the file says its inch)
    QString error;  // why it cannot be drawn; empty when it can
    bool ok() const { return error.isEmpty(); }
};
MetafileInfo ReadMetafileInfo(const QByteArray& data);

// Draws the metafile on white at the given size. A null image, with the reason, when the file
// cannot be read or goes beyond the budget; damaged or unknown records on the way are skipped.
QImage RenderMetafile(const QByteArray& data, QSize size, QString* error = nullptr,
                      const MetafileBudget& budget = {});

}  // namespace parlara
