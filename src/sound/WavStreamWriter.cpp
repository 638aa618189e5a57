/*
 * Writes sound to a WAV file by one of two routes chosen in open(): 4-bit goes to an
 * ImaAdpcmWriter, 8-bit and 16-bit PCM to libsndfile. open() closes whatever was open before, so
 * at most one route is live, and write(), flush() and close() look for the 4-bit one first. A
 * refusal on either route sets a flag that lasts until the next open() and makes close() return
 * false.
 */
#include "sound/WavStreamWriter.h"

#include <sndfile.h>

#include <QCoreApplication>
#include <QFile>

#include "sound/ImaAdpcmWriter.h"

namespace parlara {

namespace {

int subtypeFor(int bits) {
    switch (bits) {
        case 4:
            return SF_FORMAT_IMA_ADPCM;
        case 8:
            return SF_FORMAT_PCM_U8;
        case 16:
            return SF_FORMAT_PCM_16;
        default:
            return 0;
    }
}

}  // namespace

WavStreamWriter::WavStreamWriter() = default;
WavStreamWriter::~WavStreamWriter() {
    close();
}

bool WavStreamWriter::isOpen() const {
    return file_ != nullptr || (ima_ && ima_->isOpen());
}

bool WavStreamWriter::supported(const WavFormat& format) {
    SF_INFO info{};
    info.samplerate = format.sampleRate;
    info.channels = format.channels;
    info.format = SF_FORMAT_WAV | subtypeFor(format.bits);
    // 4-bit is taken in mono only, since the writer opened for it is given a rate but no channel
    // count.
    if (format.bits == 4 && format.channels != 1) return false;
    return subtypeFor(format.bits) != 0 && format.sampleRate >= 1000 &&
           format.sampleRate <= 192000 && format.channels >= 1 && format.channels <= 2 &&
           sf_format_check(&info);
}

bool WavStreamWriter::open(const QString& path, const WavFormat& format, QString* errorText) {
    close();
    if (!supported(format)) {
        if (errorText)
            *errorText = QCoreApplication::translate("WavStreamWriter", "unsupported sound format");
        return false;
    }
    format_ = format;
    path_ = path;
    frames_ = 0;
    // Cleared only after the close() above, which still needs the previous file's flag for its
    // result.
    failed_ = false;
    if (format.bits == 4) {
        if (!ima_) ima_ = std::make_unique<ImaAdpcmWriter>();
        // The header goes to disk at once: a file cut short is then always a WAV file.
        if (!ima_->open(path, format.sampleRate, errorText)) return false;
        if (!ima_->flush()) {
            if (errorText)
                *errorText = QCoreApplication::translate("WavStreamWriter",
                                                         "the disk refused the sound file");
            ima_->close();
            return false;
        }
        return true;
    }
    SF_INFO info{};
    info.samplerate = format.sampleRate;
    info.channels = format.channels;
    info.format = SF_FORMAT_WAV | subtypeFor(format.bits);
    const QByteArray name = QFile::encodeName(path);
    file_ = sf_open(name.constData(), SFM_WRITE, &info);
    if (!file_) {
        // With no handle to ask, a null one gives libsndfile's error from the failed open.
        if (errorText) *errorText = QString::fromLocal8Bit(sf_strerror(nullptr));
        return false;
    }
    flush();
    return true;
}

bool WavStreamWriter::write(const int16_t* frames, int64_t frameCount) {
    if (!isOpen() || frameCount <= 0) return isOpen();
    if (ima_ && ima_->isOpen()) {
        if (!ima_->write(frames, frameCount)) failed_ = true;
        frames_ += frameCount;
        return !failed_;
    }
    const sf_count_t done = sf_writef_short(file_, frames, frameCount);
    // A short write counts what went in: 600 of 1000 frames adds 600, sets the flag and returns
    // false.
    if (done > 0) frames_ += done;
    if (done != frameCount) failed_ = true;
    return done == frameCount;
}

void WavStreamWriter::flush() {
    if (ima_ && ima_->isOpen() && !ima_->flush()) failed_ = true;
    if (!file_) return;
    // The header is updated before the sync, so that the sync covers it too.
    sf_command(file_, SFC_UPDATE_HEADER_NOW, nullptr, 0);
    sf_write_sync(file_);
}

bool WavStreamWriter::close() {
    if (ima_ && ima_->isOpen()) {
        if (!ima_->close()) failed_ = true;
        return !failed_;
    }
    if (!file_) return false;
    // sf_close() stands first so that the handle is released even when an earlier write has
    // failed.
    const bool ok = sf_close(file_) == 0 && !failed_;
    file_ = nullptr;
    return ok;
}

}  // namespace parlara
