#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QSvgRenderer>

// How the introduction is drawn: its picture with the version at the top right. The build draws
// it ahead (tools/introart) at the sizes screens usually need, so the window shows a finished
// picture at once; the window draws it itself only for other sizes. Both draw it with this.
namespace parlara::intro {

inline constexpr int kSide = 520;
inline const QRect kVersionArea(kSide - 190, 8, 180, 24);

// "1 - 0 - 4" for version 1.0.4.
inline QString VersionText(int major, int minor, int patch) {
    return QString("%1 - %2 - %3").arg(major).arg(minor).arg(patch);
}

// The picture (an SVG file) and the version, on a painter the size of the window (in its own
// pixels).
inline void Draw(QPainter& p, const QString& svg, const QString& version) {
    QSvgRenderer picture(svg);
    if (picture.isValid()) {
        picture.render(&p, QRectF(0, 0, kSide, kSide));
    } else {
        p.fillRect(QRect(0, 0, kSide, kSide), QColor("#ffd966"));
    }
    // Bold 11 points on a 96 dpi screen; "Comic Neue" is the free face of "Comic Sans MS".
    QFont font(QStringList{"Comic Sans MS", "Comic Neue", "Comic Sans"});
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor("#33415c"));
    p.drawText(kVersionArea, Qt::AlignRight | Qt::AlignVCenter, version);
}

// The picture drawn ahead for a device pixel ratio, in the program's resources: bare pixels for
// one device pixel a pixel, a PNG for two.
inline QString DrawnAheadPath(int scale) {
    return scale == 1 ? QString(":/drawn/intro@1x.rgb32")
                      : QString(":/drawn/intro@%1x.png").arg(scale);
}

}  // namespace parlara::intro
