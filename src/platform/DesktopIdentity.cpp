#include "platform/DesktopIdentity.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "platform/StoredPixels.h"

namespace parlara::platform {

void TieToDesktopEntry() {
    QGuiApplication::setDesktopFileName(kDesktopId);
    // Stored drawn at each size the window system asks for: no drawing or decoding at the start.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        const QImage pixels = StoredPixels(QString(":/drawn/icon-%1.argb32").arg(size), size,
                                           QImage::Format_ARGB32_Premultiplied);
        if (!pixels.isNull()) icon.addPixmap(QPixmap::fromImage(pixels));
    }
    QApplication::setWindowIcon(icon);
}

}  // namespace parlara::platform
