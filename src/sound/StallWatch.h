#pragma once

#include <QtGlobal>
#include <functional>

namespace parlara {

// Notices a sound that should be playing while its position stands still: speakers that take
// no sound (a stuck device) let a sound start and never move it on.
class StallWatch {
  public:
    // `clockMs` reads a monotonic clock in ms; the default is the system's.
    explicit StallWatch(std::function<qint64()> clockMs = {});

    // Counts from now: at a start, a resume or a go-back, and during a pause (a pause is no
    // stall).
    void restart(qint64 position);
    // Called while the sound should play: true once the position has stood still for the
    // `giveUpMs`. A position that moved starts the count again.
    bool stalled(qint64 position, qint64 giveUpMs);

  private:
    std::function<qint64()> clockMs_;
    qint64 lastPosition_ = -1;
    qint64 since_ = 0;
};

}  // namespace parlara
