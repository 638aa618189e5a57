#pragma once

#include <QApplication>
#include <QImage>
#include <QString>
#include <QWidget>
#include <tuple>

#include "ui/PictureButton.h"

namespace parlara::test {

// The shown top-level window with that object name, or null.
inline QWidget* visibleWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
}

// Runs pending events, then deletes the windows that closed (they delete themselves later).
inline void flushDeletes() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes every top-level window, as between two test cases.
inline void closeAllWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    flushDeletes();
}

// True when a thick focus ring stands around the widget as its window draws it: in the margin
// just outside it, all round, a bright core between dark edges.
inline bool focusRingShown(QWidget* w) {
    const QImage shot = w->window()->grab().toImage();
    const QRect r(w->mapTo(w->window(), QPoint()), w->size());
    const auto bright = [&](QPoint p) {
        const QColor c = shot.pixelColor(p);
        return c.red() > 200 && c.green() > 180 && c.blue() < 110;
    };
    const auto dark = [&](QPoint p) { return shot.pixelColor(p).lightness() < 90; };
    const QPoint middle = r.center();
    for (const auto& [out, x, y] : {std::tuple{QPoint(-1, 0), r.left(), middle.y()},
                                    std::tuple{QPoint(1, 0), r.right(), middle.y()},
                                    std::tuple{QPoint(0, -1), middle.x(), r.top()},
                                    std::tuple{QPoint(0, 1), middle.x(), r.bottom()}}) {
        const QPoint edge(x, y);
        const int band = PictureButton::kFocusRingWidth;
        if (!dark(edge + out) || !bright(edge + out * (band / 2)) ||
            !bright(edge + out * (band / 2 + 1)) || !dark(edge + out * (band - 1))) {
            return false;
        }
    }
    return true;
}

}  // namespace parlara::test
