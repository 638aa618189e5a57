/*
 * Serves a sound file as a sequential device: the sound's frames first, then the trailing silence
 * that was set. readData() moves two counters, framesRead_ and tailRead_, and the end tests and
 * bytesAvailable() are worked out from them. openFile() must succeed before anything can be read,
 * and seekFrame() sets both counters back.
 */
#include "sound/SoundFileReader.h"

#include <sndfile.h>

#include <QFile>
#include <algorithm>
#include <cstring>

#include "core/RegularFiles.h"

namespace parlara {

SoundFileReader::SoundFileReader(QObject* parent) : QIODevice(parent) {}

SoundFileReader::~SoundFileReader() {
    closeFile();
}

bool SoundFileReader::openFile(const QString& path) {
    closeFile();
    SF_INFO info{};
    // Opened by us, never waiting: a recording's sound that is a link to a FIFO must not hang.
    const int fd = OpenRegularFile(path);
    if (fd < 0) return false;
    SNDFILE* f = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);  // closes it, also on failure
    if (!f) return false;
    if (info.frames <= 0 || info.samplerate <= 0 || info.channels <= 0 || info.channels > 8) {
        sf_close(f);
        return false;
    }
    file_ = f;
    rate_ = info.samplerate;
    channels_ = info.channels;
    frames_ = info.frames;
    startFrame_ = 0;
    framesRead_ = 0;
    // Unbuffered, so QIODevice does not read ahead and framesRead_ counts only what the reader was
    // really given.
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return true;
}

void SoundFileReader::closeFile() {
    if (isOpen()) QIODevice::close();
    if (file_) sf_close(file_);
    file_ = nullptr;
    rate_ = channels_ = 0;
    frames_ = startFrame_ = framesRead_ = tailRead_ = 0;
}

bool SoundFileReader::seekFrame(int64_t frame) {
    if (!file_) return false;
    // A frame outside the sound is moved to its nearest end; seeking to the end leaves just the
    // silence to read.
    frame = std::clamp<int64_t>(frame, 0, frames_.load());
    if (sf_seek(file_, frame, SEEK_SET) < 0) return false;
    startFrame_ = frame;
    framesRead_ = 0;
    tailRead_ = 0;
    return true;
}

bool SoundFileReader::soundEnded() const {
    return !file_ || startFrame_ + framesRead_ >= frames_;
}

bool SoundFileReader::atEnd() const {
    return soundEnded() && tailRead_ >= tail_;
}

qint64 SoundFileReader::bytesAvailable() const {
    if (!file_) return 0;
    // Two bytes for each sample: 1000 stereo frames with 400 read and 100 of silence leave 700
    // frames, or 2800 bytes.
    const int64_t left = frames_ - startFrame_ - framesRead_ + (tail_ - tailRead_);
    return left * channels_ * 2 + QIODevice::bytesAvailable();
}

qint64 SoundFileReader::readData(char* data, qint64 maxSize) {
    if (!file_) return -1;
    const qint64 frameBytes = channels_ * 2;
    const sf_count_t wanted = maxSize / frameBytes;
    // Only whole frames are handed out; room for less than one gives 0 bytes.
    if (wanted <= 0) return 0;
    if (!soundEnded()) {
        const sf_count_t got = sf_readf_short(file_, reinterpret_cast<short*>(data), wanted);
        if (got > 0) {
            framesRead_ += got;
            return got * frameBytes;
        }
        // A damaged tail ends the sound where the readable part ends.
        frames_ = startFrame_ + framesRead_;
    }
    // Also reached when the read above gave nothing, so the silence follows in the same call and
    // the reader gets no 0 before it.
    const int64_t silence = std::min<int64_t>(wanted, tail_ - tailRead_);
    if (silence <= 0) return 0;
    std::memset(data, 0, static_cast<size_t>(silence * frameBytes));
    tailRead_ += silence;
    return silence * frameBytes;
}

}  // namespace parlara
