#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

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

}  // namespace parlara::test
