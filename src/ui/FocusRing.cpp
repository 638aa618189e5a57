/*
 * Marks a focused control with an overlay that is moved and resized around it. placeAround() grows
 * the control's rectangle by the band on each side, and paintEvent() strokes that band twice.
 */
#include "ui/FocusRing.h"

#include <QPainter>
#include <algorithm>

namespace parlara {

FocusRing::FocusRing(QWidget* parent, int band) : QWidget(parent), band_(band) {
    setObjectName("focusRing");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::placeAround(const QWidget* control, bool shown) {
    const QPoint at = control->mapTo(parentWidget(), QPoint());
    setGeometry(QRect(at, control->size()).adjusted(-band_, -band_, band_, band_));
    setVisible(shown);
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const qreal band = band_;
    // A pen straddles its path, so the path runs mid-band: with a band of 6 the navy fills it and
    // the yellow, 3.6 wide, leaves 1.2 of navy on either side.
    const QRectF middle = QRectF(rect()).adjusted(band / 2, band / 2, -band / 2, -band / 2);
    const qreal radius = std::min<qreal>(14, height() / 3.0);
    p.setPen(QPen(QColor("#2B3A55"), band));
    p.drawRoundedRect(middle, radius, radius);
    p.setPen(QPen(QColor("#FFD600"), band * 0.6));
    p.drawRoundedRect(middle, radius, radius);
}

}  // namespace parlara
