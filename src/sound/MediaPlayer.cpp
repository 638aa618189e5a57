#include "sound/MediaPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>

#include "sound/SoundFileReader.h"

namespace parlara {

namespace {

// Sound kept ready in the server ahead of what is heard, topped up every kFeedMs. Handing the
// sound over in a few large pieces instead of many small ones keeps a long play cheap; the
// position still follows what is heard (the server reports it), and "play" is heard at once
// because the first piece is handed over before play() returns.
constexpr int kSinkBufferMs = 500;
constexpr int kFeedMs = 100;
// Once everything is handed over, the end is looked for more often, so it is reported on time.
constexpr int kEndTickMs = 10;
// Silence played after the sound: the server has taken the last part of the sound before it is
// heard, and closing the sink as soon as it has taken it cut off the last words.
constexpr int kTrailingSilenceMs = 300;
// Extra time allowed for the last buffered sound to be heard before the end is declared anyway.
constexpr int kDrainGraceMs = 1000;

}  // namespace

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent) {
    tick_.setInterval(kFeedMs);
    tick_.setTimerType(Qt::PreciseTimer);
    connect(&tick_, &QTimer::timeout, this, &MediaPlayer::onTick);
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
        error_ = "unknown command " + command;
    }
    wait_ = false;
    return ok;
}

qint64 MediaPlayer::framesToMs(qint64 frames) const {
    if (!reader_ || reader_->sampleRate() <= 0) return 0;
    return frames * 1000 / reader_->sampleRate();
}

qint64 MediaPlayer::Length() const {
    return reader_ ? framesToMs(reader_->frames()) : 0;
}

qint64 MediaPlayer::heardMs() const {
    if (!sink_ || !reader_) return 0;
    // What the server has played, never more than what was handed to it.
    const qint64 played = sink_->processedUSecs() / 1000;
    return std::clamp<qint64>(played, 0, framesToMs(reader_->framesHanded()));
}

qint64 MediaPlayer::Position() const {
    if (!reader_) return 0;
    if (mode_ == kModePlaying || mode_ == kModePaused) {
        return std::min(startMs_ + heardMs(), Length());
    }
    return positionMs_;
}

int MediaPlayer::Mode() const {
    return mode_;
}

bool MediaPlayer::open() {
    if (fileName_.isEmpty() || !QFileInfo(fileName_).isFile()) {
        error_ = "no such sound file: " + fileName_;
        return false;
    }
    auto reader = std::make_unique<SoundFileReader>();
    if (!reader->openFile(fileName_)) {
        error_ = "cannot read the sound file: " + fileName_;
        return false;
    }
    close();
    reader_ = std::move(reader);
    mode_ = kModeStopped;
    positionMs_ = 0;
    return true;
}

bool MediaPlayer::play() {
    if (!reader_) {
        error_ = "nothing is open";
        return false;
    }
    if (mode_ == kModePaused) return pause();
    if (mode_ == kModePlaying) return true;

    const bool fromGiven = from_ >= 0;
    qint64 start = fromGiven ? from_ : positionMs_;
    from_ = -1;
    if (!fromGiven && start >= Length()) start = 0;
    start = std::clamp<qint64>(start, 0, Length());

    QAudioFormat format;
    format.setSampleRate(reader_->sampleRate());
    format.setChannelCount(reader_->channels());
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        error_ = "no sound output";
        return false;
    }
    reader_->seekFrame(start * reader_->sampleRate() / 1000);
    reader_->setTrailingSilence(int64_t{reader_->sampleRate()} * kTrailingSilenceMs / 1000);
    auto sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(format.bytesForDuration(kSinkBufferMs * 1000));
    output_ = sink->start();
    if (!output_ || sink->error() != QAudio::NoError || sink->state() == QAudio::StoppedState) {
        error_ = "the sound output refused to play";
        sink->stop();
        reader_->seekFrame(positionMs_ * reader_->sampleRate() / 1000);
        return false;
    }
    sink_ = std::move(sink);
    startMs_ = start;
    draining_ = false;
    pending_.clear();
    mode_ = kModePlaying;
    feed();
    tick_.start(kFeedMs);
    if (wait_) {
        wait_ = false;
        return waitForEnd();
    }
    return true;
}

bool MediaPlayer::waitForEnd() {
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
        if (mode_ != kModePlaying) loop.quit();
    });
    // A sound that never ends (a stuck server) gives up after its length and a few seconds.
    QTimer::singleShot(static_cast<int>(Length() - startMs_) + 5000, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    return mode_ != kModePlaying;
}

bool MediaPlayer::pause() {
    if (mode_ == kModePlaying && sink_) {
        sink_->suspend();
        mode_ = kModePaused;
        return true;
    }
    if (mode_ == kModePaused && sink_) {
        sink_->resume();
        mode_ = kModePlaying;
        return true;
    }
    error_ = "nothing is playing";
    return false;
}

bool MediaPlayer::stop() {
    if (!reader_) {
        error_ = "nothing is open";
        return false;
    }
    if (mode_ == kModePlaying || mode_ == kModePaused) {
        positionMs_ = Position();
        releaseSink();
        mode_ = kModeStopped;
    }
    return true;
}

bool MediaPlayer::seek() {
    if (!reader_) {
        error_ = "nothing is open";
        return false;
    }
    stop();
    positionMs_ = 0;
    return true;
}

void MediaPlayer::close() {
    releaseSink();
    if (reader_) reader_->closeFile();
    reader_.reset();
    mode_ = kModeNotOpen;
    positionMs_ = 0;
    from_ = -1;
}

void MediaPlayer::feed() {
    if (!sink_ || !output_ || mode_ != kModePlaying) return;
    qint64 room = sink_->bytesFree();
    while (room > 0) {
        if (pending_.isEmpty()) {
            if (reader_->atEnd()) break;
            pending_ = reader_->read(room);
            if (pending_.isEmpty()) break;
        }
        const qint64 written = output_->write(pending_);
        if (written <= 0) break;
        pending_.remove(0, written);
        room -= written;
    }
}

void MediaPlayer::releaseSink() {
    tick_.stop();
    draining_ = false;
    pending_.clear();
    output_ = nullptr;
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
}

void MediaPlayer::onTick() {
    if (!sink_ || !reader_) return;
    if (sink_->error() != QAudio::NoError && sink_->error() != QAudio::UnderrunError) {
        // The server went away: keep the position reached.
        positionMs_ = Position();
        releaseSink();
        mode_ = kModeStopped;
        return;
    }
    if (mode_ != kModePlaying) return;
    feed();
    if (!reader_->atEnd() || !pending_.isEmpty()) return;
    if (tick_.interval() != kEndTickMs) tick_.start(kEndTickMs);
    // Everything is handed over; stop only once it has been heard, or the end would be cut.
    if (!draining_) {
        draining_ = true;
        drainClock_.start();
    }
    if (heardMs() >= framesToMs(reader_->framesHanded()) ||
        drainClock_.elapsed() > kSinkBufferMs + kTrailingSilenceMs + kDrainGraceMs) {
        positionMs_ = startMs_ + framesToMs(reader_->framesRead());
        releaseSink();
        mode_ = kModeStopped;
        emit finished();
    }
}

}  // namespace parlara
