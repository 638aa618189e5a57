#include "sound/Capture.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStorageInfo>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/Files.h"
#include "platform/PulseRecord.h"
#include "sound/MediaPlayer.h"
#include "sound/Recovery.h"

namespace parlara {

namespace {

// With a level meter watching, small pieces, each taken as it arrives: the meter follows the
// voice. Without one, the window's thread takes what arrived on a timer instead of being woken
// for every piece the server sends (most of recording's CPU was those wake-ups); a pause or stop
// still collects what the server holds, so nothing said before it is lost. The pieces stay
// small: PipeWire sends only whole pieces, so the recording's position (a picture's time) moves
// in steps of a piece, and pieces of 250 ms put a picture's time up to 250 ms early.
constexpr int kMeterPieceMs = 40;
constexpr int kRecordingPieceMs = 50;
// How often the window's thread takes what arrived while no meter watches.
constexpr int kRecordingPumpMs = 250;
// The file's header is brought up to date this often.
constexpr int kFlushMs = 1000;

// Copies through a file beside the target, then renames it over the target, so a failed copy
// never leaves a torn file under the final name.
bool copyOver(const QString& from, const QString& to, QString* errorText) {
    const QString part = CreateUniqueFile(to + ".part-XXXXXX");
    QFile target(part), source(from);
    if (part.isEmpty() || !target.open(QIODevice::WriteOnly) || !source.open(QIODevice::ReadOnly)) {
        *errorText =
            part.isEmpty() ? QString::fromLocal8Bit(std::strerror(errno)) : target.errorString();
        if (!part.isEmpty()) RemoveRetrying(part);
        return false;
    }
    QByteArray block;
    bool ok = true;
    while (ok && !(block = source.read(1 << 20)).isEmpty()) {
        ok = target.write(block) == block.size();
    }
    ok = ok && target.flush() && ::fsync(target.handle()) == 0;
    if (!ok) *errorText = target.errorString();
    // Both closed first: a share refuses to rename or delete a file that is held open.
    target.close();
    source.close();
    if (!ok) {
        RemoveRetrying(part);
        return false;
    }
    SetUsualPermissions(part);
    if (!RenameReplacing(part, to, errorText)) {
        RemoveRetrying(part);
        return false;
    }
    RemoveRetrying(from);
    return true;
}

}  // namespace

CaptureFormat MakeCaptureFormat(int bits, int channels, int samplesPerSec) {
    CaptureFormat f;
    f.bits = bits;
    f.channels = channels;
    f.samplesPerSec = samplesPerSec;
    // The default rounding mode takes halves to the even number: 4-bit mono aligns to 0.
    f.alignment = static_cast<int>(std::nearbyint(bits * channels / 8.0));
    f.bytesPerSec = static_cast<qint32>(static_cast<qint64>(bits) * channels * samplesPerSec / 8);
    return f;
}

bool FormatForQuality(int recordQuality, CaptureFormat* format) {
    switch (recordQuality) {
        case 1:
            *format = MakeCaptureFormat(4, 1, 16000);
            return true;
        case 2:
            *format = MakeCaptureFormat(8, 1, 44100);
            return true;
        case 3:
            *format = MakeCaptureFormat(16, 2, 44100);
            return true;
        default:
            return false;
    }
}

bool RoomToRecord(const QString& folder, int recordQuality, qint64* needed) {
    CaptureFormat f = MakeCaptureFormat(16, 1, 44100);
    FormatForQuality(recordQuality, &f);
    // Two bytes a second more than the format for the 4-bit level's block headers, and room for
    // the picture copies.
    const qint64 bytes = (qint64(f.bytesPerSec) + 2) * 60 * kMinutesOfRoomToRecord + (4 << 20);
    if (needed) *needed = bytes;
    const QStorageInfo disk(folder);
    // A disk that does not say what it has is not refused: a network share may report 0 total
    // and 0 free. The writes' own checks stop a recording when it is really full.
    const bool roomUnknown = !disk.isValid() || disk.bytesTotal() <= 0 || disk.bytesAvailable() < 0;
    return roomUnknown || disk.bytesAvailable() >= bytes;
}

Capture::Capture(QObject* parent)
    : QObject(parent), input_(std::make_unique<platform::PulseRecord>()) {
    leaseTimer_.setInterval(kLeaseRenewMs);
    connect(&leaseTimer_, &QTimer::timeout, this, [this] {
        if (streamPath_.isEmpty() || shareLost_ || !shareWriter_) return;
        shareWriter_->post([path = streamPath_] { RenewLease(path); });
    });
    connect(&pumpTimer_, &QTimer::timeout, this, [this] {
        pump();
        if (++ticksSinceFlush_ * pumpTimer_.interval() < kFlushMs) return;
        ticksSinceFlush_ = 0;
        localCopy_.flush();
        if (!shareLost_ && shareWriter_) {
            shareWriter_->post([w = writer_, failed = writeError_] {
                errno = 0;
                w->flush();
                if (w->failed() && *failed == 0) *failed = errno != 0 ? errno : -1;
            });
            if (shareWriter_->stuck(kShareStallMs)) {
                shareLost_ = true;
                emit shareStalled();
            }
        }
        // Buffered sound meets a full disk only here.
        writeTrouble();
    });
}

Capture::~Capture() {
    CloseCapture();
}

bool Capture::StartCapture(int recordQuality, const QString& streamFolder) {
    OpenCapture(streamFolder);
    CaptureFormat f;
    if (state_ == State::Open && FormatForQuality(recordQuality, &f)) {
        SetCaptureFormat(f.bits, f.channels, f.samplesPerSec);
    }
    return RecordCapture();
}

bool Capture::OpenCapture(const QString& streamFolder) {
    if (state_ != State::Closed) {
        error_ = QCoreApplication::translate("Capture", "a recording is already open");
        return false;
    }
    error_.clear();
    folder_ = streamFolder;
    interruption_ = Interruption::None;
    format_ = MakeCaptureFormat(16, 1, 44100);
    formatSet_ = false;
    keepStream_ = false;
    carry_.clear();
    state_ = State::Open;
    return true;
}

bool Capture::SetCaptureFormat(int bits, int channels, int samplesPerSec) {
    const CaptureFormat f = MakeCaptureFormat(bits, channels, samplesPerSec);
    if (state_ != State::Open || !WavStreamWriter::supported({samplesPerSec, channels, bits})) {
        error_ = QCoreApplication::translate("Capture", "format refused");
        return false;
    }
    format_ = f;
    formatSet_ = true;
    return true;
}

bool Capture::RecordCapture() {
    if (state_ == State::Paused) return ResumeCapture();
    if (state_ == State::Recording) return true;
    if (state_ != State::Open) {
        error_ = QCoreApplication::translate("Capture", "no recording is open");
        return false;
    }
    streamPath_ = MakeLeasedStreamFile(folder_);
    if (streamPath_.isEmpty()) streamPath_ = MakeLeasedStreamFile(QDir::tempPath());
    QString why;
    // A writer of its own for each recording: one left waiting on a share keeps the old ones.
    shareWriter_ = std::make_unique<SerialWorker>();
    writer_ = std::make_shared<WavStreamWriter>();
    writeError_ = std::make_shared<std::atomic<int>>(0);
    frames_ = 0;
    shareLost_ = false;
    if (streamPath_.isEmpty() ||
        !writer_->open(streamPath_, {format_.samplesPerSec, format_.channels, format_.bits},
                       &why)) {
        error_ = QCoreApplication::translate("Capture", "cannot write the sound file: %1").arg(why);
        removeStream();
        return false;
    }
    leaseTimer_.start();
    if (!localCopyPath_.isEmpty()) {
        localCopy_.open(localCopyPath_, {format_.samplesPerSec, format_.channels, format_.bits});
    }

    // The server's notices are acted on here, on the window's thread; a notice of a stream
    // ended since is dropped.
    const quint64 number = ++inputNumber_;
    QPointer<Capture> self(this);
    auto notice = [self, number](void (Capture::*handler)()) {
        return [self, number, handler] {
            QMetaObject::invokeMethod(
                self.data(),
                [self, number, handler] {
                    if (self->inputNumber_ == number) (self->*handler)();
                },
                Qt::QueuedConnection);
        };
    };
    inputFailed_ = false;
    if (!input_->start(QFileInfo(streamPath_).fileName(), format_.samplesPerSec, format_.channels,
                       tap_ ? kMeterPieceMs : kRecordingPieceMs,
                       tap_ ? notice(&Capture::pump) : platform::PulseRecord::Notice(),
                       notice(&Capture::onInputFailed))) {
        error_ = input_->error().startsWith("no sound server")
                     ? QCoreApplication::translate("Capture",
                                                   "no microphone (is the sound server running?)")
                     : input_->error();
        writer_->close();
        removeStream();
        return false;
    }
    ticksSinceFlush_ = 0;
    pumpTimer_.start(tap_ ? kFlushMs : kRecordingPumpMs);
    state_ = State::Recording;
    return true;
}

void Capture::onInputFailed() {
    inputFailed_ = true;
    interrupt(Interruption::MicrophoneLost);
}

void Capture::pump() {
    if (state_ != State::Recording || interruption_ != Interruption::None) return;
    const QByteArray data = input_->take();
    if (data.isEmpty()) return;
    carry_ += data;
    const int frameBytes = 2 * format_.channels;
    const qint64 frames = carry_.size() / frameBytes;
    if (frames > 0) {
        const auto* samples = reinterpret_cast<const int16_t*>(carry_.constData());
        const bool copied = !localCopy_.isOpen() || localCopy_.write(samples, frames);
        if (!shareLost_) {
            shareWriter_->post([w = writer_, failed = writeError_,
                                block = QByteArray(carry_.constData(), int(frames * frameBytes)),
                                frames] {
                errno = 0;
                if (!w->write(reinterpret_cast<const int16_t*>(block.constData()), frames) &&
                    *failed == 0) {
                    *failed = errno != 0 ? errno : -1;
                }
            });
        }
        frames_ += frames;
        // With the share lost, the local copy is all there is.
        const bool written = shareLost_ ? copied : *writeError_ == 0;
        if (tap_)
            tap_(reinterpret_cast<const int16_t*>(carry_.constData()), frames, format_.channels);
        carry_.remove(0, static_cast<int>(frames * frameBytes));
        if (!written) {
            QMetaObject::invokeMethod(
                this,
                [this, copied] {
                    if (shareLost_ && !copied) {
                        interrupt(Interruption::DiskFull);
                    } else {
                        writeTrouble();
                    }
                },
                Qt::QueuedConnection);
        }
    }
}

void Capture::interrupt(Interruption why) {
    if (interruption_ != Interruption::None ||
        (state_ != State::Recording && state_ != State::Paused)) {
        return;
    }
    interruption_ = why;
    error_ = why == Interruption::DiskFull
                 ? QCoreApplication::translate("Capture",
                                               "the disk is full: no more sound could be saved")
                 : QCoreApplication::translate(
                       "Capture", "the sound server went away: the microphone stopped");
    // Nothing more is read: what is on disk is kept, its header brought up to date.
    pumpTimer_.stop();
    ++inputNumber_;
    input_->release();
    carry_.clear();
    if (!shareLost_) shareWriter_->post([w = writer_] { w->flush(); });
    localCopy_.flush();
    state_ = State::Paused;
    emit interrupted();
}

bool Capture::PauseCapture() {
    if (state_ == State::Paused) return true;
    if (state_ != State::Recording) {
        error_ = QCoreApplication::translate("Capture", "not recording");
        return false;
    }
    pump();
    if (!inputFailed_) input_->setPaused(true);
    pump();  // what arrived before the server stopped sending belongs before the pause
    state_ = State::Paused;
    if (!shareLost_ && shareWriter_) shareWriter_->post([w = writer_] { w->flush(); });
    localCopy_.flush();
    return true;
}

bool Capture::ResumeCapture() {
    if (state_ == State::Recording) return true;
    if (state_ != State::Paused) {
        error_ = QCoreApplication::translate("Capture", "not paused");
        return false;
    }
    if (interruption_ != Interruption::None || !input_->streaming()) return false;  // error_
    if (inputFailed_ || !input_->setPaused(false)) {
        interrupt(Interruption::MicrophoneLost);
        return false;
    }
    state_ = State::Recording;
    return true;
}

qint64 Capture::CapturePosition() {
    pump();
    if (state_ == State::Closed || state_ == State::Open || format_.samplesPerSec <= 0) return 0;
    return frames_ * 1000 / format_.samplesPerSec;
}

void Capture::releaseSource() {
    pumpTimer_.stop();
    if (input_->streaming()) {
        input_->stop();
        // Whatever is still waiting, even after a pause, belongs at the end of the sound.
        if (writer_->isOpen() && !inputFailed_) {
            const State was = state_;
            state_ = State::Recording;
            pump();
            state_ = was;
        }
        ++inputNumber_;
        input_->release();
    }
}

bool Capture::StopCapture() {
    if (state_ == State::Playing) {
        player_->Command("stop");
        state_ = State::Stopped;
        return true;
    }
    if (state_ == State::Stopped) return true;
    if (state_ != State::Recording && state_ != State::Paused) {
        error_ = "not recording";
        return false;
    }
    releaseSource();
    localCopy_.close();
    if (!drainShare() || !writer_->close()) {
        error_ = QCoreApplication::translate("Capture", "the disk refused part of the sound");
    }
    state_ = State::Stopped;
    return true;
}

bool Capture::PlayCaptureFromStart() {
    if (state_ == State::Recording || state_ == State::Paused) StopCapture();
    if (state_ != State::Stopped && state_ != State::Playing) {
        error_ = QCoreApplication::translate("Capture", "nothing recorded");
        return false;
    }
    if (!player_) {
        player_ = std::make_unique<MediaPlayer>();
        connect(player_.get(), &MediaPlayer::finished, this, [this] {
            if (state_ == State::Playing) state_ = State::Stopped;
        });
    }
    player_->setFileName(streamPath_);
    if (!player_->Command("open")) {
        error_ = player_->lastError();
        return false;
    }
    player_->setFrom(0);
    if (!player_->Command("play")) {
        error_ = player_->lastError();
        return false;
    }
    state_ = State::Playing;
    return true;
}

bool Capture::SaveCapture(const QString& path) {
    if (state_ == State::Closed || state_ == State::Open || streamPath_.isEmpty()) {
        error_ = QCoreApplication::translate("Capture", "nothing recorded");
        CloseCapture();
        return false;
    }
    if (player_) player_->Command("close");
    releaseSource();
    localCopy_.close();
    // Kept, whatever ends this save meanwhile (the program told to end closes it).
    keepStream_ = true;
    // Every step on the share runs after the stream's last writes, on their thread; the window's
    // thread meanwhile goes on answering.
    struct Outcome {
        bool complete = false, moved = false;
        QString why;
    };
    auto outcome = std::make_shared<Outcome>();
    // Set when this save stops waiting: the stream stays as it is, for the share's repair.
    auto abandoned = std::make_shared<std::atomic<bool>>(false);
    if (!shareLost_)
        shareWriter_->post([w = writer_, stream = streamPath_, path, outcome, abandoned] {
            w->close();
            if (*abandoned) return;
            outcome->complete = !w->failed();
            // The header may not match what reached the disk: the sound kept is what is there.
            if (!outcome->complete) RepairWavHeader(stream);
            // Every handle on the stream is closed by now: a share refuses to rename an open file.
            int err = 0;
            if (QFileInfo(path).isDir()) {
                outcome->why = QCoreApplication::translate("Capture", "a folder has that name");
            } else if (RenameReplacing(stream, path, &outcome->why, &err)) {
                outcome->moved = true;
            } else if (err == EXDEV) {
                outcome->moved = copyOver(stream, path, &outcome->why);
            }
            if (outcome->moved) DropLease(stream);
        });
    QPointer<Capture> self(this);
    const bool answered = !shareLost_ && shareWriter_->drainLive(kShareStallMs, [self] {
        return !self || self->shareLost_;
    });
    if (!self) return false;
    if (!answered) abandoned->store(true);
    if (!answered || state_ == State::Closed) {
        // Its writes wait on a share that does not answer: the sound stays where it is.
        error_ = QCoreApplication::translate("Capture", "the network share does not answer");
        if (!shareLost_ && state_ != State::Closed) {
            shareLost_ = true;
            emit shareStalled();
        }
        const QString kept = streamPath_;
        CloseCapture();
        streamPath_ = kept;
        return false;
    }
    if (!outcome->complete && interruption_ == Interruption::None) {
        error_ = QCoreApplication::translate("Capture", "the disk refused part of the sound");
    }
    if (outcome->moved) {
        leaseTimer_.stop();
        streamPath_.clear();
        keepStream_ = false;
    } else {
        error_ =
            QCoreApplication::translate("Capture", "cannot save %1 (%2); the sound is kept in %3")
                .arg(path, outcome->why, streamPath_);
    }
    const QString kept = streamPath_;
    CloseCapture();
    streamPath_ = kept;
    return outcome->moved && outcome->complete;
}

void Capture::markShareLost() {
    if (shareLost_ || state_ == State::Closed) return;
    shareLost_ = true;
    emit shareStalled();
}

void Capture::writeTrouble() {
    const int err = *writeError_;
    if (err == 0 || shareLost_) return;
    // A share whose server has gone quiet fails its writes: that is no full disk, and with a copy
    // here the recording goes on into it. A full disk, or a folder gone, stops the recording.
    if (localCopy_.isOpen() && err > 0 && err != ENOSPC && err != EDQUOT && err != ENOTCONN &&
        err != ENOENT) {
        shareLost_ = true;
        emit shareStalled();
        return;
    }
    interrupt(Interruption::DiskFull);
}

bool Capture::drainShare() {
    if (!shareWriter_) return true;
    if (!shareLost_ && shareWriter_->drain(kShareStallMs)) return true;
    if (!shareLost_) {
        shareLost_ = true;
        emit shareStalled();
    }
    return false;
}

void Capture::removeStream() {
    leaseTimer_.stop();
    if (streamPath_.isEmpty()) return;
    RemoveRetrying(streamPath_);  // the writer's handle is closed: the share lets it go
    DropLease(streamPath_);
    streamPath_.clear();
}

bool Capture::CloseCapture() {
    const bool wasOpen = state_ != State::Closed;
    if (player_) player_->Command("close");
    player_.reset();
    releaseSource();
    localCopy_.close();
    if (wasOpen && !drainShare()) {
        // Never waited for: the stream is finished there once its share answers again.
        if (shareWriter_) shareWriter_->post([w = writer_] { w->close(); });
        shareWriter_.reset();  // lets its thread go
        leaseTimer_.stop();
        streamPath_.clear();
        carry_.clear();
        state_ = State::Closed;
        return wasOpen;
    }
    writer_->close();
    const bool keep = keepStream_ || (keepUnsaved_ && frames_ > 0);
    if (wasOpen && !streamPath_.isEmpty()) {
        if (keep) {
            // Kept for the next start's repair: no program writes it any more.
            leaseTimer_.stop();
            DropLease(streamPath_);
            streamPath_.clear();
        } else {
            removeStream();
        }
    }
    if (wasOpen) streamPath_.clear();
    carry_.clear();
    state_ = State::Closed;
    return wasOpen;
}

}  // namespace parlara
