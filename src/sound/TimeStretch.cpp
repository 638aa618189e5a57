#include "sound/TimeStretch.h"

#include <rubberband/rubberband-c.h>

#include <algorithm>
#include <cmath>

namespace parlara {

namespace {

// Frames handed to the stretcher at a time (its largest block, told to it in advance).
constexpr int kBlock = 1024;
// Output kept for a restart's fade (more than a sound server holds: up to 2 s of a play as it is),
// and the fade's length.
constexpr int kHistoryMs = 3000;
constexpr int kFadeMs = 10;

// Real-time mode so the speed can be taken from a stream's requests and changed while it runs,
// alone on the sound server's thread. The finer engine (R3): the faster one (R2) makes a steady
// tone wobble (8 dips below -3 dB a second at 50 %, 17 at 150 %, down to -9.7 dB), this one none;
// with its short window it also costs less (0.8 % of one core at 50 %, 44.1 kHz) and answers a
// change of speed sooner. The pitch is never shifted, so formants need no keeping.
constexpr RubberBandOptions kOptions = RubberBandOptionProcessRealTime |
                                       RubberBandOptionEngineFiner | RubberBandOptionWindowShort |
                                       RubberBandOptionThreadingNever;

int16_t toSample(float v) {
    return static_cast<int16_t>(std::lrint(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

TimeStretcher::~TimeStretcher() {
    if (state_) rubberband_delete(state_);
}

bool TimeStretcher::start(int rate, int channels, int percent, bool asIs) {
    if (rate <= 0 || channels <= 0 || percent <= 0) return false;
    if (state_ && (rate != rate_ || channels != channels_)) {
        rubberband_delete(state_);
        state_ = nullptr;
    }
    const double ratio = 100.0 / percent;
    if (!state_) {
        state_ = rubberband_new(unsigned(rate), unsigned(channels), kOptions, ratio, 1.0);
        if (!state_) return false;
        rate_ = rate;
        channels_ = channels;
        rubberband_set_max_process_size(state_, kBlock);
        samples_.resize(size_t(kBlock) * size_t(channels));
        planes_.assign(size_t(channels), std::vector<float>(kBlock));
        planePointers_.clear();
        for (auto& p : planes_) planePointers_.push_back(p.data());
    }
    prime(percent, 0, nullptr);
    asIs_ = asIs && percent == 100;
    made_ = 0;
    history_.assign(size_t(rate) * kHistoryMs / 1000 * size_t(channels), 0);
    fadeFrom_.clear();
    {
        const std::lock_guard<std::mutex> lock(marksLock_);
        marks_.assign(1, Mark{0, 0, percent});
    }
    return true;
}

void TimeStretcher::prime(int percent, int64_t lead, const Source* source) {
    rubberband_reset(state_);
    rubberband_set_time_ratio(state_, 100.0 / percent);
    inputEnded_ = false;
    newPercent_ = 0;
    // The stretcher's start pad and the same delay taken off the output: the first frame out is
    // the sound's next frame. The pad is silence before a sound's start, else the sound's own
    // frames before that one: from silence the stretcher's first milliseconds come out broken.
    int64_t pad = rubberband_get_preferred_start_pad(state_);
    lead = source ? std::clamp<int64_t>(lead, 0, pad) : 0;
    while (pad > 0) {
        const int64_t n = std::min<int64_t>(pad - lead > 0 ? pad - lead : pad, kBlock);
        if (pad > lead) {
            for (auto& p : planes_) std::fill_n(p.begin(), n, 0.0f);
        } else {
            const int64_t got = std::clamp<int64_t>((*source)(samples_.data(), n), 0, n);
            for (int64_t i = 0; i < n; ++i) {
                for (int c = 0; c < channels_; ++c) {
                    planes_[size_t(c)][size_t(i)] =
                        i < got ? samples_[size_t(i * channels_ + c)] / 32768.0f : 0.0f;
                }
            }
        }
        processFloats(n, false);
        pad -= n;
    }
    skip_ = rubberband_get_start_delay(state_);
}

int64_t TimeStretcher::restartLead() const {
    return state_ ? rubberband_get_preferred_start_pad(state_) : 0;
}

void TimeStretcher::restartAt(int64_t out, int64_t in, int percent, int64_t lead,
                              const Source& source) {
    if (!state_ || percent <= 0) return;
    out = std::clamp<int64_t>(out, 0, made_);
    // What was made from `out` on, while the ring still holds it, is faded out of.
    const int64_t ring = int64_t(history_.size()) / channels_;
    const int64_t fade = std::min<int64_t>(int64_t(rate_) * kFadeMs / 1000, made_ - out);
    fadeFrom_.clear();
    if (made_ - out <= ring) {
        for (int64_t f = out; f < out + fade; ++f) {
            const auto* frame = history_.data() + (f % ring) * channels_;
            fadeFrom_.insert(fadeFrom_.end(), frame, frame + channels_);
        }
    }
    fadeDone_ = 0;
    prime(percent, lead, &source);
    asIs_ = false;
    made_ = out;
    const std::lock_guard<std::mutex> lock(marksLock_);
    while (marks_.size() > 1 && marks_.back().out >= out) marks_.pop_back();
    if (marks_.back().out >= out) marks_.clear();
    marks_.push_back(Mark{out, in, percent});
}

void TimeStretcher::keepAndFade(int16_t* out, int64_t frames) {
    const int64_t faded = int64_t(fadeFrom_.size()) / channels_;
    for (int64_t i = 0; i < frames && fadeDone_ < faded; ++i, ++fadeDone_) {
        const float w = float(fadeDone_ + 1) / float(faded + 1);
        for (int c = 0; c < channels_; ++c) {
            int16_t& v = out[i * channels_ + c];
            v = toSample((w * v + (1 - w) * fadeFrom_[size_t(fadeDone_ * channels_ + c)]) /
                         32768.0f);
        }
    }
    const int64_t ring = int64_t(history_.size()) / channels_;
    for (int64_t i = 0; i < frames && ring > 0; ++i) {
        std::copy_n(out + i * channels_, channels_,
                    history_.begin() + ((made_ + i) % ring) * channels_);
    }
}

void TimeStretcher::processFloats(int64_t frames, bool final) {
    rubberband_process(state_, planePointers_.data(), unsigned(frames), final ? 1 : 0);
}

bool TimeStretcher::feed(const Source& source) {
    const unsigned required = rubberband_get_samples_required(state_);
    const int64_t want = std::clamp<int64_t>(required, 1, kBlock);
    // A source may give less than asked before its end (a file's last frames and the silence
    // after them come in two reads): only nothing at all ends the sound.
    int64_t got = 0;
    while (got < want) {
        const int64_t more = source(samples_.data() + got * channels_, want - got);
        if (more <= 0) break;
        got += std::min(more, want - got);
    }
    for (int64_t i = 0; i < got; ++i) {
        for (int c = 0; c < channels_; ++c) {
            planes_[size_t(c)][size_t(i)] = samples_[size_t(i * channels_ + c)] / 32768.0f;
        }
    }
    inputEnded_ = got < want;
    processFloats(got, inputEnded_);
    return !inputEnded_;
}

int64_t TimeStretcher::retrieve(int16_t* out, int64_t frames) {
    const int available = rubberband_available(state_);
    if (available <= 0) return 0;
    const int64_t n = std::min<int64_t>({available, frames + skip_, kBlock});
    const int64_t got = rubberband_retrieve(state_, planePointers_.data(), unsigned(n));
    const int64_t dropped = std::min(skip_, got);
    skip_ -= dropped;
    for (int64_t i = dropped; i < got; ++i) {
        for (int c = 0; c < channels_; ++c) {
            *out++ = toSample(planes_[size_t(c)][size_t(i)]);
        }
    }
    return got - dropped;
}

void TimeStretcher::setPercent(int percent) {
    if (percent > 0) newPercent_ = percent;
}

int TimeStretcher::percent() const {
    if (const int p = newPercent_; p > 0) return p;
    const std::lock_guard<std::mutex> lock(marksLock_);
    return marks_.empty() ? 0 : marks_.back().percent;
}

int64_t TimeStretcher::inputFrameAt(int64_t out) const {
    const std::lock_guard<std::mutex> lock(marksLock_);
    if (marks_.empty()) return 0;
    auto m = std::upper_bound(marks_.begin(), marks_.end(), out,
                              [](int64_t o, const Mark& mark) { return o < mark.out; });
    if (m != marks_.begin()) --m;
    return m->in + std::max<int64_t>(out - m->out, 0) * m->percent / 100;
}

void TimeStretcher::leaveAsIs(int percent) {
    // The frames just handed out are the sound's own before the next one: they lead the
    // stretcher in, so that it goes on from there without a break.
    const int64_t ring = int64_t(history_.size()) / channels_;
    const int64_t lead = std::min({restartLead(), made_, ring});
    int64_t next = made_ - lead;
    const Source fromHistory = [&](int16_t* to, int64_t n) {
        for (int64_t i = 0; i < n; ++i, ++next) {
            std::copy_n(history_.begin() + (next % ring) * channels_, channels_,
                        to + i * channels_);
        }
        return n;
    };
    prime(percent, lead, &fromHistory);
    asIs_ = false;
    const int64_t in = inputFrameAt(made_);
    const std::lock_guard<std::mutex> lock(marksLock_);
    marks_.push_back(Mark{made_, in, percent});
}

void TimeStretcher::takeNewPercent() {
    const int percent = newPercent_.exchange(0);
    if (percent <= 0) return;
    if (asIs_) {
        if (percent != 100) leaveAsIs(percent);
        return;
    }
    // What the stretcher has made already, and what its window holds (its delay), is of the old
    // speed; the new one begins after it (measured: pips then map within 10 ms, 15 without it).
    const int64_t at = made_ + std::max<int64_t>(rubberband_available(state_) - skip_, 0) +
                       rubberband_get_start_delay(state_);
    const int64_t in = inputFrameAt(at);
    {
        const std::lock_guard<std::mutex> lock(marksLock_);
        if (marks_.back().percent == percent) return;
        if (marks_.back().out == at) marks_.pop_back();
        marks_.push_back(Mark{at, in, percent});
    }
    rubberband_set_time_ratio(state_, 100.0 / percent);
}

int64_t TimeStretcher::produce(int16_t* out, int64_t frames, const Source& source) {
    if (!state_) return 0;
    takeNewPercent();
    int64_t made = 0;
    while (asIs_ && made < frames) {
        const int64_t got = source(out + made * channels_, frames - made);
        if (got <= 0) break;
        made += std::min(got, frames - made);
    }
    if (asIs_) {
        keepAndFade(out, made);
        made_ += made;
        return made;
    }
    int idle = 0;  // rounds that gave nothing, so a stretcher that holds back cannot hang us
    while (made < frames && idle < 8) {
        const int64_t got = retrieve(out + made * channels_, frames - made);
        made += got;
        if (got > 0) {
            idle = 0;
            continue;
        }
        if (rubberband_available(state_) < 0) break;  // all out
        if (inputEnded_) {
            ++idle;
            continue;
        }
        feed(source);
    }
    keepAndFade(out, made);
    made_ += made;
    return made;
}

}  // namespace parlara
