/*
 * Paints a level and a recent peak as one rounded bar. setLevels stores both values and asks for a
 * repaint, and paintEvent turns them into lengths with MeterFraction, then draws track, filling,
 * peak mark and edge in that order.
 */
#include "ui/LevelMeterBar.h"

#include <QPainter>
#include <QPainterPath>

namespace parlara {

namespace {
const QColor kTrack(0xE4, 0xE8, 0xE4);
const QColor kQuiet(0x9A, 0xA0, 0x9A);
const QColor kLoud(0x2E, 0xB8, 0x3C);
const QColor kEdge(0x4A, 0x6B, 0x4E);
}  // namespace

LevelMeterBar::LevelMeterBar(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAccessibleName(tr("How loud the microphone hears you"));
}

void LevelMeterBar::setLevels(double levelDbfs, double peakDbfs) {
    // Unchanged values cause no repaint, which matters when levels arrive often.
    if (levelDbfs == level_ && peakDbfs == peak_) return;
    level_ = levelDbfs;
    peak_ = peakDbfs;
    update();
}

void LevelMeterBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal radius = outer.height() / 2;
    QPainterPath track;
    track.addRoundedRect(outer, radius, radius);
    p.fillPath(track, kTrack);

    const qreal inner = outer.width();
    const qreal filled = inner * MeterFraction(level_);
    if (filled > 0) {
        p.save();
        // The filling is a plain rectangle; the clip gives it the track's round ends.
        p.setClipPath(track);
        p.fillRect(QRectF(outer.left(), outer.top(), filled, outer.height()),
                   showsLoudEnough() ? kLoud : kQuiet);
        p.restore();
    }
    const double peakFraction = MeterFraction(peak_);
    if (peakFraction > 0) {
        // The mark's centre stays at least 3 from the left end, and at a fraction of 1 it lies 3
        // before the right end, leaving room for half of the pen's width of 5.
        const qreal x = outer.left() + std::max<qreal>(3, inner * peakFraction - 3);
        p.setPen(QPen(peak_ >= kLoudEnoughDbfs ? kLoud.darker(140) : kQuiet.darker(140), 5,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, outer.top() + 5), QPointF(x, outer.bottom() - 5));
    }
    // The edge comes last so that it covers the rim of the filling.
    p.setPen(QPen(kEdge, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(track);
}

}  // namespace parlara
