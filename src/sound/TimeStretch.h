#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

struct RubberBandState_;

namespace parlara {

// Plays a sound slower or faster with its pitch and voice kept (Rubber Band, real-time mode),
// for the sound server's requests: pulls the sound's frames as it needs them and hands out the
// stretched frames, both as interleaved signed 16-bit samples.
//
//   TimeStretcher s;
//   if (s.start(rate, channels, 50)) ...    // half speed; false without the library
//   s.produce(out, frames, source);          // on the sound server's thread
//
// Output frame n belongs to input frame n * percent / 100 from the start: the stretcher's own
// delay is taken off, so what the speakers have played maps straight onto the sound's time.
// setPercent() changes the speed while it runs, without a break in the sound; inputFrameAt()
// then maps each output frame onto the sound through every change. A change made that way is
// heard only after what was stretched already; restartAt() instead remakes the output from a
// frame already handed out, at the new speed, faded in over what was made there before.
class TimeStretcher {
  public:
    // Fills up to `frames` frames at `in` from the sound; none means the sound has ended.
    using Source = std::function<int64_t(int16_t* in, int64_t frames)>;

    TimeStretcher() = default;
    ~TimeStretcher();
    TimeStretcher(const TimeStretcher&) = delete;
    TimeStretcher& operator=(const TimeStretcher&) = delete;

    // Makes ready to stretch a sound from its beginning at `percent` of its speed. The library is
    // loaded at the first start; false when it cannot be. `asIs` at 100 %: the sound is handed
    // out as it is, at no cost, until the first change of speed starts the stretching in place.
    bool start(int rate, int channels, int percent, bool asIs = false);
    // Fills up to `frames` frames; fewer than asked once the sound and the stretcher's tail have
    // all come out.
    int64_t produce(int16_t* out, int64_t frames, const Source& source);
    // A new speed for what is stretched from the next produce() on; any thread.
    void setPercent(int percent);
    // The speed of what is made next.
    int percent() const;
    // The frame of the sound (from the start) that output frame `out` belongs to; any thread.
    int64_t inputFrameAt(int64_t out) const;
    // The next produce() hands out output frame `out` (one already handed out, or the next) again,
    // remade at `percent` from sound frame `in` on; the first milliseconds are faded in over what
    // was made there before. `source` gives the sound from `lead` frames before `in` (at most
    // restartLead(), fewer near the sound's start). On the producing thread.
    void restartAt(int64_t out, int64_t in, int percent, int64_t lead, const Source& source);
    int64_t restartLead() const;

  private:
    // Retrieves up to `frames` stretched frames into `out`; how many it gave.
    int64_t retrieve(int16_t* out, int64_t frames);
    // Feeds the stretcher the next block of the sound; false once the sound has ended.
    bool feed(const Source& source);
    void processFloats(int64_t frames, bool final);
    void takeNewPercent();
    // From the sound as it is to stretched at `percent`, in place.
    void leaveAsIs(int percent);
    // Empties the stretcher and feeds it what puts the sound's next frame first: silence, and the
    // last `lead` frames of the sound before it from `source`.
    void prime(int percent, int64_t lead, const Source* source);
    // Keeps what was handed out, for a later restartAt()'s fade; fades a restart in.
    void keepAndFade(int16_t* out, int64_t frames);

    // Where the speed changed: output frame `out` belongs to sound frame `in`, and from there on
    // each output frame stands for percent / 100 of the sound's.
    struct Mark {
        int64_t out = 0, in = 0;
        int percent = 100;
    };
    mutable std::mutex marksLock_;
    std::vector<Mark> marks_;
    std::atomic<int> newPercent_{0};
    int64_t made_ = 0;  // output frames handed out

    RubberBandState_* state_ = nullptr;
    int rate_ = 0;
    int channels_ = 0;
    int64_t skip_ = 0;  // the stretcher's delay, still to be taken off its output
    bool inputEnded_ = false;
    bool asIs_ = false;
    std::vector<int16_t> samples_;
    std::vector<std::vector<float>> planes_;
    std::vector<float*> planePointers_;
    std::vector<int16_t> history_;   // the last output frames, by output frame modulo its size
    std::vector<int16_t> fadeFrom_;  // what was made before a restart, to fade out of
    int64_t fadeDone_ = 0;
};

}  // namespace parlara
