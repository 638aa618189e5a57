/*
 * Paints a key as two rounded rectangles, a yellow body and a paler face on top, with the text
 * centred on the face.
 */
#include "ui/KeyCap.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "ui/Fonts.h"

namespace parlara {

namespace {
constexpr int kHeight = 30;
const QColor kInk("#2B3A55");
}  // namespace

QPixmap KeyCapPicture(const QString& text, qreal devicePixelRatio) {
    QFont font = NamedFont("Comic Sans MS", 11, true);
    // The pixel size replaces the point size given above, so the text keeps its proportion to the
    // fixed height.
    font.setPixelSize(16);
    // A text 10 wide gives 24, raised to 30; one 40 wide gives 54.
    const int width = std::max(kHeight, QFontMetrics(font).horizontalAdvance(text) + 14);
    QPixmap pixmap(QSize(width, kHeight) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor("#FFE281"));
    p.drawRoundedRect(QRectF(1, 1, width - 2, kHeight - 2), 6, 6);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor("#FFF8E1"));
    const QRectF top(3.5, 2.5, width - 7, kHeight - 8);
    p.drawRoundedRect(top, 5, 5);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(top, Qt::AlignCenter, text);
    return pixmap;
}

}  // namespace parlara
