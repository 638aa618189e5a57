#pragma once

#include <QtGlobal>
#include <cstdint>

namespace parlara {

// The loudness of a stretch of 16-bit samples (interleaved channels alike) as its peak in dB
// relative to full scale: a sine at half scale reads about -6. Silence reads kSilenceDbfs.
inline constexpr double kSilenceDbfs = -96.0;
double PeakDbfs(const int16_t* samples, qint64 count);

// What the bar shows: kMeterFloorDbfs and below is empty, 0 dBFS full.
inline constexpr double kMeterFloorDbfs = -60.0;
double MeterFraction(double dbfs);

// Speech this loud or louder is heard well (the bar turns green).
inline constexpr double kLoudEnoughDbfs = -30.0;

// The bar's movement: it jumps up at once, falls back smoothly, and its peak mark stays a
// moment before it falls too, so a short word can still be read.
class LevelBallistics {
  public:
    static constexpr double kFallDbPerSecond = 30.0;
    // The level waits this long before it falls: the sound comes in pieces of 40 ms, and some
    // servers (PipeWire) hand over two at a time; a steady sound then reads steady.
    static constexpr qint64 kLevelHoldMs = 100;
    static constexpr qint64 kPeakHoldMs = 1500;

    // A new measurement at the time (ms of any steady clock).
    void feed(double dbfs, qint64 nowMs);
    // The level shown at the time, after falling since the hold after the last measurement.
    double level(qint64 nowMs) const;
    // The held peak at the time.
    double peak(qint64 nowMs) const;
    bool loudEnough(qint64 nowMs) const { return level(nowMs) >= kLoudEnoughDbfs; }
    void reset() { *this = LevelBallistics(); }

  private:
    double level_ = kSilenceDbfs;
    qint64 levelAt_ = 0;
    double peak_ = kSilenceDbfs;
    qint64 peakAt_ = 0;
};

}  // namespace parlara
