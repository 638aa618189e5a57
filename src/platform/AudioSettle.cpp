#include "platform/AudioSettle.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace parlara::platform {

void LetAudioSettle() {
    constexpr int kSettleMs = 300;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kSettleMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace parlara::platform
