/*
 * Delivers pending deferred deletions of the calling thread's objects, whatever their receiver.
 */
#include "platform/AudioSettle.h"

#include <QCoreApplication>

namespace parlara::platform {

void LetAudioSettle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace parlara::platform
