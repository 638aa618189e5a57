/*
 * Runs the pupils' message box through to its answer, and provides a wait that keeps the windows
 * alive. The wait runs an event loop, so other handlers can be called before it returns.
 */
#include "ui/OwnMessageBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

#include "ui/BoxInWindow.h"
#include "ui/MessageBox.h"

namespace parlara {

int ShowOwnMessageBox(QWidget* parent, const QString& title, const QString& message, bool showYes,
                      bool showNo, bool showOK) {
    MessageBox box(parent);
    box.setMessage(title, message, showYes, showNo, showOK);
    ExecBox(&box, parent);
    return box.answer();
}

void WaitSeconds(float seconds) {
    // An endless or undefined wait would hang the program; such a request returns at once.
    if (!std::isfinite(seconds) || seconds <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    const qint64 total = std::llround(double(seconds) * 1000.0);
    QElapsedTimer clock;
    clock.start();
    // Goes round again if the loop ends early: after 990 of 1000 ms, another 10 are waited.
    for (qint64 left = total; left > 0; left = total - clock.elapsed()) {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(left), Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
}

}  // namespace parlara
