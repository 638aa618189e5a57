#include "sound/MediaPlayer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>

#include "platform/PulsePlayback.h"
#include "sound/SoundFileReader.h"
#include "sound/TimeStretch.h"

namespace parlara {

namespace {

// Silence handed over after the sound: the stream still runs while the sound's last part is
// heard, and it is ended only once the server's clock has passed the sound's end.
constexpr int kTrailingSilenceMs = 300;
// Once everything is handed over, a position that stands still this long (a stuck server) ends
// the sound there.
constexpr int kDrainStallMs = 1000;
// A stretched play is kept only a little ahead: its first request is stretched before the first
// sound is heard, and a change of speed remakes what the server holds.
constexpr int kStretchedAheadMs = 200;
constexpr int kStretchedRequestMs = 50;
// A change of speed remakes what the server holds from this far past what it has taken (its
// next cycles), so that the remade sound is there before the server reads it.
constexpr int64_t kRemakeMarginUs = 40000;

}  // namespace

MediaPlayer::MediaPlayer(QObject* parent)
    : QObject(parent), output_(std::make_unique<platform::PulsePlayback>()) {
    endCheck_.setSingleShot(true);
    endCheck_.setTimerType(Qt::PreciseTimer);
    connect(&endCheck_, &QTimer::timeout, this, &MediaPlayer::checkEnd);
}

MediaPlayer::~MediaPlayer() {
    close();
}

bool MediaPlayer::Command(const QString& command) {
    const QString word = command.trimmed().toLower();
    error_.clear();
    bool ok = false;
    if (word == "open") {
        ok = open();
    } else if (word == "play") {
        ok = play();
    } else if (word == "pause") {
        ok = pause();
    } else if (word == "stop") {
        ok = stop();
    } else if (word == "seek") {
        ok = seek();
    } else if (word == "close") {
        close();
        ok = true;
    } else {
        error_ = QCoreApplication::translate("MediaPlayer", "unknown command %1").arg(command);
    }
    wait_ = false;
    return ok;
}

qint64 MediaPlayer::framesToMs(qint64 frames) const {
    if (!reader_ || reader_->sampleRate() <= 0) return 0;
    return frames * 1000 / reader_->sampleRate();
}

int64_t MediaPlayer::msToFrames(qint64 ms) const {
    // Rounded up, so that a play from a time reads that time back as its position.
    return reader_ ? (ms * reader_->sampleRate() + 999) / 1000 : 0;
}

qint64 MediaPlayer::Length() const {
    return reader_ ? framesToMs(reader_->frames()) : 0;
}

int64_t MediaPlayer::recordingFrame(int64_t playedUs, int64_t handed) const {
    // What the speakers have played, never more than what was handed over, in frames of the
    // stream; through the stretcher, mapped onto the recording across every change of speed.
    const int64_t played =
        std::clamp<int64_t>(playedUs * reader_->sampleRate() / 1000000, 0, handed);
    const int64_t heard = stretched_ ? stretcher_->inputFrameAt(played) : played;
    return std::min<int64_t>(startFrame_ + heard, reader_->frames());
}

int64_t MediaPlayer::heardFrame() const {
    if (!output_->streaming()) return startFrame_;
    return recordingFrame(output_->playedUs(), output_->framesHanded());
}

qint64 MediaPlayer::Position() const {
    if (!reader_) return 0;
    if (mode_ == kModePlaying || mode_ == kModePaused) return framesToMs(heardFrame());
    return framesToMs(positionFrame_);
}

int MediaPlayer::Mode() const {
    return mode_;
}

bool MediaPlayer::open() {
    if (fileName_.isEmpty() || !QFileInfo(fileName_).isFile()) {
        error_ =
            QCoreApplication::translate("MediaPlayer", "no such sound file: %1").arg(fileName_);
        return false;
    }
    auto reader = std::make_unique<SoundFileReader>();
    if (!reader->openFile(fileName_)) {
        error_ = QCoreApplication::translate("MediaPlayer", "cannot read the sound file: %1")
                     .arg(fileName_);
        return false;
    }
    close();
    reader_ = std::move(reader);
    mode_ = kModeStopped;
    positionFrame_ = 0;
    return true;
}

void MediaPlayer::setSpeed(int percent) {
    percent = std::clamp(percent, kSlowest, kFastest);
    if (percent == speed_) return;
    speed_ = percent;
    if (mode_ != kModePlaying || !output_->streaming()) return;
    // Through the stretcher the speed changes in place, 100 % too; a play straight from the file
    // starts again through it.
    if (stretched_) {
        if (!restretchAhead(kRemakeMarginUs)) stretcher_->setPercent(percent);
    } else {
        playOnAtSpeed();
    }
}

bool MediaPlayer::restretchAhead(int64_t marginUs) {
    // What the server holds at the old speed is made again at the new one from just past what it
    // has taken, from the same place in the recording: the new speed is heard at once.
    const auto redo = [this](int64_t from, int16_t* out, int64_t frames) {
        const int64_t in = stretcher_->inputFrameAt(from);
        const int64_t lead = std::min(stretcher_->restartLead(), startFrame_ + in);
        reader_->seekFrame(startFrame_ + in - lead);
        stretcher_->restartAt(from, in, speed_, lead,
                              [this](int16_t* to, int64_t n) { return readFile(to, n); });
        return produce(out, frames);
    };
    return output_->replaceAhead(marginUs, redo) >= 0;
}

bool MediaPlayer::playOnAtSpeed() {
    // What the server holds was made at the old speed: the play starts again where the speakers
    // are, so the new speed is heard at once.
    endPlay();
    mode_ = kModeStopped;
    from_ = -1;
    if (positionFrame_ >= reader_->frames()) {
        emit finished();
        return true;
    }
    return play();
}

bool MediaPlayer::play() {
    if (!reader_) {
        error_ = QCoreApplication::translate("MediaPlayer", "nothing is open");
        return false;
    }
    if (mode_ == kModePaused) return pause();
    if (mode_ == kModePlaying) return true;

    const bool fromGiven = from_ >= 0;
    int64_t start = fromGiven ? msToFrames(from_) : positionFrame_;
    from_ = -1;
    if (!fromGiven && start >= reader_->frames()) start = 0;
    start = std::clamp<int64_t>(start, 0, reader_->frames());

    const int rate = reader_->sampleRate();
    reader_->seekFrame(start);
    reader_->setTrailingSilence(int64_t{rate} * kTrailingSilenceMs / 1000);
    // Through the stretcher, or straight from the file when it cannot be had. At 100 % without a
    // speed control nearby it hands the file out as it is, until a change of speed.
    const bool asIs = speed_ == 100 && !speedAdjustable_;
    if (!stretcher_) stretcher_ = std::make_unique<TimeStretcher>();
    stretched_ = stretcher_->start(rate, reader_->channels(), speed_, asIs);
    const quint64 number = ++playNumber_;
    allHandedOver_ = false;
    // The notices come on the connection's thread; the player acts on them on its own.
    QPointer<MediaPlayer> self(this);
    auto notice = [self, number](void (MediaPlayer::*handler)(quint64)) {
        return [self, number, handler] {
            QMetaObject::invokeMethod(
                self.data(), [self, number, handler] { (self->*handler)(number); },
                Qt::QueuedConnection);
        };
    };
    platform::PlaybackBuffer buffer;
    if (stretched_ && !asIs) {
        buffer.aheadMs = kStretchedAheadMs;
        buffer.requestMs = kStretchedRequestMs;
    }
    const bool started = output_->start(
        QFileInfo(fileName_).fileName(), rate, reader_->channels(),
        [this](int16_t* out, int64_t frames) { return produce(out, frames); },
        notice(&MediaPlayer::onAllHandedOver), notice(&MediaPlayer::onOutputFailed), buffer);
    if (!started) {
        error_ = output_->error();
        reader_->seekFrame(positionFrame_);
        return false;
    }
    startFrame_ = start;
    mode_ = kModePlaying;
    if (wait_) {
        wait_ = false;
        return waitForEnd();
    }
    return true;
}

int64_t MediaPlayer::produce(int16_t* out, int64_t frames) {
    if (!stretched_) return readFile(out, frames);
    return stretcher_->produce(out, frames,
                               [this](int16_t* in, int64_t n) { return readFile(in, n); });
}

int64_t MediaPlayer::readFile(int16_t* out, int64_t frames) {
    const qint64 frameBytes = qint64(reader_->channels()) * 2;
    const qint64 got = reader_->read(reinterpret_cast<char*>(out), frames * frameBytes);
    return got > 0 ? got / frameBytes : 0;
}

bool MediaPlayer::waitForEnd() {
    QEventLoop loop;
    connect(&endCheck_, &QTimer::timeout, &loop, [this, &loop] {
        if (mode_ != kModePlaying) loop.quit();
    });
    connect(this, &MediaPlayer::finished, &loop, &QEventLoop::quit);
    // A sound that never ends (a stuck server) gives up after its length and a few seconds.
    const qint64 left = (Length() - Position()) * 100 / (stretched_ ? kSlowest : 100);
    QTimer::singleShot(static_cast<int>(left) + 5000, &loop, &QEventLoop::quit);
    if (mode_ == kModePlaying) loop.exec();
    return mode_ != kModePlaying;
}

bool MediaPlayer::pause() {
    if (mode_ == kModePlaying && output_->streaming()) {
        if (!output_->setPaused(true)) {
            error_ = QCoreApplication::translate("MediaPlayer", "the sound server did not pause");
            return false;
        }
        mode_ = kModePaused;
        endCheck_.stop();
        return true;
    }
    if (mode_ == kModePaused && output_->streaming()) {
        // Through the stretcher the speed set during the pause is taken in place; a play
        // straight from the file starts again through it.
        if (stretched_) {
            if (stretcher_->percent() != speed_ && !restretchAhead(0)) {
                stretcher_->setPercent(speed_);
            }
        } else if (speed_ != 100) {
            return playOnAtSpeed();
        }
        if (!output_->setPaused(false)) {
            error_ = QCoreApplication::translate("MediaPlayer", "the sound server did not resume");
            return false;
        }
        mode_ = kModePlaying;
        if (allHandedOver_) {
            drainClock_.start();
            checkEnd();
        }
        return true;
    }
    error_ = QCoreApplication::translate("MediaPlayer", "nothing is playing");
    return false;
}

bool MediaPlayer::stop() {
    if (!reader_) {
        error_ = QCoreApplication::translate("MediaPlayer", "nothing is open");
        return false;
    }
    if (mode_ == kModePlaying || mode_ == kModePaused) {
        endPlay();
        mode_ = kModeStopped;
    }
    return true;
}

bool MediaPlayer::seek() {
    if (!reader_) {
        error_ = QCoreApplication::translate("MediaPlayer", "nothing is open");
        return false;
    }
    stop();
    positionFrame_ = from_ >= 0 ? std::min(msToFrames(from_), reader_->frames()) : 0;
    from_ = -1;
    return true;
}

void MediaPlayer::close() {
    endPlay();
    output_->release();
    if (reader_) reader_->closeFile();
    reader_.reset();
    mode_ = kModeNotOpen;
    positionFrame_ = 0;
    from_ = -1;
}

void MediaPlayer::endPlay() {
    endCheck_.stop();
    allHandedOver_ = false;
    ++playNumber_;
    if (!output_->streaming()) return;
    // The stream halts first: the position is then what was heard, to the frame.
    const int64_t played = output_->stop();
    positionFrame_ = recordingFrame(played, output_->framesHanded());
}

void MediaPlayer::onAllHandedOver(quint64 play) {
    if (play != playNumber_ || (mode_ != kModePlaying && mode_ != kModePaused)) return;
    allHandedOver_ = true;
    drainPosition_ = -1;
    checkEnd();
}

void MediaPlayer::onOutputFailed(quint64 play) {
    if (play != playNumber_ || (mode_ != kModePlaying && mode_ != kModePaused)) return;
    // The server went away: keep the position reached; the next "play" connects again.
    endPlay();
    output_->release();
    mode_ = kModeStopped;
    endCheck_.start(0);  // a "play" with Wait hears of it
}

void MediaPlayer::checkEnd() {
    if (!allHandedOver_ || mode_ != kModePlaying) return;
    // Looked at again when the rest should have been heard: no ticking while the sound plays.
    const qint64 position = Position();
    const qint64 left = Length() - position;
    if (position != drainPosition_) {
        drainPosition_ = position;
        drainClock_.start();
    }
    if (left > 0 && drainClock_.elapsed() < kDrainStallMs) {
        endCheck_.start(static_cast<int>(std::clamp<qint64>(left, 1, 250)));
        return;
    }
    endPlay();
    positionFrame_ = reader_->frames();
    mode_ = kModeStopped;
    emit finished();
}

}  // namespace parlara
