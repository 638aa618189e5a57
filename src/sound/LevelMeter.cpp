/*
 * Measures a block's peak in dBFS, scales it to a bar fraction and animates the bar. feed() stores
 * only values and their times. level() and peak() compute the fall from those on each call, so
 * reading changes nothing.
 */
#include "sound/LevelMeter.h"

#include <algorithm>
#include <cmath>

namespace parlara {

double PeakDbfs(const int16_t* samples, qint64 count) {
    int peak = 0;
    for (qint64 i = 0; i < count; ++i) {
        // As an int, -32768 negates to 32768 without overflow and reads 0 dBFS.
        const int s = samples[i];
        peak = std::max(peak, s < 0 ? -s : s);
    }
    if (peak == 0) return kSilenceDbfs;
    return std::max(kSilenceDbfs, 20.0 * std::log10(peak / 32768.0));
}

double MeterFraction(double dbfs) {
    if (!(dbfs > kMeterFloorDbfs)) return 0.0;  // also for NaN
    return std::min(1.0, (dbfs - kMeterFloorDbfs) / -kMeterFloorDbfs);
}

namespace {

double fallen(double from, qint64 sinceMs) {
    return std::max(kSilenceDbfs, from - LevelBallistics::kFallDbPerSecond * sinceMs / 1000.0);
}

}  // namespace

void LevelBallistics::feed(double dbfs, qint64 nowMs) {
    // A quieter piece leaves the level falling from where it was held.
    if (dbfs >= level(nowMs)) {
        level_ = dbfs;
        levelAt_ = nowMs;
    }
    // An equal peak restarts the hold too.
    if (dbfs >= peak(nowMs)) {
        peak_ = dbfs;
        peakAt_ = nowMs;
    }
}

double LevelBallistics::level(qint64 nowMs) const {
    // Fed -10 at 0 ms, this gives -25 at 600 ms: 500 ms past the hold, 15 dB down.
    return fallen(level_, std::max<qint64>(0, nowMs - levelAt_ - kLevelHoldMs));
}

double LevelBallistics::peak(qint64 nowMs) const {
    const qint64 since = nowMs - peakAt_;
    if (since <= kPeakHoldMs) return peak_;
    return fallen(peak_, since - kPeakHoldMs);
}

}  // namespace parlara
