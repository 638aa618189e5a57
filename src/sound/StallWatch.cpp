/*
 * Measures how long a position has stood still: with a `giveUpMs` of 3000, a change noticed at
 * 10000 ms and none since counts as a stall from 13000 ms on.
 */
#include "sound/StallWatch.h"

#include <QDeadlineTimer>

namespace parlara {

StallWatch::StallWatch(std::function<qint64()> clockMs) : clockMs_(std::move(clockMs)) {
    if (!clockMs_) {
        clockMs_ = [] { return QDeadlineTimer::current().deadline(); };
    }
    since_ = clockMs_();
}

void StallWatch::restart(qint64 position) {
    lastPosition_ = position;
    since_ = clockMs_();
}

bool StallWatch::stalled(qint64 position, qint64 giveUpMs) {
    if (position != lastPosition_) {
        restart(position);
        return false;
    }
    return clockMs_() - since_ >= giveUpMs;
}

}  // namespace parlara
